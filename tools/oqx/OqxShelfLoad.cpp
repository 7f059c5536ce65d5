// SPDX-License-Identifier: GPL-3.0-or-later
#include "oqx/OqxShelfLoad.h"

#include "core/IndexFile.h"
#include "oqx/OqxOutput.h"

namespace quorvel::oqx {

using namespace Qt::StringLiterals;

// Loads one index file into a fresh store and reports a fault as text in the result. A file that
// cannot be read returns early with the reason. One that can be read is checked, and when
// corrupted its problem names the first bad line and its length, and its items are cleared.
// shelfProblem makes such a text into a full message line.
ShelfLoad loadShelfFile(const QString& path) {
    ShelfLoad load{std::make_unique<LoadedIndex>(), {}};
    LoadedIndex& index = *load.index;
    index.store.initialise(AmpleFreeMemory, QString());
    const ReadResult read = readIndexFile(path, index.store);
    if (!read) {
        load.problem = readFailureReason(read.failure, read.reason);
        return load;
    }
    index.complete = read.complete;
    index.check = checkIndex(index.store);
    if (index.check.outcome == CheckOutcome::Corrupted) {
        const CheckResult& check = index.check;
        load.problem = u"corrupted or not an index file: line "_s % QString::number(check.badLine) %
                       u" has "_s % QString::number(check.badLength) %
                       (check.badLength == 1 ? u" character, not "_s : u" characters, not "_s) %
                       QString::number(RecordLength);
        index.store.clearAll();
    }
    return load;
}

// Only path is made visible here, so a line end in a file name shows as \x0a and cannot split the
// message.
QString shelfProblem(const QString& path, const QString& problem, const QString& outcome) {
    return u"oqx: "_s % visibleText(path) % u": "_s % problem % u"; "_s % outcome % u'\n';
}

}  // namespace quorvel::oqx
