// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One file of a shelf loaded as the program loads an index file, with what is wrong
// with it in a few words.

#include <QString>
#include <memory>
#include <mutex>
#include <vector>

#include "oqx/Index.h"

namespace quorvel::oqx {

struct ShelfLoad {
    std::unique_ptr<LoadedIndex> index;  // always there; its items only when problem is done
    Outcome problem;  // why the file is left out: it cannot be read, or is corrupted
};

// loadIndex for one file among many: an empty file is no problem here, it holds no
// items; a corrupted one leaves none. The file is read into reuse when given: a store is
// 1.3 MB, and taking a fresh one for each file costs more in page faults, which threads
// take in turn, than reading the file does.
ShelfLoad loadShelfFile(const QString& path, std::unique_ptr<LoadedIndex> reuse = nullptr);

// Stores handed from the consuming thread back to the workers.
class IndexPool {
public:
    std::unique_ptr<LoadedIndex> take();
    void giveBack(std::unique_ptr<LoadedIndex> index);

private:
    std::mutex mutex_;
    std::vector<std::unique_ptr<LoadedIndex>> free_;
};

// "oqx: PATH: " and the problem, then how it ends ("skipped", "nothing written") and '\n'.
QString shelfProblem(const QString& path, const Outcome& problem, const QString& outcome);

}  // namespace quorvel::oqx
