// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/testing/RecordingIndexViewer.h"

#include <algorithm>

namespace quorvel::testing {

namespace {

// These names become part of the transcript, so renaming one changes the recorded text. The switch
// has no default, which lets a compiler warn about a key without a case.
QString keyName(ViewerKey key) {
    switch (key) {
        case ViewerKey::Up:
            return QStringLiteral("Up");
        case ViewerKey::Down:
            return QStringLiteral("Down");
        case ViewerKey::PageUp:
            return QStringLiteral("PageUp");
        case ViewerKey::PageDown:
            return QStringLiteral("PageDown");
        case ViewerKey::Home:
            return QStringLiteral("Home");
        case ViewerKey::End:
            return QStringLiteral("End");
        case ViewerKey::Left:
            return QStringLiteral("Left");
        case ViewerKey::Right:
            return QStringLiteral("Right");
        case ViewerKey::Escape:
            return QStringLiteral("Escape");
        case ViewerKey::Other:
            return QStringLiteral("Other");
    }
    return {};
}

// Follows the same pattern as keyName; a value that no case names gives a null string.
QString codeName(ScrollCode code) {
    switch (code) {
        case ScrollCode::LineUp:
            return QStringLiteral("LineUp");
        case ScrollCode::LineDown:
            return QStringLiteral("LineDown");
        case ScrollCode::PageUp:
            return QStringLiteral("PageUp");
        case ScrollCode::PageDown:
            return QStringLiteral("PageDown");
        case ScrollCode::ThumbTrack:
            return QStringLiteral("ThumbTrack");
        case ScrollCode::Other:
            return QStringLiteral("Other");
    }
    return {};
}

}  // namespace

ViewerEvent viewerKey(ViewerKey key) {
    ViewerEvent e;
    e.type = ViewerEvent::Type::Key;
    e.key = key;
    return e;
}

// Both positions are stored whatever the code is, and viewerEventText writes both.
ViewerEvent viewerScroll(ScrollCode code, int barPosition, int trackPosition) {
    ViewerEvent e;
    e.type = ViewerEvent::Type::Scroll;
    e.code = code;
    e.barPosition = barPosition;
    e.trackPosition = trackPosition;
    return e;
}

ViewerEvent viewerRightButton() {
    ViewerEvent e;
    e.type = ViewerEvent::Type::RightButton;
    return e;
}

ViewerEvent viewerCloseRequest() {
    // This is the default event, so it is a close request only as long as that is the default type
    // of ViewerEvent.
    return ViewerEvent{};
}

// The same wording serves the transcript and leftovers(). A LineDown scroll with positions 5 and 0
// reads "scroll LineDown 5 0".
QString viewerEventText(const ViewerEvent& event) {
    switch (event.type) {
        case ViewerEvent::Type::Key:
            return QStringLiteral("key ") + keyName(event.key);
        case ViewerEvent::Type::Scroll:
            return QStringLiteral("scroll ") + codeName(event.code) +
                   QStringLiteral(" %1 %2").arg(event.barPosition).arg(event.trackPosition);
        case ViewerEvent::Type::RightButton:
            return QStringLiteral("right-button");
        case ViewerEvent::Type::CloseRequest:
            return QStringLiteral("close-request");
    }
    return {};
}

QList<QByteArray> RecordingIndexViewer::lastPage() const {
    QList<QByteArray> page;
    const int first = std::max(top_, 1);
    for (int n = first; n < first + pageLines && n <= int(lines_.size()); ++n)
        page.append(lines_[std::size_t(n - 1)].mid(std::max(column_, 1) - 1, columns));
    return page;
}

QStringList RecordingIndexViewer::leftovers() const {
    QStringList out;
    for (const ViewerEvent& e : events)
        out.append(QStringLiteral("viewer event ") + viewerEventText(e));
    return out;
}

void RecordingIndexViewer::open(const QString& title, const std::vector<QByteArray>& lines) {
    // A misplaced call is recorded as a FAULT line and then carried out all the same, so the run
    // goes on and the transcript shows where it happened. nextEvent and close do likewise.
    if (open_) log_.record(QStringLiteral("FAULT viewer opened while open"));
    open_ = true;
    lines_ = lines;
    log_.record(QStringLiteral("viewer-open ") + title + sep() + QString::number(lines.size()) +
                QStringLiteral(" lines"));
}

void RecordingIndexViewer::showPage(int topLine, int startColumn) {
    // The position is kept and logged exactly as asked for; lastPage applies the lower limit of 1.
    top_ = topLine;
    column_ = startColumn;
    log_.record(QStringLiteral("viewer-page %1,%2").arg(topLine).arg(startColumn));
}

ViewerEvent RecordingIndexViewer::nextEvent() {
    if (!open_) log_.record(QStringLiteral("FAULT viewer event asked with no viewer open"));
    const std::optional<ViewerEvent> event = log_.next(events, QStringLiteral("viewer-event"));
    // An unscripted wait ends like a right click, which ends the viewer.
    const ViewerEvent taken = event.value_or(viewerRightButton());
    // Only an event from the script is written here, so the right click that stands in for a
    // missing one adds no such line.
    if (event) log_.record(QStringLiteral("viewer-event ") + viewerEventText(taken));
    return taken;
}

void RecordingIndexViewer::close() {
    if (!open_) log_.record(QStringLiteral("FAULT viewer closed twice"));
    // The lines and the position are left in place, so lastPage still answers after the viewer is
    // closed.
    open_ = false;
    log_.record(QStringLiteral("viewer-close"));
}

}  // namespace quorvel::testing
