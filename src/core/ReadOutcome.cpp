// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ReadOutcome.h"

#include <QCoreApplication>

namespace quorvel {

// Failures not named here, such as CannotOpen, give the outcome's own words; success gives an
// empty string. The literals and the context name are the keys the translations are looked up by,
// so changing one makes Qt fall back to the untranslated text.
QString readFailureReason(const Outcome& outcome) {
    switch (outcome.failure()) {
        case Failure::Missing:
            return QCoreApplication::translate("quorvel::ReadOutcome", "there is no such file");
        case Failure::NotAFile:
            return QCoreApplication::translate(
                "quorvel::ReadOutcome", "not a file that can be read (a folder, pipe or device)");
        case Failure::BrokeOff:
            return QCoreApplication::translate("quorvel::ReadOutcome", "reading broke off: ") %
                   outcome.words();
        case Failure::None:
            return {};
        default:
            return outcome.words();
    }
}

QString describeReadFailure(const Outcome& outcome, const QString& name) {
    switch (outcome.failure()) {
        case Failure::None:
            return {};
        case Failure::NotAFile:
            return name % QCoreApplication::translate("quorvel::ReadOutcome", " is ") %
                   readFailureReason(outcome);
        case Failure::BrokeOff:
            // Uses the outcome's words directly: readFailureReason begins with "reading broke off:
            // " itself, which would then be said twice.
            return QCoreApplication::translate("quorvel::ReadOutcome", "Reading ") % name %
                   QCoreApplication::translate("quorvel::ReadOutcome", " broke off: ") %
                   outcome.words();
        default:
            return name %
                   QCoreApplication::translate("quorvel::ReadOutcome", " cannot be opened: ") %
                   readFailureReason(outcome);
    }
}

// itemCount matters for Accepted alone; the other results ignore it.
QString checkOutcomeText(const CheckResult& check, const QString& name, int itemCount) {
    switch (check.outcome) {
        case CheckOutcome::Accepted:
            return name % QCoreApplication::translate("quorvel::ReadOutcome", " contains ") %
                   QString::number(itemCount) %
                   QCoreApplication::translate("quorvel::ReadOutcome", " items!");
        case CheckOutcome::Empty:
            return name % QCoreApplication::translate("quorvel::ReadOutcome", " is empty!");
        case CheckOutcome::Corrupted:
            // No blank after the name: the message has always been shown so.
            return name % QCoreApplication::translate("quorvel::ReadOutcome",
                                                      "is either corrupted or not an OQX-file!");
    }
    // Reached only by a value outside the cases above; without a default there, a compiler can
    // warn when an enumerator is added.
    return {};
}

}  // namespace quorvel
