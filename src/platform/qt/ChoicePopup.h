// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The popup menu of choices: "TITLE|-|&First|&Second", centred on a screen point.

#include <QPoint>
#include <QString>

class QFontMetrics;

namespace quorvel {

// The menu's top-left corner by the centring estimate: half a width of the longest piece in
// average characters ("&" counted), half a height of one line per piece plus one.
QPoint choicePopupTopLeft(const QStringList& pieces, QPoint centre, const QFontMetrics& metrics);

// Shows the popup and returns the 0-based position of the piece chosen, 0 when it was
// dismissed, -1 when it cannot be shown. Its items are connected to nothing else.
int showChoicePopup(const QString& choices, QPoint centre);

}  // namespace quorvel
