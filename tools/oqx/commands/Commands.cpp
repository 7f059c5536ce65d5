// SPDX-License-Identifier: GPL-3.0-or-later
#include "oqx/commands/Commands.h"

#include "core/FieldMatch.h"
#include "oqx/Accepted.h"
#include "oqx/Output.h"
#include "oqx/shelf/Shelf.h"

namespace quorvel::oqx {

namespace {

ItemText itemText(const Arguments& args) {
    return args.raw ? ItemText::Raw : ItemText::Terminal;
}

}  // namespace

// The status tells how far the check got: 2 when the file could not be loaded, 0 when the index is
// accepted, 1 for every other outcome.
int runCheck(const Arguments& args, QIODevice& out, QIODevice& err) {
    LoadedIndex index;
    if (const Outcome loaded = loadIndex(args.file, index); !loaded) {
        writeMessage(err, fileMessage(args.file, loaded.words()));
        return ExitFailure;
    }
    // The program's own message is what check reports; why a file is refused goes with
    // the other messages about files.
    writeMessage(out, programMessage(index));
    if (index.check.outcome == CheckOutcome::Accepted) return ExitDone;
    // Only a corrupted file gets a second message, on err; another outcome that is not Accepted
    // ends with the program's message alone, still with status 1.
    if (index.check.outcome == CheckOutcome::Corrupted)
        writeMessage(err, fileMessage(args.file, refusal(index).words()));
    return ExitRejected;
}

int runList(const Arguments& args, QIODevice& out, QIODevice& err) {
    LoadedIndex index;
    // A value here is the exit status for a refused file; without one the listing goes on with the
    // loaded index.
    if (const std::optional<int> refused = loadAccepted(args.file, index, err)) return *refused;
    const IndexStore& store = index.store;
    for (int n = 1; n <= store.itemCount(); ++n)
        writeItemLine(out, numberedLine(n, store.lineView(n)), itemText(args));
    return ExitDone;
}

int runFind(const Arguments& args, QIODevice& out, QIODevice& err) {
    // One file is searched as before: its numbered lines, its own statuses.
    if (args.files.size() > 1 || (args.recursive && isFolder(args.file)))
        return runFindMany(args, out, err);
    LoadedIndex index;
    if (const std::optional<int> refused = loadAccepted(args.file, index, err)) return *refused;
    const IndexStore& store = index.store;
    const FieldMatcher matcher(fieldWindow(args.field), args.query);
    int matches = 0;
    for (int n = 1; n <= store.itemCount(); ++n) {
        if (!matcher.matches(store.lineView(n))) continue;
        // n is the item's place in the index, not a count of matches: hits at items 3 and 7 keep
        // the numbers 3 and 7, as in list.
        writeItemLine(out, numberedLine(n, store.lineView(n)), itemText(args));
        ++matches;
    }
    if (matches > 0) return ExitDone;
    // Told on err, so out stays empty when nothing matched.
    writeMessage(err, QStringLiteral("NO matches found!\n"));
    return ExitRejected;
}

}  // namespace quorvel::oqx
