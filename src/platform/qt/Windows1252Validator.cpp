// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/Windows1252Validator.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QToolTip>
#include <algorithm>
#include <utility>

#include "core/Windows1252.h"
#include "platform/qt/Announcer.h"

namespace quorvel {

// Refuses text holding a character outside Windows-1252 and tells the user why. validate keeps the
// first such character in refused_, and sayTextRefused takes it to choose between the character
// rule and the length rule. It has to run after the refusal and before another one overwrites the
// character.
QValidator::State Windows1252Validator::validate(QString& input, int&) const {
    const auto outside =
        std::find_if(input.cbegin(), input.cend(), [](QChar c) { return !isWindows1252(c); });
    if (outside == input.cend()) return Acceptable;
    refused_ = *outside;
    return Invalid;
}

QChar Windows1252Validator::takeRefused() const {
    // Reading also clears, so a later refusal for length is not blamed on an old character.
    return std::exchange(refused_, QChar());
}

QString sayTextRefused(QLineEdit* edit, int width, Announcer* announcer) {
    QApplication::beep();
    // The field refuses a text beyond its limit before its guard sees it: a refusal the guard
    // did not make is the length's.
    const auto* guard = qobject_cast<const Windows1252Validator*>(edit->validator());
    // A field without this guard gives the null character too, and so the length rule.
    const QChar outside = guard ? guard->takeRefused() : QChar();
    const QString rule =
        outside.isNull()
            ? QCoreApplication::translate("quorvel::Windows1252Validator", "at most %1 characters")
                  .arg(width)
            : QCoreApplication::translate("quorvel::Windows1252Validator",
                                          "%1 is not in the Western (Windows-1252) set")
                  .arg(outside);
    const QString why = edit->accessibleName() + QStringLiteral(": ") + rule;
    // The point is the field's lower left corner, turned into the screen coordinates showText
    // expects.
    QToolTip::showText(edit->mapToGlobal(QPoint(0, edit->height())), why, edit);
    if (announcer)
        announcer->announce(
            QCoreApplication::translate("quorvel::Windows1252Validator", "Refused. ") + why);
    return why;
}

}  // namespace quorvel
