// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The index viewer of the test double: keeps the display lines it was given, records each
// page shown and answers nextEvent from a script.

#include "platform/IndexViewer.h"
#include "platform/testing/Transcript.h"

namespace quorvel::testing {

class RecordingIndexViewer final : public IndexViewer {
public:
    explicit RecordingIndexViewer(Transcript& transcript) : log_(transcript) {}

    QList<ViewerEvent> events;
    int pageLines = 20;
    int columns = 80;

    bool isOpen() const { return open_; }
    // The lines of the last opening, and the lines of the last page shown as the viewer
    // draws them (from the start column, at most `columns` characters).
    const std::vector<QByteArray>& lines() const { return lines_; }
    QList<QByteArray> lastPage() const;
    QStringList leftovers() const;

    void open(const QString& title, const std::vector<QByteArray>& lines) override;
    int linesPerPage() override { return pageLines; }
    int visibleColumns() override { return columns; }
    void showPage(int topLine, int startColumn) override;
    ViewerEvent nextEvent() override;
    void close() override;

private:
    Transcript& log_;
    std::vector<QByteArray> lines_;
    bool open_ = false;
    int top_ = 1;
    int column_ = 1;
};

ViewerEvent viewerKey(ViewerKey key);
ViewerEvent viewerScroll(ScrollCode code, int barPosition, int trackPosition = 0);
ViewerEvent viewerRightButton();
ViewerEvent viewerCloseRequest();

QString viewerEventText(const ViewerEvent& event);

}  // namespace quorvel::testing
