#pragma once
// TEMPORARY: the item form and the item view are not built yet, and no installed command
// opens them. Until they are, this stands in for them and ends every loop at once, as a
// right click would.

#include "ItemWindows.h"

namespace quorvel {

class ItemWindowsStillToCome final : public ItemWindows {
public:
    void open(const ItemWindowContent&) override {}
    void focus(ItemControl) override {}
    ItemWindowEvent nextEvent() override {
        ItemWindowEvent event;
        event.type = ItemWindowEvent::Type::RightButton;
        return event;
    }
    void showPressed(ItemControl, bool) override {}
    QString fieldText(ItemControl) override { return QString(); }
    void dropPendingInput() override {}
    void close() override {}
};

}  // namespace quorvel
