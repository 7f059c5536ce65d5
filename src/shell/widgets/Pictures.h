// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's pictures at the screen's scale: drawn from their SVG where Qt's SVG icon
// engine is installed, so that they stay crisp on a screen of 2 or more device pixels per
// pixel; at 1 the hand-tuned PNG is shown as it is.

#include <QIcon>

namespace quorvel {

// The toolbar picture at position image of the strip BITMAP_1.
QIcon toolbarPicture(int image);

// The program's icon at every size installed with it, up to largest pixels.
QIcon programIcon(int largest = 256);

// A PNG of the program's, read as PNG without asking every image plugin what the file
// holds (which loads them all, and the SVG library, before the first window).
QPixmap pngPicture(const QString& path);

}  // namespace quorvel
