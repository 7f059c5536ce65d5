// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Gives the keyboard back when one of the program's windows closes. A window manager hands
// it to the window that had it before; where none runs, the keyboard would stay with no
// window of the program: typed keys still reach the window under the pointer, but no
// window is active, so Alt+F and F10 open nothing. So the window that had the keyboard
// last and is still shown takes it again, else the main window. And where the main window
// is given the keyboard while its input is shut (a window manager restoring the program),
// the window open over it takes it.

#include <QObject>
#include <QPointer>
#include <vector>

class QWidget;
class QWindow;

namespace quorvel {

class FocusReturn final : public QObject {
public:
    explicit FocusReturn(QWidget* mainWindow);
    ~FocusReturn() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void remember(QWindow* window);
    void giveBack(const QWidget* closed);
    void passOnFromMain();

    QWidget* main_;
    std::vector<QPointer<QWidget>> history_;  // had the keyboard, the latest last
};

}  // namespace quorvel
