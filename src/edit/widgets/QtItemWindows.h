// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ItemWindows port on Qt: the item form and the item view as non-modal windows, each
// event waited for in a nested event loop. While a window is open the main window runs no
// command, and a right-button press anywhere in the program's windows is reported.

#include <QPointer>
#include <deque>
#include <memory>

#include "platform/ItemWindows.h"

class QEventLoop;
class QWidget;

namespace quorvel {

class ItemWindow;
class MainSurface;
class NestedLoopFilter;

class QtItemWindows final : public ItemWindows {
public:
    QtItemWindows();
    ~QtItemWindows() override;

    // The main window, once it exists.
    void setSurface(MainSurface* surface) { surface_ = surface; }
    // The open window, or null.
    ItemWindow* window() const { return window_.get(); }

    void open(const ItemWindowContent& content) override;
    void focus(ItemControl control) override;
    ItemWindowEvent nextEvent() override;
    void showPressed(ItemControl button, bool pressed) override;
    QString fieldText(ItemControl field) override;
    void dropPendingInput() override;
    void close() override;

private:
    void take(const ItemWindowEvent& event);

    MainSurface* surface_ = nullptr;
    std::unique_ptr<ItemWindow> window_;
    std::unique_ptr<NestedLoopFilter> filter_;
    std::deque<ItemWindowEvent> pending_;
    QEventLoop* waiting_ = nullptr;
    bool discarding_ = false;
};

}  // namespace quorvel
