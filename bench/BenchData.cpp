// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchData.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <limits>

#include "IndexGenerator.h"

namespace quorvel::bench {

namespace {

// Builds the shared index on the first benchData() call: generates the bytes, writes them to a
// file in a temporary directory and cuts them into fixed records. Later calls return the same
// object.
BenchData makeBenchData() {
    // Static, because QTemporaryDir deletes the directory when destroyed and the benchmarks read
    // the file until the program ends.
    static QTemporaryDir dir;
    if (!dir.isValid()) qFatal("no temporary directory for the benchmarks");
    BenchData data;
    data.scratchDirectory = dir.path();
    data.path = dir.filePath(QStringLiteral("bench.oqx"));
    data.bytes = generateIndex(BenchItems, BenchSeed, BenchMarkedPerMille);
    QFile file(data.path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data.bytes) != data.bytes.size())
        qFatal("cannot write %s", qPrintable(data.path));
    // The loop below steps 77 bytes per record without bounds checks, so the size must be exactly
    // 16000 * 77 = 1232000.
    if (data.bytes.size() != qsizetype(BenchItems) * 77) qFatal("the generated index is short");
    data.records.resize(BenchItems);
    const char* line = data.bytes.constData();
    for (Record& record : data.records) {
        std::memcpy(record.data(), line, record.size());
        line += 77;
    }
    return data;
}

}  // namespace

const BenchData& benchData() {
    static const BenchData data = makeBenchData();
    return data;
}

void initialiseFullStore(IndexStore& store) {
    store.initialise(std::numeric_limits<qint32>::max());
}

}  // namespace quorvel::bench
