// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ItemSort.h"
#include "oqx/OqxAccepted.h"
#include "oqx/OqxCommands.h"
#include "oqx/OqxOutput.h"

namespace quorvel::oqx {

using namespace Qt::StringLiterals;

namespace {

QString itemsText(int count) {
    return QString::number(count) % (count == 1 ? u" item"_s : u" items"_s);
}

}  // namespace

// The program's Sort: compact, then sort in place; then the index as Write writes it.
int runSort(const Arguments& args, QIODevice& out, QIODevice& err) {
    LoadedIndex index;
    if (const std::optional<int> refused = loadAccepted(args.file, index, err)) return *refused;
    IndexStore& store = index.store;
    if (!index.complete) {
        // The program reads such a file without a word; rewriting it would lose the rest.
        writeMessage(err, index.name % u": not all of the file was read (more than "_s %
                              QString::number(store.capacity()) %
                              u" items, or a last line without a line end); not sorted\n"_s);
        return ExitRejected;
    }
    const int read = store.itemCount();
    store.compact();
    const int dropped = read - store.itemCount();
    if (store.itemCount() == 0) {
        // Write never makes an empty index file; neither does this.
        writeMessage(err, index.name % u": every item is marked for deletion, nothing written\n"_s);
        return ExitRejected;
    }
    sortItems(store, args.field, args.descending ? SortOrder::Descending : SortOrder::Ascending);

    if (args.outputPath.isEmpty()) {
        const Outcome written = writeIndex(out, store);
        if (written) return ExitDone;
        writeMessage(err, u"oqx: cannot write the sorted index: "_s % written.words() % u'\n');
        return ExitFailure;
    }
    if (const Outcome saved = saveIndexFile(args.outputPath, store); !saved) {
        writeMessage(err,
                     u"oqx: cannot write "_s % args.outputPath % u": "_s % saved.words() % u'\n');
        return ExitFailure;
    }
    writeMessage(out, u"Wrote "_s % itemsText(store.itemCount()) % u" to "_s % args.outputPath %
                          u", dropped "_s % QString::number(dropped) % u" marked for deletion\n"_s);
    return ExitDone;
}

}  // namespace quorvel::oqx
