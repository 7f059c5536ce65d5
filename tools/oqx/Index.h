// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An index file loaded as the program loads it, and the message the program shows for it.

#include <QString>

#include "core/IndexFile.h"
#include "core/IndexStore.h"

namespace quorvel::oqx {

// Any figure this large gives the ceiling capacity by the program's formula.
inline constexpr qint64 AmpleFreeMemory = 2147483647;

struct LoadedIndex {
    IndexStore store;  // capacity 16000, as with ample free memory
    CheckResult check;
    QString name;           // the file name without directory, upper-cased and made visible
    bool complete = false;  // every byte of the file is in the items read
};

// Reads the file by the program's reading rules and checks it. False when the file cannot
// be read, with error saying why in the program's words ("PATH cannot be opened: ...").
bool loadIndex(const QString& path, LoadedIndex& index, QString* error);

// The outcome message after a read, each line ending with '\n':
// "NAME contains N items!", "NAME is empty!" or "NAMEis either corrupted or not an
// OQX-file!" and a second line naming the first wrong line and its length.
QString outcomeMessage(const LoadedIndex& index);

}  // namespace quorvel::oqx
