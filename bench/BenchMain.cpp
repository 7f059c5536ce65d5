// SPDX-License-Identifier: GPL-3.0-or-later
// The benchmarks' entry: first the store's memory for 16000 items, then Google Benchmark.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <memory>

#include "BenchData.h"
#include "core/IndexFile.h"
#include "files/IndexFileOnDisk.h"

namespace {

using namespace quorvel;

// Bytes the heap hands out, mmapped blocks (where large tables go) included.
std::size_t heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

void printStoreMemory() {
    const std::size_t before = heapInUse();
    auto store = std::make_unique<IndexStore>();
    bench::initialiseFullStore(*store);
    const std::size_t initialised = heapInUse();
    if (!readIndexFile(bench::benchData().path, *store)) std::fprintf(stderr, "cannot read\n");
    const std::size_t loaded = heapInUse();
    const double mib = 1024.0 * 1024.0;
    std::printf(
        "store memory, capacity %d: %zu bytes (%.2f MiB) on the heap after initialise; "
        "%zu bytes (%.2f MiB) with %d items loaded; goal <= 2 MiB: %s\n",
        store->capacity(), initialised - before, double(initialised - before) / mib,
        loaded - before, double(loaded - before) / mib, store->itemCount(),
        loaded - before <= 2 * 1024 * 1024 ? "met" : "MISSED");
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::benchData();  // the generated index and its file, made before measuring memory
    printStoreMemory();
    std::fflush(stdout);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
