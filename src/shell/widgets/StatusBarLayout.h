// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the main window's work area puts things, from its width w and height h.

#include <QRect>

#include "platform/ProgramConstants.h"

namespace quorvel {

inline constexpr int ToolbarHeight = 36;  // the 24-pixel pictures plus 12

// The three lines under the toolbar.
inline constexpr int SeparatorWhiteY = 36;
inline constexpr int SeparatorGreyY = 37;
inline constexpr int SeparatorBlackY = 40;

// A rectangle by its four edges, as the window system gives them. Panels include their
// right and bottom edges; text rectangles stop before them.
struct Edges {
    int left, top, right, bottom;

    bool hasNegative() const { return left < 0 || top < 0 || right < 0 || bottom < 0; }
    QRect inclusive() const { return QRect(QPoint(left, top), QPoint(right, bottom)); }
    QRect exclusive() const { return QRect(left, top, right - left, bottom - top); }
};

struct StatusPanelPlace {
    Edges panel;
    Edges text;
};

struct StatusBarLayout {
    StatusPanelPlace statusLine, datePanel, clockPanel;
};

// Three panels 20 pixels high, 2 above the bottom edge: the status line up to 200 pixels
// from the right, then the date (120 wide) and the clock (80 wide).
inline StatusBarLayout statusBarLayout(int w, int h) {
    return {
        {{0, h - 22, w - 200, h - 2}, {7, h - 18, w - 200, h - 5}},
        {{w - 200, h - 22, w - 80, h - 2}, {w - 200, h - 18, w - 80, h - 5}},
        {{w - 80, h - 22, w, h - 2}, {w - 80, h - 18, w, h - 5}},
    };
}

}  // namespace quorvel
