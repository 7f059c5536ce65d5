// SPDX-License-Identifier: GPL-3.0-or-later
#include "oqx/shelf/ShelfLoad.h"

#include "oqx/Output.h"

namespace quorvel::oqx {

// Reads one index file into a recycled or new LoadedIndex, and IndexPool keeps used ones under a
// mutex for later loads.
ShelfLoad loadShelfFile(const QString& path, std::unique_ptr<LoadedIndex> reuse) {
    ShelfLoad load{reuse ? std::move(reuse) : std::make_unique<LoadedIndex>(), {}};
    load.problem = loadIndex(path, *load.index);
    // An Outcome tests true on success, so refusal judges only an index that was read.
    if (load.problem) load.problem = refusal(*load.index, false);
    // After a failed read or a refusal, no partial items may remain.
    if (!load.problem) load.index->store.clearAll();
    return load;
}

std::unique_ptr<LoadedIndex> IndexPool::take() {
    std::lock_guard lock(mutex_);
    // Null makes loadShelfFile allocate, so an empty pool doesn't block.
    if (free_.empty()) return nullptr;
    std::unique_ptr<LoadedIndex> index = std::move(free_.back());
    free_.pop_back();
    return index;
}

void IndexPool::giveBack(std::unique_ptr<LoadedIndex> index) {
    std::lock_guard lock(mutex_);
    free_.push_back(std::move(index));
}

QString shelfProblem(const QString& path, const Outcome& problem, const QString& outcome) {
    return fileMessage(path, problem.words() % QStringLiteral("; ") % outcome);
}

}  // namespace quorvel::oqx
