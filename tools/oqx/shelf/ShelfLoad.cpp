// SPDX-License-Identifier: GPL-3.0-or-later
#include "oqx/shelf/ShelfLoad.h"

#include "core/IndexFile.h"
#include "core/ReadOutcome.h"
#include "files/IndexFileOnDisk.h"
#include "oqx/Output.h"

namespace quorvel::oqx {

ShelfLoad loadShelfFile(const QString& path, std::unique_ptr<LoadedIndex> reuse) {
    ShelfLoad load{reuse ? std::move(reuse) : std::make_unique<LoadedIndex>(), {}};
    LoadedIndex& index = *load.index;
    if (index.store.capacity() == 0) index.store.initialise(AmpleFreeMemory);
    index.check = {};
    index.complete = false;
    const ReadResult read = readIndexFile(path, index.store);
    if (!read) {
        load.problem = readFailureReason(read);
        return load;
    }
    index.complete = read.complete;
    index.check = checkIndex(index.store);
    if (index.check.outcome == CheckOutcome::Corrupted) {
        const CheckResult& check = index.check;
        load.problem = QStringLiteral("corrupted or not an index file: line ") %
                       QString::number(check.badLine) % QStringLiteral(" has ") %
                       QString::number(check.badLength) %
                       (check.badLength == 1 ? QStringLiteral(" character, not ")
                                             : QStringLiteral(" characters, not ")) %
                       QString::number(RecordLength);
        index.store.clearAll();
    }
    return load;
}

std::unique_ptr<LoadedIndex> IndexPool::take() {
    std::lock_guard lock(mutex_);
    if (free_.empty()) return nullptr;
    std::unique_ptr<LoadedIndex> index = std::move(free_.back());
    free_.pop_back();
    return index;
}

void IndexPool::giveBack(std::unique_ptr<LoadedIndex> index) {
    std::lock_guard lock(mutex_);
    free_.push_back(std::move(index));
}

QString shelfProblem(const QString& path, const QString& problem, const QString& outcome) {
    return QStringLiteral("oqx: ") % visibleText(path) % QStringLiteral(": ") % problem %
           QStringLiteral("; ") % outcome % u'\n';
}

}  // namespace quorvel::oqx
