// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/NestedLoopFilter.h"

#include <QApplication>
#include <QMouseEvent>

namespace quorvel {

namespace {

// Paint, timer and close events are not listed, so windows outside the loop still redraw while
// their input is held back.
bool isUserInput(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::TabletMove:
            return true;
        default:
            return false;
    }
}

}  // namespace

// Installed on the application, it sees the events of other windows as well; the block lasts just
// as long as this object lives.
NestedLoopFilter::NestedLoopFilter(QWidget* loopWindow, std::function<void()> onRightButton)
    : loopWindow_(loopWindow), onRightButton_(std::move(onRightButton)) {
    qApp->installEventFilter(this);
}

NestedLoopFilter::~NestedLoopFilter() {
    qApp->removeEventFilter(this);
}

// isAncestorOf stops at window borders, so a separate dialog opened from the loop window does not
// belong to it. Without a loop window nothing belongs, and input to widgets is dropped.
bool NestedLoopFilter::belongsToLoop(const QWidget* widget) const {
    return loopWindow_ && (widget == loopWindow_ || loopWindow_->isAncestorOf(widget));
}

bool NestedLoopFilter::eventFilter(QObject* watched, QEvent* event) {
    // Input reaches widgets after their window; judging at the widget sees each event once.
    if (!watched->isWidgetType() || !isUserInput(event->type())) return false;
    // A box the loop opened over itself (a notice while the item form is up) takes its
    // input as any box does; being modal, it keeps the loop's window waiting meanwhile.
    const QWidget* widget = static_cast<QWidget*>(watched);
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != loopWindow_ && (widget == modal || modal->isAncestorOf(widget)))
        return false;
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        if (onRightButton_) onRightButton_();
        return true;
    }
    return !belongsToLoop(widget);
}

}  // namespace quorvel
