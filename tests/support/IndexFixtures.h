// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Stores and index files for the tests of the index file and of its life on disk: items
// numbered 1..n (every third marked for deletion), as a store and as a file's bytes.

#include <QByteArray>
#include <QFile>
#include <QString>

#include "core/IndexItem.h"
#include "core/IndexStore.h"
#include "core/Outcome.h"

namespace quorvel::testing {

// The outcome's words into `words` (empty when done), for checks that read both.
inline bool recorded(const Outcome& outcome, QString& words) {
    words = outcome.words();
    return bool(outcome);
}

// Room for 1000 items by the capacity rule.
inline constexpr qint64 FreeFor1000 = 150'150;

inline IndexStore emptyStore(qint64 freeBytes = FreeFor1000) {
    IndexStore store;
    store.initialise(freeBytes);
    return store;
}

inline QByteArray fileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

inline QByteArray item(int number) {
    QByteArray recipe = "Recipe " + QByteArray::number(number);
    if (number % 3 == 0) recipe.prepend(DeletedMark);
    return composeLine(recipe, "Cat\xe9gorie", "Source", QByteArray::number(number % 1000),
                       PageRule::Numeric);
}

inline IndexStore storeOf(int count) {
    IndexStore store = emptyStore();
    for (int n = 1; n <= count; ++n) store.append(item(n));
    return store;
}

inline QByteArray fileOf(int count) {
    QByteArray bytes;
    for (int n = 1; n <= count; ++n) bytes += item(n) + "\r\n";
    return bytes;
}

}  // namespace quorvel::testing
