// SPDX-License-Identifier: GPL-3.0-or-later
// merge: one index of the items of all the files, in their order, each item once (letter
// case aside, as Input tells a repeat), without the items marked for deletion.

#include <vector>

#include "core/IndexFile.h"
#include "files/FileIdentity.h"
#include "files/IndexFileOnDisk.h"
#include "oqx/Output.h"
#include "oqx/commands/Commands.h"
#include "oqx/commands/SaveOutput.h"
#include "oqx/csv/FoldedItems.h"
#include "oqx/shelf/EachFile.h"
#include "oqx/shelf/Shelf.h"
#include "oqx/shelf/ShelfLoad.h"

namespace quorvel::oqx {

namespace {

QString count(qint64 n, const QString& one, const QString& many) {
    return QString::number(n) % u' ' % (n == 1 ? one : many);
}

// Each unmarked item of a merged file is either taken or a repeat, so the three figures add up to
// the file's itemCount().
struct FileFigures {
    int taken = 0;
    int repeats = 0;
    int marked = 0;
};

QString figuresLine(const QString& name, const FileFigures& figures) {
    return name % QStringLiteral(": ") %
           count(figures.taken, QStringLiteral("item"), QStringLiteral("items")) %
           QStringLiteral(" taken, ") %
           count(figures.repeats, QStringLiteral("repeat"), QStringLiteral("repeats")) %
           QStringLiteral(" and ") % QString::number(figures.marked) %
           QStringLiteral(" marked for deletion dropped\n");
}

// True when out names one of the files: writing it would lose what is being read.
bool isAnInput(const QString& out, const Shelf& shelf) {
    // Files are compared by device and inode, so an input is recognised under another path or a
    // hard link too. Without a key there is nothing to compare, and out counts as no input.
    const std::optional<FileKey> key = fileKeyOf(out);
    if (!key) return false;
    for (const ShelfFile& file : shelf.files) {
        if (FileKey{file.device, file.inode} == *key) return true;
    }
    return false;
}

}  // namespace

int runMerge(const Arguments& args, QIODevice& out, QIODevice& err) {
    const Shelf shelf = gatherShelf(args.files, args.recursive, err);
    const QString outName = visibleText(args.outputPath);
    // Unlike find and duplicates, which go on without a skipped file, merge stops before it loads
    // any index, or the result would lack that file's items.
    if (shelf.skipped > 0) {
        writeMessage(err, QStringLiteral("oqx: not every file could be read; nothing written\n"));
        return ExitFailure;
    }
    if (isAnInput(args.outputPath, shelf)) {
        writeMessage(err,
                     fileMessage(args.outputPath,
                                 QStringLiteral("one of the files to merge; nothing written")));
        return ExitFailure;
    }

    LoadedIndex merged;
    merged.store.initialise(AmpleFreeMemory);
    IndexStore& result = merged.store;
    // One table serves all the files, so a repeat is found across files as well as within one.
    FoldedItems seen(shelfItemEstimate(shelf));
    // Counts on past the capacity, so that the message below can give the full number.
    qint64 distinct = 0;
    int refused = 0;
    QString report;
    std::vector<FileFigures> figures(shelf.files.size());
    std::vector<int> unmarked;  // the numbers of one file's unmarked items
    forEachShelfFile(shelf, [&](int i, const ShelfLoad& load) {
        const QString& path = shelf.files[std::size_t(i)].path;
        // The index is looked into only when the load succeeded; a file read only in part is then
        // refused as well.
        const Outcome problem = load.problem ? partlyRead(*load.index) : load.problem;
        if (!problem) {
            writeMessage(err, shelfProblem(path, problem, QStringLiteral("not merged")));
            // The callback only returns, so later files are still looked at and their problems
            // told in the same run.
            ++refused;
            return;
        }
        const IndexStore& store = load.index->store;
        FileFigures& file = figures[std::size_t(i)];
        unmarked.clear();
        for (int n = 1; n <= store.itemCount(); ++n) {
            // Marked items never enter seen, so a marked item does not make a later unmarked copy
            // a repeat: that copy is taken.
            if (isMarkedDeleted(store.lineView(n)))
                ++file.marked;
            else
                unmarked.push_back(n);
        }
        // The value 1 only records that an item was seen; earlier is null for a first copy. With
        // unmarked items A, B and a, in that order, A and B are taken and a is a repeat.
        seen.findOrAddEach(
            int(unmarked.size()), [&](int k) { return store.lineView(unmarked[std::size_t(k)]); },
            [](int) { return 1; },
            [&](int k, const int* earlier) {
                if (earlier) {
                    ++file.repeats;
                } else {
                    ++file.taken;
                    // An item over the capacity is counted but not stored; the check after the
                    // loop keeps such an incomplete result from being written.
                    if (++distinct <= result.capacity())
                        result.takeLine(store.lineView(unmarked[std::size_t(k)]));
                }
            });
        report += figuresLine(visibleText(path), file);
    });
    if (refused > 0) {
        writeMessage(err, QStringLiteral("oqx: nothing written\n"));
        return ExitRejected;
    }
    // Held back until no file is refused, yet printed before the checks on the number of items, so
    // the figures show even when those stop the merge.
    writeMessage(out, report);
    if (distinct > result.capacity()) {
        writeMessage(err, QStringLiteral("oqx: the merged index would hold ") %
                              QString::number(distinct) % QStringLiteral(" items, more than ") %
                              QString::number(result.capacity()) %
                              QStringLiteral("; nothing written\n"));
        return ExitRejected;
    }
    // Reached when the files hold no items or only marked ones.
    if (distinct == 0) {
        writeMessage(err, QStringLiteral("oqx: no item is left to merge; nothing written\n"));
        return ExitRejected;
    }
    if (const std::optional<int> failed = saveOutput(args.outputPath, result, err)) return *failed;
    FileFigures total;
    // The taken figures are not summed, because their total is already in distinct.
    for (const FileFigures& file : figures) {
        total.repeats += file.repeats;
        total.marked += file.marked;
    }
    writeMessage(out,
                 QStringLiteral("Wrote ") %
                     count(distinct, QStringLiteral("item"), QStringLiteral("items")) %
                     QStringLiteral(" to ") % outName % QStringLiteral(", dropped ") %
                     count(total.repeats, QStringLiteral("repeat"), QStringLiteral("repeats")) %
                     QStringLiteral(" and ") % QString::number(total.marked) %
                     QStringLiteral(" marked for deletion\n"));
    return ExitDone;
}

}  // namespace quorvel::oqx
