// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The toolbar's 19 entries: fifteen buttons in five groups with separators between.

#include <span>

namespace quorvel {

struct ToolbarEntry {
    bool separator = false;
    int image = 0;    // the picture's position in the strip BITMAP_1
    int command = 0;  // 900 to 914; the tip is string command - 100
    char key = 0;     // the letter that gives the same command
};

inline constexpr int ToolbarImageSize = 24;

// The toolbar's entries, each button's number and key taken from its command's row.
std::span<const ToolbarEntry> toolbarTable();

}  // namespace quorvel
