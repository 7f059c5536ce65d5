// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CheckValue.h"

#include <QRegularExpression>

namespace quorvel {

// Compares as 64-bit after the pattern check, so digits too long even for that fail instead of
// wrapping; "+7" passes for 1..10, "7.0" does not.
bool isWholeNumberWithin(int min, int max, const QString& text) {
    static const QRegularExpression wholeNumber(QStringLiteral("^[+-]?[0-9]+$"));
    const QString number = text.trimmed();
    if (!wholeNumber.match(number).hasMatch()) return false;
    bool fits = false;
    const qlonglong value = number.toLongLong(&fits);
    return fits && value >= min && value <= max;
}

}  // namespace quorvel
