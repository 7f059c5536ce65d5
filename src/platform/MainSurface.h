// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the Qt user interface needs of the main window, which the shell builds.
// Kept here so the platform adapters do not depend on the shell's widgets.

#include <QPoint>
#include <QString>

#include "platform/Colours.h"

class QWidget;

namespace quorvel {

class MainSurface {
public:
    virtual ~MainSurface() = default;

    virtual QWidget* widget() = 0;  // owner of message boxes and dialogs
    virtual void writeStatus(const QString& text, Rgb colour) = 0;
    virtual void clearStatus() = 0;
    virtual void redraw() = 0;        // repaint now, status line erased
    virtual void flashCaption() = 0;  // one flash of the caption
    virtual QPoint clientTopLeft() const = 0;
    virtual void release() = 0;  // stop the clock, drop menu/pictures, close
    // While disabled, the menu, toolbar and keys start no command: they are dropped.
    virtual void setCommandsEnabled(bool enabled) = 0;
    virtual void setClockRunning(bool running) = 0;
};

}  // namespace quorvel
