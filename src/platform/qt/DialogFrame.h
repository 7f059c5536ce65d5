// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frame of the program's own windows over the main window (the forms, the item view,
// the viewer): caption, system menu and close, no minimise or maximise box. A dialog kept
// above the main window, so a window manager neither minimises it alone nor lets the
// disabled main window hide it. (Some window managers offer to minimise every window
// anyway, all of the program's together; FocusReturn gives the keyboard to the window
// open over the main one when they come back.)

#include <QWidget>
#include <QWindow>

namespace quorvel {

inline constexpr Qt::WindowFlags DialogFrame = Qt::Dialog | Qt::CustomizeWindowHint |
                                               Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                               Qt::WindowCloseButtonHint;

// Before the window is shown. Not a parent widget: the window lives apart from the main one.
inline void keepAbove(QWidget* window, QWidget* owner) {
    if (!owner || !owner->windowHandle()) return;
    window->winId();  // makes the window handle
    window->windowHandle()->setTransientParent(owner->windowHandle());
}

}  // namespace quorvel
