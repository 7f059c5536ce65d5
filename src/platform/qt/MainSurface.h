// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window adapters (the dialogs, the item windows, the viewer) need of the main
// window, which the shell builds. A seam inside the Qt side, not a port: command logic never
// calls it, and the status line is not part of it.

#include <QPoint>

class QWidget;

namespace quorvel {

class MainSurface {
public:
    virtual ~MainSurface() = default;

    virtual QWidget* widget() = 0;  // owner of message boxes and dialogs
    virtual QPoint clientTopLeft() const = 0;
    // While disabled, the menu, toolbar and keys start no command: they are dropped.
    virtual void setCommandsEnabled(bool enabled) = 0;
    virtual void setClockRunning(bool running) = 0;
};

}  // namespace quorvel
