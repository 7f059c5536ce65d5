// SPDX-License-Identifier: GPL-3.0-or-later
// Sort as the program does (compact, then the in-place quicksort), beside std::sort of the
// same records by the same key. The unsorted items are put back with the clock stopped.

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <algorithm>
#include <cstring>

#include "BenchData.h"
#include "core/IndexFile.h"
#include "core/ItemSort.h"

namespace quorvel::bench {
namespace {

// Times the program's compact and sort against std::sort, once for each field listed here; the
// benchmark argument, 0 to 2, is the index into this list. Both sides begin every round with
// unsorted items, since a round leaves its data sorted.
constexpr FieldKind SortFields[] = {FieldKind::Recipe, FieldKind::Category, FieldKind::Source};

void Sort(benchmark::State& state) {
    const FieldKind field = SortFields[state.range(0)];
    const BenchData& data = benchData();
    IndexStore store;
    initialiseFullStore(store);
    for (auto _ : state) {
        state.PauseTiming();
        QBuffer file;
        file.setData(data.bytes);
        file.open(QIODevice::ReadOnly);
        readIndex(file, store);
        state.ResumeTiming();
        store.compact();
        sortItems(store, field, SortOrder::Ascending);
        // Makes the compiler treat the sorted memory as read, so the work is not optimised away.
        benchmark::ClobberMemory();
    }
    state.SetLabel(fieldLabel(field).toStdString() + ", " + std::to_string(store.itemCount()) +
                   " items kept");
}
BENCHMARK(Sort)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void Baseline_StdSort(benchmark::State& state) {
    const FieldKind field = SortFields[state.range(0)];
    // The comparison runs from the key's first byte to the end of the record, so the columns after
    // the field settle ties. memcmp compares unsigned bytes, which puts accented letters after
    // plain ones.
    const std::size_t offset = std::size_t(sortKeyOffset(field));
    std::vector<Record> kept;
    for (const Record& record : benchData().records) {
        // Marked records are dropped beforehand, outside the timing, whereas Sort pays for
        // compact() inside it.
        if (record[0] != DeletedMark) kept.push_back(record);
    }
    std::vector<Record> records;
    for (auto _ : state) {
        state.PauseTiming();
        records = kept;
        state.ResumeTiming();
        std::sort(records.begin(), records.end(), [offset](const Record& a, const Record& b) {
            return std::memcmp(a.data() + offset, b.data() + offset, 75 - offset) < 0;
        });
        benchmark::ClobberMemory();
    }
    state.SetLabel(fieldLabel(field).toStdString() + ", " + std::to_string(records.size()) +
                   " items");
}
BENCHMARK(Baseline_StdSort)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorvel::bench
