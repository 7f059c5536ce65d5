// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// When two items are the same recipe from the same source: their Recipe and Source equal
// once letter case, blanks and punctuation are set aside ("Apple-Pie" is "apple pie").

#include <QByteArray>
#include <QByteArrayView>

namespace quorvel::oqx {

// Appends the item's key to key (which is cleared first): the letters and digits of its
// Recipe, lower case, a zero byte, then those of its Source. Letters are A-Z, the
// Windows-1252 letters (with accents, Œ, Š, Ž, Ÿ and their lower-case forms, ª, µ, º, ß);
// upper case goes to lower case as the program folds, and Œ, Š, Ž, Ÿ to œ, š, ž, ÿ.
void duplicateKey(QByteArrayView line, QByteArray& key);

}  // namespace quorvel::oqx
