// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PrintGrid.h"

namespace quorvel {

// Whole-pixel cells, with the remainder going to the margins: 2400 x 3300 at the defaults gives 25
// x 45 cells, left 200, top 30. Non-positive sizes or counts give all zeros.
PrintGrid printGridFor(int width, int height, int columns, int rows, int textColumns) {
    PrintGrid grid{0, 0, 0, 0};
    if (width <= 0 || height <= 0 || columns <= 0 || rows <= 0) return grid;
    grid.cellWidth = width / columns;
    grid.cellHeight = height / rows;
    grid.left = (width - textColumns * grid.cellWidth) / 2;
    grid.top = (height - rows * grid.cellHeight) / 2;
    return grid;
}

}  // namespace quorvel
