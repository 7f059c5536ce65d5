// SPDX-License-Identifier: GPL-3.0-or-later
// Writing 16000 items: the program's safe write (QSaveFile, which syncs the data before it
// replaces the file) and the bare write of the same items, each beside a plain write of the
// same bytes with and without the sync.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QFile>

#include "BenchData.h"
#include "core/IndexFile.h"
#include "files/IndexFileOnDisk.h"

namespace quorvel::bench {
namespace {

// Four timed loops write to one scratch file, so each iteration replaces what the last one left.
// The two index benchmarks fill a store before their loop starts and time only the writing of it;
// the two baselines share plainWrite, which puts out bytes already in memory. Throughput is
// reported against the size of those bytes in all four, so that the rates can be compared.
QString scratchFile() {
    return benchData().scratchDirectory + QStringLiteral("/written.oqx");
}

void loadStore(benchmark::State& state, IndexStore& store) {
    initialiseFullStore(store);
    // An error flagged before the loop begins makes the loop run zero times, so a store that could
    // not be read is not timed.
    if (!readIndexFile(benchData().path, store)) state.SkipWithError("cannot read");
}

void Write_SaveIndexFile(benchmark::State& state) {
    IndexStore store;
    loadStore(state, store);
    const QString path = scratchFile();
    for (auto _ : state) {
        if (!saveIndexFile(path, store)) state.SkipWithError("cannot save");
    }
    state.SetBytesProcessed(state.iterations() * benchData().bytes.size());
}
BENCHMARK(Write_SaveIndexFile)->Unit(benchmark::kMicrosecond);

void Write_WriteIndex(benchmark::State& state) {
    IndexStore store;
    loadStore(state, store);
    const QString path = scratchFile();
    for (auto _ : state) {
        // The file lives for one iteration, so its destructor, which flushes and closes it, is
        // part of the measured time.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || !writeIndex(file, store))
            state.SkipWithError("cannot write");
    }
    state.SetBytesProcessed(state.iterations() * benchData().bytes.size());
}
BENCHMARK(Write_WriteIndex)->Unit(benchmark::kMicrosecond);

void plainWrite(benchmark::State& state, bool sync) {
    const QByteArray& bytes = benchData().bytes;
    const QString path = scratchFile();
    for (auto _ : state) {
        QFile file(path);
        // A short write counts as a failure. The flush hands Qt's buffer to the kernel; fdatasync
        // works on the descriptor and would miss bytes still held in the QFile.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(bytes) != bytes.size() || !file.flush())
            state.SkipWithError("cannot write");
        if (sync && ::fdatasync(file.handle()) != 0) state.SkipWithError("cannot sync");
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void Baseline_PlainWrite(benchmark::State& state) {
    plainWrite(state, false);
}
BENCHMARK(Baseline_PlainWrite)->Unit(benchmark::kMicrosecond);

void Baseline_PlainWriteSync(benchmark::State& state) {
    plainWrite(state, true);
}
BENCHMARK(Baseline_PlainWriteSync)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorvel::bench
