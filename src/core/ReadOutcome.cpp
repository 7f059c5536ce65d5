// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ReadOutcome.h"

namespace quorvel {

// Puts the outcome of reading or checking an index file into words. describeReadFailure builds a
// sentence around the file's name and takes its reason from readFailureReason, except where the
// two wordings would collide. Both return an empty string for Failure::None, so a caller may ask
// without testing for success first. checkOutcomeText stands apart: it words a finished check, not
// a failed read.
QString readFailureReason(const Outcome& outcome) {
    switch (outcome.failure()) {
        case Failure::Missing:
            return QStringLiteral("there is no such file");
        case Failure::NotAFile:
            return QStringLiteral("not a file that can be read (a folder, pipe or device)");
        case Failure::BrokeOff:
            return QStringLiteral("reading broke off: ") % outcome.words();
        case Failure::None:
            return {};
        default:
            // Failures with no fixed wording here speak through the text their outcome carries.
            return outcome.words();
    }
}

QString describeReadFailure(const Outcome& outcome, const QString& name) {
    switch (outcome.failure()) {
        case Failure::None:
            return {};
        case Failure::NotAFile:
            return name % QStringLiteral(" is ") % readFailureReason(outcome);
        // Worded here from outcome.words(), since readFailureReason already opens with "reading
        // broke off: " and the phrase would come twice.
        case Failure::BrokeOff:
            return QStringLiteral("Reading ") % name % QStringLiteral(" broke off: ") %
                   outcome.words();
        default:
            return name % QStringLiteral(" cannot be opened: ") % readFailureReason(outcome);
    }
}

QString checkOutcomeText(const CheckResult& check, const QString& name, int itemCount) {
    switch (check.outcome) {
        case CheckOutcome::Accepted:
            return name % QStringLiteral(" contains ") % QString::number(itemCount) %
                   QStringLiteral(" items!");
        case CheckOutcome::Empty:
            return name % QStringLiteral(" is empty!");
        case CheckOutcome::Corrupted:
            // No blank after the name: the message has always been shown so.
            return name % QStringLiteral("is either corrupted or not an OQX-file!");
    }
    return {};
}

}  // namespace quorvel
