// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ItemSort.h"
#include "files/IndexFileOnDisk.h"
#include "oqx/Accepted.h"
#include "oqx/Output.h"
#include "oqx/commands/Commands.h"
#include "oqx/commands/SaveOutput.h"

namespace quorvel::oqx {

namespace {

QString itemsText(int count) {
    return QString::number(count) %
           (count == 1 ? QStringLiteral(" item") : QStringLiteral(" items"));
}

}  // namespace

// The program's Sort: compact, then sort in place; then the index as Write writes it.
int runSort(const Arguments& args, QIODevice& out, QIODevice& err) {
    // Taken before the items: sorted onto itself, the file must still be so at the end.
    const FileIdentity asRead = args.file == u"-" ? FileIdentity() : FileIdentity::of(args.file);
    LoadedIndex index;
    if (const std::optional<int> refused = loadAccepted(args.file, index, err)) return *refused;
    IndexStore& store = index.store;
    if (const Outcome partly = partlyRead(index); !partly) {
        writeMessage(err, fileMessage(args.file, partly.words() % QStringLiteral("; not sorted")));
        return ExitRejected;
    }
    const int read = store.itemCount();
    store.compact();
    const int dropped = read - store.itemCount();
    if (store.itemCount() == 0) {
        // Write never makes an empty index file; neither does this.
        writeMessage(
            err, fileMessage(args.file,
                             QStringLiteral("every item is marked for deletion, nothing written")));
        return ExitRejected;
    }
    sortItems(store, args.field, args.descending ? SortOrder::Descending : SortOrder::Ascending);

    if (args.outputPath.isEmpty()) {
        const Outcome written = writeIndex(out, store);
        if (written) return ExitDone;
        writeMessage(
            err, QStringLiteral("oqx: cannot write the sorted index: ") % written.words() % u'\n');
        return ExitFailure;
    }
    const bool ontoItself = args.file != u"-" && sameFile(args.outputPath, args.file);
    if (const std::optional<int> failed =
            saveOutput(args.outputPath, store, err, ontoItself ? &asRead : nullptr))
        return *failed;
    writeMessage(out, QStringLiteral("Wrote ") % itemsText(store.itemCount()) %
                          QStringLiteral(" to ") % args.outputPath % QStringLiteral(", dropped ") %
                          QString::number(dropped) % QStringLiteral(" marked for deletion\n"));
    return ExitDone;
}

}  // namespace quorvel::oqx
