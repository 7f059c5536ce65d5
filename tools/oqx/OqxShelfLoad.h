// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One file of a shelf loaded as the program loads an index file, with what is wrong
// with it in a few words.

#include <QString>
#include <memory>

#include "oqx/OqxIndex.h"

namespace quorvel::oqx {

struct ShelfLoad {
    std::unique_ptr<LoadedIndex> index;  // always there; its items only when problem is empty
    QString problem;  // "cannot be opened: ...", "corrupted or not an index file: line ..."
};

// An empty file is no problem here: it holds no items.
ShelfLoad loadShelfFile(const QString& path);

// "oqx: PATH: " and the problem, then how it ends ("skipped", "nothing written") and '\n'.
QString shelfProblem(const QString& path, const QString& problem, const QString& outcome);

}  // namespace quorvel::oqx
