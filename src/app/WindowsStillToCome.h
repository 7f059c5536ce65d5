#pragma once
// TEMPORARY: the item form, the item view and the index viewer are not built yet, and no
// installed command opens them. Until they are, these stand in for them and end every
// loop at once, as a right click would.

#include "IndexViewer.h"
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

class IndexViewerStillToCome final : public IndexViewer {
public:
    void open(const QString&, const std::vector<QByteArray>&) override {}
    int linesPerPage() override { return 1; }
    int visibleColumns() override { return 1; }
    void showPage(int, int) override {}
    ViewerEvent nextEvent() override {
        ViewerEvent event;
        event.type = ViewerEvent::Type::RightButton;
        return event;
    }
    void close() override {}
};

}  // namespace quorvel
