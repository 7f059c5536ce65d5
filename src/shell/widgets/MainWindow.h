// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's one top-level window: title, icon, menu bar, toolbar, work area and the
// status bar with its clock. Commands reach the dispatcher through commandRequested; the
// window itself only shows what the command logic writes.

#include <QMainWindow>

#include "platform/Colours.h"
#include "platform/qt/MainSurface.h"

class QTimer;

namespace quorvel {

class Announcer;
class Host;
class MenuBarWidget;
class Ui;
class WorkAreaWidget;

class MainWindow final : public QMainWindow, public MainSurface {
    Q_OBJECT
public:
    // dateText is formed once at start-up; height follows the screen (width is fixed).
    MainWindow(Ui& ui, Host& host, QString dateText, int height, QWidget* parent = nullptr);

    // The window half of the Ui port, which QtUi calls.
    void writeStatus(const QString& text, Rgb colour);
    void clearStatus();
    void redraw();                       // repaint now, status line erased
    void flashCaption();                 // one flash of the caption
    void announce(const QString& text);  // to a screen reader alone
    void release();                      // stop the clock, drop menu/pictures, close

    // MainSurface, for the dialogs and the windows of the commands.
    QWidget* widget() override { return this; }
    QPoint clientTopLeft() const override;
    void setCommandsEnabled(bool enabled) override;
    void setClockRunning(bool running) override;

    // Draws the date and the current time in the status bar; the timer calls it twice a second.
    void updateClock();

    WorkAreaWidget* workArea() const { return workArea_; }

Q_SIGNALS:
    // A menu command, a toolbar button (900 to 914) or a typed character by its code.
    void commandRequested(int commandId);
    // true for a close request of the window, false for the right mouse button.
    void quitRequested(bool confirm);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void requestCommand(int commandId);

    Host& host_;
    Announcer* announcer_ = nullptr;
    MenuBarWidget* menus_;
    WorkAreaWidget* workArea_;
    QTimer* clockTimer_;
    bool released_ = false;
    bool commandsEnabled_ = true;
};

}  // namespace quorvel
