// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 3D panels of the status bar and the text drawn in them.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include "platform/qt/QtColour.h"

class QPainter;

namespace quorvel {

enum class PanelStyle { Raised = 1, Sunken = 2, Engraved = 3, Embossed = 4 };

// Fills (x1, y1)-(x2, y2), both corners included, with light grey and draws the edges of
// the style inside it and a black line along its top. Lines stop one pixel short of their
// end point, as the program's drawing always has.
void drawPanel(QPainter& painter, int x1, int y1, int x2, int y2, PanelStyle style);

// "arial" with a 14-pixel character cell, normal weight; fontconfig gives a
// metric-compatible sans face.
QFont statusFont();

// One line of text in a panel's text rectangle: vertically centred, clipped to the
// rectangle, "&&" shown as "&" and a single "&" underlining the next letter.
void drawPanelText(QPainter& painter, const QRect& box, Qt::Alignment horizontal,
                   const QString& text, Rgb colour);

// The text as it reads on screen: "&&" gives "&", a single "&" is dropped.
QString shownText(const QString& text);

}  // namespace quorvel
