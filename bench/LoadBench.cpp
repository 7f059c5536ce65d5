// SPDX-License-Identifier: GPL-3.0-or-later
// Load and check 16000 items as the program's read does, beside a plain read of the file.

#include <benchmark/benchmark.h>

#include <QFile>

#include "BenchData.h"
#include "core/IndexFile.h"
#include "files/IndexFileOnDisk.h"

namespace quorvel::bench {
namespace {

// The store is set up once, before the timed loop, and each pass reads into that same store, so
// the time covers the read and the check but not the set-up of 16000 places.
void LoadAndCheck(benchmark::State& state) {
    const BenchData& data = benchData();
    IndexStore store;
    initialiseFullStore(store);
    for (auto _ : state) {
        if (!readIndexFile(data.path, store)) state.SkipWithError("cannot read");
        const CheckResult result = checkIndex(store);
        benchmark::DoNotOptimize(result);
        if (result.outcome != CheckOutcome::Accepted) state.SkipWithError("not accepted");
    }
    // 16000 lines of 77 bytes make 1,232,000 bytes a pass. The baseline reports the same figure,
    // so the two rates can be compared directly.
    state.SetBytesProcessed(state.iterations() * data.bytes.size());
}
BENCHMARK(LoadAndCheck)->Unit(benchmark::kMicrosecond);

void Baseline_ReadFile(benchmark::State& state) {
    const BenchData& data = benchData();
    for (auto _ : state) {
        // Opened anew in each pass and closed by its destructor at the pass's end, so opening and
        // closing count in the time.
        QFile file(data.path);
        if (!file.open(QIODevice::ReadOnly)) state.SkipWithError("cannot open");
        const QByteArray bytes = file.readAll();
        benchmark::DoNotOptimize(bytes.constData());
        if (bytes.size() != data.bytes.size()) state.SkipWithError("short read");
    }
    state.SetBytesProcessed(state.iterations() * data.bytes.size());
}
BENCHMARK(Baseline_ReadFile)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorvel::bench
