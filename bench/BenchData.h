// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one index every benchmark works on: 16000 generated items (1% marked), as a file
// in a temporary directory, as its bytes, and as plain fixed records for the baselines.

#include <QByteArray>
#include <QString>
#include <array>
#include <vector>

#include "core/IndexStore.h"

namespace quorvel::bench {

inline constexpr int BenchItems = 16000;
inline constexpr quint64 BenchSeed = 20240601;
inline constexpr int BenchMarkedPerMille = 10;

using Record = std::array<char, 75>;

struct BenchData {
    QString path;                 // the index file
    QString scratchDirectory;     // where write benchmarks put their files
    QByteArray bytes;             // the file's bytes, 77 a line
    std::vector<Record> records;  // the same lines without CR LF
};

const BenchData& benchData();

// A store of capacity 16000, initialised as the program does with ample free memory.
void initialiseFullStore(IndexStore& store);

}  // namespace quorvel::bench
