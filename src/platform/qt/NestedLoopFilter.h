// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// While a window of a command runs its own loop (the item form, the item view, the index
// viewer), the program's other windows take no input: a Qt modal window would also block
// the right-button press that must end the loop, so the window stays non-modal and this
// filter, installed on the application, drops their input instead. A right-button press
// anywhere in the program's windows is swallowed and reported to the loop. A modal box the
// loop opens over itself takes input as usual.

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace quorvel {

class NestedLoopFilter final : public QObject {
public:
    NestedLoopFilter(QWidget* loopWindow, std::function<void()> onRightButton);
    ~NestedLoopFilter() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool belongsToLoop(const QWidget* widget) const;

    QPointer<QWidget> loopWindow_;
    std::function<void()> onRightButton_;
};

}  // namespace quorvel
