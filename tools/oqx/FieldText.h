// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text from the command line as the program would take it into an item: Windows-1252
// bytes, and for a field the checks the item form makes.

#include <QByteArray>
#include <QString>
#include <optional>

#include "core/IndexItem.h"
#include "core/Outcome.h"

namespace quorvel::oqx {

// The first character the code page cannot hold, as "C (U+XXXX)"; empty when there is none.
QString firstUnencodable(const QString& text);

// A field's new text as the item form takes it: blanks at both ends dropped, every
// character one the code page holds and no control character, no more than the field's
// columns, and not beginning with the deletion mark (which would read as a marked item).
// The bytes as they would be stored, or why the text cannot go into the field.
Expected<QByteArray> typedFieldText(const QString& text, FieldKind kind);

}  // namespace quorvel::oqx
