// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An index file loaded as the program loads it, and what the program says of it.

#include <QString>

#include "core/IndexFile.h"
#include "core/IndexStore.h"
#include "core/Outcome.h"

namespace quorvel::oqx {

// Any figure this large gives the ceiling capacity by the program's formula.
inline constexpr qint64 AmpleFreeMemory = 2147483647;

struct LoadedIndex {
    IndexStore store;  // capacity 16000, as with ample free memory
    CheckResult check;
    QString path;           // as given; "-" for standard input
    bool complete = false;  // every byte of the file is in the items read
};

// Reads the file at path ("-": standard input) by the program's reading rules into
// index, whose store is taken again when it has one, and checks it. The failure, in the
// words of readFailureReason, when the file cannot be read; the store is then empty.
// The one loader of oqx: every command reads its index files through it.
Outcome loadIndex(const QString& path, LoadedIndex& index);

// Refused, with the reason, when the program would not take the loaded file: corrupted
// ("corrupted or not an index file: line 3 has 74 characters, not 75") or, when empty
// counts, without items. Done when it takes it.
Outcome refusal(const LoadedIndex& index, bool emptyIsRefused = true);

// Refused, with the reason, when not all of the file went into the items: the program
// reads such a file without a word, but a command that writes it again would lose the rest.
Outcome partlyRead(const LoadedIndex& index);

// The message the program shows after reading the file, and '\n': "NAME contains N
// items!", "NAME is empty!" or "NAMEis either corrupted or not an OQX-file!", NAME the
// file name as the program shows it (upper-cased, made visible).
QString programMessage(const LoadedIndex& index);

}  // namespace quorvel::oqx
