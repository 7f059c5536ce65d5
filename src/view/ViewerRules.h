// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The index viewer's paging rules: where the page stands (top line, start column) and how
// each key and scroll request moves it. Plain functions, so a table can test them.

#include "core/IndexItem.h"
#include "platform/IndexViewer.h"

namespace quorvel {

struct ViewerPage {
    int top = 1;     // display line shown first, 1-based
    int column = 1;  // column every line is shown from, 1-based
};

// What the viewer shows now, read from the window before each request.
struct ViewerMetrics {
    int lineCount;       // display lines (itemCount)
    int linesPerPage;    // p
    int visibleColumns;  // v
};

enum class ViewerReaction {
    ShowPage,      // the page was fitted: draw it
    Beep,          // a key without a meaning
    Close,         // Esc: no sound
    CloseWithCue,  // the close command or the right button: WAVE_2
};

// t no further down than a full last page, and no higher than line 1.
int fitTop(int top, const ViewerMetrics& metrics);
// c from 1 to the column at which a line's last characters come into view.
int fitColumn(int column, const ViewerMetrics& metrics);

// Applies one event to the page; the page is fitted whenever it is to be shown.
ViewerReaction react(ViewerPage& page, const ViewerEvent& event, const ViewerMetrics& metrics);

}  // namespace quorvel
