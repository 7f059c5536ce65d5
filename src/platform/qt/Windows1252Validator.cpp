// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/Windows1252Validator.h"

#include <QApplication>
#include <QLineEdit>
#include <QToolTip>
#include <algorithm>

#include "core/Windows1252.h"

namespace quorvel {

// The whole text is checked, so one unsuitable character in a paste makes all of it Invalid. An
// empty text is Acceptable, and Intermediate is not used.
QValidator::State Windows1252Validator::validate(QString& input, int&) const {
    return std::all_of(input.cbegin(), input.cend(), [](QChar c) { return isWindows1252(c); })
               ? Acceptable
               : Invalid;
}

QString sayTextRefused(QLineEdit* edit, int width) {
    QApplication::beep();
    const QString why = edit->accessibleName() + QStringLiteral(": at most ") +
                        QString::number(width) +
                        QStringLiteral(" characters, each of the Western (Windows-1252) set");
    // The point is the field's bottom left corner, mapped because showText expects global
    // coordinates.
    QToolTip::showText(edit->mapToGlobal(QPoint(0, edit->height())), why, edit);
    return why;
}

}  // namespace quorvel
