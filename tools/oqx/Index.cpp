// SPDX-License-Identifier: GPL-3.0-or-later
#include "oqx/Index.h"

#include <QFileInfo>

#include "core/CaseFold.h"
#include "core/ReadOutcome.h"
#include "oqx/Input.h"
#include "oqx/Output.h"

namespace quorvel::oqx {

// Loads an index file into a store, checks it and words the result. loadIndex fills a LoadedIndex;
// refusal, partlyRead and programMessage only read it, so they need a load that succeeded: a
// failed one leaves a default check and complete false. refusal judges the check's outcome,
// partlyRead whether the whole file went into the items.
Outcome loadIndex(const QString& path, LoadedIndex& index) {
    // Capacity 0 marks a store not yet initialised, so a LoadedIndex used again for another file
    // keeps the capacity it has.
    if (index.store.capacity() == 0) index.store.initialise(AmpleFreeMemory);
    index.path = path;
    // Reset before reading, since the early return on a failed read would otherwise leave the
    // previous file's result standing.
    index.check = {};
    index.complete = false;
    const ReadResult read = readIndexFile(path, index.store, &openInput);
    if (!read) return Outcome::failed(read.failure(), readFailureReason(read));
    index.complete = read.complete;
    index.check = checkIndex(index.store);
    return {};
}

Outcome refusal(const LoadedIndex& index, bool emptyIsRefused) {
    const CheckResult& check = index.check;
    switch (check.outcome) {
        case CheckOutcome::Accepted:
            return {};
        case CheckOutcome::Empty:
            if (!emptyIsRefused) return {};
            return Outcome::failed(Failure::Refused, QStringLiteral("empty, no item in it"));
        case CheckOutcome::Corrupted:
            return Outcome::failed(
                Failure::Refused, QStringLiteral("corrupted or not an index file: line ") %
                                      QString::number(check.badLine) % QStringLiteral(" has ") %
                                      QString::number(check.badLength) %
                                      (check.badLength == 1 ? QStringLiteral(" character, not ")
                                                            : QStringLiteral(" characters, not ")) %
                                      QString::number(RecordLength));
    }
    return {};
}

Outcome partlyRead(const LoadedIndex& index) {
    if (index.complete) return {};
    return Outcome::failed(Failure::Refused,
                           QStringLiteral("not all of it can be read (more than ") %
                               QString::number(index.store.capacity()) %
                               QStringLiteral(" items, or a last line without a line end)"));
}

QString programMessage(const LoadedIndex& index) {
    // Only the last part of the path is shown: for data/my.oqx the name is MY.OQX.
    const QString name = visibleText(foldUpper(QFileInfo(index.path).fileName()));
    return checkOutcomeText(index.check, name, index.store.itemCount()) % u'\n';
}

}  // namespace quorvel::oqx
