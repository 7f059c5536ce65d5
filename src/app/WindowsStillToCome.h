#pragma once
// TEMPORARY: the index viewer is not built yet, and no installed command opens it. Until
// it is, this stands in for it and ends every loop at once, as a right click would.

#include "IndexViewer.h"

namespace quorvel {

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
