// SPDX-License-Identifier: GPL-3.0-or-later
// The field match rule over 16000 items, beside a plain memmem over the same windows.

#include <benchmark/benchmark.h>

#include <cstring>

#include "BenchData.h"
#include "core/FieldMatch.h"
#include "core/IndexFile.h"
#include "files/IndexFileOnDisk.h"

namespace quorvel::bench {
namespace {

struct FindCase {
    FieldKind field;
    const char* query;  // in the items' own case, so that memmem finds what the rule finds
};

constexpr FindCase FindCases[] = {
    {FieldKind::Recipe, "pie"},             // a few matches per hundred
    {FieldKind::Category, "Soups"},         // one in twenty
    {FieldKind::Source, "Kettle & Quill"},  // long query, one in sixteen
};

void setLabel(benchmark::State& state, const FindCase& find, int matches) {
    state.SetLabel(fieldLabel(find.field).toStdString() + " \"" + find.query + "\", " +
                   std::to_string(matches) + " matches");
}

void Find(benchmark::State& state) {
    const FindCase& find = FindCases[state.range(0)];
    IndexStore store;
    initialiseFullStore(store);
    if (!readIndexFile(benchData().path, store)) state.SkipWithError("cannot read");
    int matches = 0;
    for (auto _ : state) {
        const FieldMatcher matcher(fieldWindow(find.field), find.query);
        matches = 0;
        for (int n = 1; n <= store.itemCount(); ++n) matches += matcher.matches(store.lineView(n));
        benchmark::DoNotOptimize(matches);
    }
    setLabel(state, find, matches);
}
BENCHMARK(Find)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void Baseline_Memmem(benchmark::State& state) {
    const FindCase& find = FindCases[state.range(0)];
    const BenchData& data = benchData();
    const FieldWindow window = fieldWindow(find.field);
    const std::size_t queryLength = std::strlen(find.query);
    int matches = 0;
    for (auto _ : state) {
        matches = 0;
        for (const Record& record : data.records) {
            matches += memmem(record.data() + window.offset, std::size_t(window.length), find.query,
                              queryLength) != nullptr;
        }
        benchmark::DoNotOptimize(matches);
    }
    setLabel(state, find, matches);
}
BENCHMARK(Baseline_Memmem)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorvel::bench
