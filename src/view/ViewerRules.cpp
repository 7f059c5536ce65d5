// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/ViewerRules.h"

#include <algorithm>

namespace quorvel {

namespace {

// A window too small for one whole line still pages by one line.
int pageSize(const ViewerMetrics& m) {
    return std::max(m.linesPerPage, 1);
}

int topAfterKey(ViewerKey key, int top, const ViewerMetrics& m) {
    switch (key) {
        case ViewerKey::Up:
            return top - 1;
        case ViewerKey::Down:
            return top + 1;
        case ViewerKey::PageUp:
            // A page step is one line less than the page, so one line stays in view: with 30 lines
            // a page, PageDown takes top 1 to 30, the line that was last.
            return top - (pageSize(m) - 1);
        case ViewerKey::PageDown:
            return top + (pageSize(m) - 1);
        case ViewerKey::Home:
            return 1;
        case ViewerKey::End:
            return m.lineCount - 1;
        default:
            return top;
    }
}

// The bar's position first, then the request.
int topAfterScroll(const ViewerEvent& e, const ViewerMetrics& m) {
    // Scrolling counts from the bar's value, which nextEvent puts into the event, and not from
    // page.top.
    const int top = e.barPosition;
    switch (e.code) {
        case ScrollCode::LineUp:
            return top - 1;
        case ScrollCode::LineDown:
            return top + 1;
        case ScrollCode::PageUp:
            return top - (pageSize(m) - 1);
        case ScrollCode::PageDown:
            return top + (pageSize(m) - 1);
        case ScrollCode::ThumbTrack:
            return e.trackPosition;
        case ScrollCode::Other:
            return top;
    }
    return top;
}

}  // namespace

int fitTop(int top, const ViewerMetrics& m) {
    // The lower bound has to come last: 10 lines with 30 a page give a limit of -19, which is then
    // raised to 1.
    top = std::min(top, m.lineCount - pageSize(m) + 1);
    return std::max(top, 1);
}

// Display lines are numbered lines: their width is what Left and Right can bring into view.
int fitColumn(int column, const ViewerMetrics& m) {
    // If a line had 80 characters and 70 columns were visible, the limit would be 11, showing
    // columns 11 to 80. A window wider than the line gives 1.
    const int limit = std::max(NumberedLineLength - std::max(m.visibleColumns, 1) + 1, 1);
    return std::min(std::max(column, 1), limit);
}

ViewerReaction react(ViewerPage& page, const ViewerEvent& event, const ViewerMetrics& m) {
    switch (event.type) {
        case ViewerEvent::Type::CloseRequest:
        case ViewerEvent::Type::RightButton:
            return ViewerReaction::CloseWithCue;
        case ViewerEvent::Type::Scroll:
            page.top = fitTop(topAfterScroll(event, m), m);
            return ViewerReaction::ShowPage;
        // Only keys go on to the second switch; the other event types have returned by then.
        case ViewerEvent::Type::Key:
            break;
    }
    switch (event.key) {
        case ViewerKey::Escape:
            return ViewerReaction::Close;
        case ViewerKey::Other:
            return ViewerReaction::Beep;
        case ViewerKey::Left:
            page.column = fitColumn(page.column - 1, m);
            break;
        case ViewerKey::Right:
            page.column = fitColumn(page.column + 1, m);
            break;
        default:
            page.top = fitTop(topAfterKey(event.key, page.top, m), m);
            break;
    }
    return ViewerReaction::ShowPage;
}

}  // namespace quorvel
