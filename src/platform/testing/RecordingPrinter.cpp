// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/testing/RecordingPrinter.h"

namespace quorvel::testing {

// Writes each printing call to the transcript and returns the outcome the test preset in opens,
// pagesTaken and ends.
bool RecordingPrinter::beginDocument(const QString& name, int columns, int rows) {
    log_.record(QStringLiteral("print-begin ") + name + sep() +
                QStringLiteral("%1 x %2 -> ").arg(columns).arg(rows) + boolText(opens));
    return opens;
}

void RecordingPrinter::drawText(int column, int row, const QString& text) {
    log_.record(QStringLiteral("print-text %1,%2").arg(column).arg(row) + sep() + text);
}

bool RecordingPrinter::newPage() {
    // The result is taken before the countdown, or the last allowed page would fail. Starting at
    // 2, two calls succeed (2, 1, 0) and later ones return false; a negative count is never
    // changed.
    const bool taken = pagesTaken != 0;
    if (pagesTaken > 0) --pagesTaken;
    log_.record(QStringLiteral("print-new-page") +
                (taken ? QString() : QStringLiteral(" -> false")));
    return taken;
}

bool RecordingPrinter::endDocument() {
    log_.record(QStringLiteral("print-end") + (ends ? QString() : QStringLiteral(" -> false")));
    return ends;
}

void RecordingPrinter::cancelDocument() {
    log_.record(QStringLiteral("print-cancel"));
}

}  // namespace quorvel::testing
