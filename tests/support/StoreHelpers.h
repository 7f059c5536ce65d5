// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Setting up a store for a test the way the program fills it: lines taken in order, an item
// marked for deletion by its first byte.

#include <QByteArray>
#include <vector>

#include "core/IndexItem.h"
#include "core/IndexStore.h"

namespace quorvel::testing {

inline void fillStore(IndexStore& store, const std::vector<QByteArray>& lines) {
    store.beginReplace();
    for (const QByteArray& line : lines) {
        if (!store.takeLine(line)) break;
    }
}

inline void markForDeletion(IndexStore& store, int n) {
    QByteArray line = store.itemLine(n);
    if (line.isEmpty()) return;
    line[0] = DeletedMark;
    store.replace(n, line);
}

}  // namespace quorvel::testing
