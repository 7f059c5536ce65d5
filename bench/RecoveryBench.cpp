// SPDX-License-Identifier: GPL-3.0-or-later
// What the recovery copy costs the window after a change to 16000 items: the snapshot
// handed to the keeper (the part that runs before the form returns to the main window),
// beside the frame it must stay well inside; and the keeper's save itself, which runs
// beside the event loop.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "BenchData.h"
#include "commands/RecoveryCopy.h"
#include "commands/RecoveryKeeper.h"
#include "core/IndexFile.h"
#include "files/IndexFileOnDisk.h"

namespace quorvel::bench {
namespace {

void loadStore(benchmark::State& state, IndexStore& store) {
    initialiseFullStore(store);
    if (!readIndexFile(benchData().path, store)) state.SkipWithError("cannot read");
}

RecoveryNote noteOf(const IndexStore& store) {
    RecoveryNote note;
    note.originalPath = benchData().path;
    note.savedAt = QDateTime::currentDateTimeUtc();
    note.itemCount = store.itemCount();
    return note;
}

// The window's share: the snapshot of the store, the hand-over, and the wait until the
// copy is in place (not yet synced), as after every change before the form returns.
void Recovery_SnapshotHandedOver(benchmark::State& state) {
    IndexStore store;
    loadStore(state, store);
    QTemporaryDir dir;
    RecoveryKeeper keeper(dir.path() + QStringLiteral("/"));
    for (auto _ : state) {
        const quint64 ticket =
            keeper.keep(QStringLiteral("bench"), indexFileBytes(store), noteOf(store));
        if (!keeper.waitUntilInPlace(ticket, std::chrono::seconds(5)))
            state.SkipWithError("not in place");
    }
    keeper.waitUntilWritten();  // after the timed loop: not counted
}
BENCHMARK(Recovery_SnapshotHandedOver)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The keeper's share, off the window's thread: the copy and its note through the safe save.
void Recovery_SaveBesideTheEventLoop(benchmark::State& state) {
    IndexStore store;
    loadStore(state, store);
    QTemporaryDir dir;
    RecoveryKeeper keeper(dir.path() + QStringLiteral("/"));
    for (auto _ : state) {
        keeper.keep(QStringLiteral("bench"), indexFileBytes(store), noteOf(store));
        keeper.waitUntilWritten();
    }
}
BENCHMARK(Recovery_SaveBesideTheEventLoop)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace quorvel::bench
