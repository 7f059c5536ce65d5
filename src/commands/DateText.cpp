// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/DateText.h"

#include <QCoreApplication>

namespace quorvel {

// Builds the date by cutting three-letter names out of two translated strings at fixed offsets, so
// a translation must keep each name exactly three characters long.
QString formatDate(QDate date) {
    static const QString days =
        QCoreApplication::translate("quorvel::DateText", "SunMonTueWedThuFriSat");
    static const QString months =
        QCoreApplication::translate("quorvel::DateText", "JanFebMarAprMayJunJulAugSepOctNovDec");
    // The remainder turns Sunday's 7 into 0, the first name in days.
    const int weekday = date.dayOfWeek() % 7;  // Qt counts Monday 1 .. Sunday 7
    return days.mid(3 * weekday, 3) + QStringLiteral(", ") + months.mid(3 * (date.month() - 1), 3) +
           QLatin1Char(' ') + QString::number(date.day()) + QLatin1Char('/') +
           QStringLiteral("%1").arg(date.year() % 100, 2, 10, QLatin1Char('0'));
}

}  // namespace quorvel
