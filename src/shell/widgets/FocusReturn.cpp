// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/widgets/FocusReturn.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace quorvel {

namespace {

// Forms, the viewer, dialogs and message boxes; not menus, popups or tips.
bool takesTheKeyboard(const QWidget* widget) {
    if (!widget || !widget->isWindow()) return false;
    const Qt::WindowType type = widget->windowType();
    return type == Qt::Window || type == Qt::Dialog;
}

}  // namespace

FocusReturn::FocusReturn(QWidget* mainWindow) : QObject(mainWindow), main_(mainWindow) {
    qApp->installEventFilter(this);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &FocusReturn::remember);
}

FocusReturn::~FocusReturn() {
    qApp->removeEventFilter(this);
}

void FocusReturn::remember(QWindow* window) {
    if (!window) return;
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto found = std::find_if(windows.begin(), windows.end(),
                                    [window](QWidget* w) { return w->windowHandle() == window; });
    if (found == windows.end() || !takesTheKeyboard(*found)) return;
    QWidget* widget = *found;
    std::erase(history_, QPointer<QWidget>(widget));
    history_.emplace_back(widget);
}

bool FocusReturn::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::WindowActivate && watched == main_) {
        passOnFromMain();
        return false;
    }
    // Shown or closed by the program, not by the window system (which hides a window it
    // minimises).
    if (event->spontaneous() || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::Show && widget == main_)
        main_->activateWindow();  // after the about box and the start-up notice
    else if (event->type() == QEvent::Hide && widget != main_ && takesTheKeyboard(widget))
        giveBack(widget);
    return false;
}

void FocusReturn::passOnFromMain() {
    // A window manager restoring the program (after a minimise that took all its windows)
    // hands the keyboard to the main window, whose input is shut while a message box,
    // dialog, form, item view or viewer is open: that window takes it.
    QWidget* top = QApplication::activeModalWidget();
    for (auto it = history_.rbegin(); !top && it != history_.rend(); ++it)
        if (*it && (*it)->windowType() == Qt::Dialog && (*it)->isVisible() && !(*it)->isMinimized())
            top = *it;
    if (!top || top == main_) return;
    QTimer::singleShot(0, top, [top] {
        if (top->isVisible()) top->activateWindow();
    });
}

void FocusReturn::giveBack(const QWidget* closed) {
    std::erase_if(history_, [closed](const QPointer<QWidget>& w) { return !w || w == closed; });
    // The keyboard is still elsewhere: a window behind the active one closed. (Not so when
    // it is with a window no longer shown: the completion list that Enter closed just
    // before its dialog.)
    const QWindow* focused = QGuiApplication::focusWindow();
    if (focused && focused != closed->windowHandle() && focused->isVisible()) return;
    QWidget* next = main_;
    for (auto it = history_.rbegin(); it != history_.rend(); ++it) {
        if ((*it)->isVisible() && !(*it)->isMinimized()) {
            next = *it;
            break;
        }
    }
    if (next->isVisible()) next->activateWindow();
}

}  // namespace quorvel
