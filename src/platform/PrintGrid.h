// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printed page as a grid of character cells in device pixels: the cell size comes from
// the whole grid, and the text area is centred across and down the page.

namespace quorvel {

// Every page is a grid of 96 columns and 72 rows; text uses the 80 columns in the middle.
inline constexpr int PrintColumns = 96;
inline constexpr int PrintRows = 72;
inline constexpr int PrintTextColumns = 80;

struct PrintGrid {
    int cellWidth;   // CW = W div columns
    int cellHeight;  // LH = H div rows
    int left;        // X0 = (W - textColumns x CW) div 2
    int top;         // Y0 = (H - rows x LH) div 2
};

// For a page of width x height device pixels (the printable area).
PrintGrid printGridFor(int width, int height, int columns = PrintColumns, int rows = PrintRows,
                       int textColumns = PrintTextColumns);

}  // namespace quorvel
