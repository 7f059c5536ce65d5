// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit/widgets/QtItemWindows.h"

#include <QCoreApplication>
#include <QEventLoop>

#include "edit/widgets/ItemFormWindow.h"
#include "edit/widgets/ItemViewWindow.h"
#include "platform/qt/DialogFrame.h"
#include "platform/qt/MainSurface.h"
#include "platform/qt/NestedLoopFilter.h"

namespace quorvel {

// Turns what happens in the open item window into a queue that nextEvent hands out one event at a
// time. The window's sink and the right-button filter both end in take, which appends to pending_
// and wakes the nested loop if one is waiting. open and close bracket a session, with the
// surface's commands off in between.
QtItemWindows::QtItemWindows() = default;

QtItemWindows::~QtItemWindows() {
    close();
}

void QtItemWindows::open(const ItemWindowContent& content) {
    // A window still open is torn down first, which also empties the queue, so no event of the old
    // window reaches the new one.
    close();
    auto sink = [this](const ItemWindowEvent& event) { take(event); };
    if (content.kind == ItemWindowKind::ItemView)
        window_ = std::make_unique<ItemViewWindow>(content, sink);
    else
        window_ = std::make_unique<ItemFormWindow>(content, sink);
    filter_ = std::make_unique<NestedLoopFilter>(window_.get(), [this] {
        ItemWindowEvent right;
        right.type = ItemWindowEvent::Type::RightButton;
        take(right);
    });
    if (surface_) {
        surface_->setCommandsEnabled(false);
        keepAbove(window_.get(), surface_->widget());
    }
    window_->show();
    // Where no window manager hands out the keyboard, the window takes it itself.
    window_->activateWindow();
}

void QtItemWindows::focus(ItemControl control) {
    if (window_) window_->focusControl(control);
}

ItemWindowEvent QtItemWindows::nextEvent() {
    // The loop runs only when nothing is queued. An event taken between two calls found no loop to
    // quit, so it is returned at once here instead of being waited for.
    if (pending_.empty() && window_) {
        QEventLoop loop;
        waiting_ = &loop;
        loop.exec();
        waiting_ = nullptr;
    }
    if (pending_.empty()) {
        // The window is gone (the program is ending): leave the loop as a right click does.
        ItemWindowEvent gone;
        gone.type = ItemWindowEvent::Type::RightButton;
        return gone;
    }
    const ItemWindowEvent event = pending_.front();
    pending_.pop_front();
    return event;
}

void QtItemWindows::showPressed(ItemControl button, bool pressed) {
    if (window_) window_->showPressed(button, pressed);
}

QString QtItemWindows::fieldText(ItemControl field) {
    return window_ ? window_->fieldText(field) : QString();
}

void QtItemWindows::dropPendingInput() {
    // Input still waiting is delivered while take ignores it; the clear below then removes what
    // was queued before this call.
    discarding_ = true;
    QCoreApplication::processEvents();
    discarding_ = false;
    pending_.clear();
}

void QtItemWindows::close() {
    // The filter was built on the window's raw pointer, so it goes before the window does.
    filter_.reset();
    const bool wasOpen = window_ != nullptr;
    window_.reset();
    pending_.clear();
    // Calling close with nothing open, as open and the destructor may, leaves the surface's
    // command state alone.
    if (wasOpen && surface_) surface_->setCommandsEnabled(true);
}

void QtItemWindows::take(const ItemWindowEvent& event) {
    if (discarding_) return;
    pending_.push_back(event);
    if (waiting_) waiting_->quit();
}

}  // namespace quorvel
