// SPDX-License-Identifier: GPL-3.0-or-later
// duplicates: the items that are the same recipe from the same source, across all the
// files given, in groups of FILE:N:ITEM lines, a blank line between groups.

#include <QScopeGuard>
#include <vector>

#include "files/NativePath.h"
#include "oqx/Output.h"
#include "oqx/commands/Commands.h"
#include "oqx/csv/FoldedItems.h"
#include "oqx/shelf/DuplicateKey.h"
#include "oqx/shelf/InOrder.h"
#include "oqx/shelf/Shelf.h"
#include "oqx/shelf/ShelfLoad.h"

namespace quorvel::oqx {

namespace {

// Every unmarked item of every file, in order: where it is, its bytes, and the next item
// of its group.
struct Items {
    std::vector<char> lines;  // RecordLength bytes each
    std::vector<quint32> file;
    std::vector<quint32> number;
    std::vector<qint32> nextInGroup;  // -1: the last
    std::vector<qint32> lastInGroup;  // for the first item of a group: its last one
};

constexpr qint32 None = -1;

}  // namespace

int runDuplicates(const Arguments& args, QIODevice& out, QIODevice& err) {
    const Shelf shelf = gatherShelf(args.files, args.recursive, err);
    const ItemText mode = args.raw ? ItemText::Raw : ItemText::Terminal;
    Items items;
    FoldedItems keys(CapacityCeiling);
    QByteArray key;
    int skipped = shelf.skipped;
    IndexPool pool;
    runInOrder<ShelfLoad>(
        int(shelf.files.size()), workerThreads(),
        [&](int i) { return loadShelfFile(shelf.files[std::size_t(i)].path, pool.take()); },
        [&](int i, ShelfLoad& load) {
            const auto done = qScopeGuard([&] { pool.giveBack(std::move(load.index)); });
            if (!load.problem) {
                writeMessage(err, shelfProblem(shelf.files[std::size_t(i)].path, load.problem,
                                               QStringLiteral("skipped")));
                ++skipped;
                return;
            }
            const IndexStore& store = load.index->store;
            for (int n = 1; n <= store.itemCount(); ++n) {
                const QByteArrayView line = store.lineView(n);
                if (isMarkedDeleted(line)) continue;
                const qint32 at = qint32(items.file.size());
                items.lines.insert(items.lines.end(), line.begin(), line.end());
                items.file.push_back(quint32(i));
                items.number.push_back(quint32(n));
                items.nextInGroup.push_back(None);
                items.lastInGroup.push_back(at);
                duplicateKey(line, key);
                const int first = keys.findOrAdd(key, at + 1) - 1;
                if (first == None) continue;
                items.nextInGroup[std::size_t(items.lastInGroup[std::size_t(first)])] = at;
                items.lastInGroup[std::size_t(first)] = at;
            }
        });

    std::vector<QByteArray> names;
    names.reserve(shelf.files.size());
    for (const ShelfFile& file : shelf.files)
        names.push_back((mode == ItemText::Raw ? encodeNativePath(file.path)
                                               : visibleText(file.path).toUtf8()) +
                        ':');
    std::vector<bool> shown(items.file.size(), false);
    int groups = 0;
    qint64 grouped = 0;
    QByteArray text;
    for (std::size_t first = 0; first < items.file.size(); ++first) {
        if (shown[first] || items.nextInGroup[first] == None) continue;
        if (groups++ > 0) text += '\n';
        for (qint32 at = qint32(first); at != None; at = items.nextInGroup[std::size_t(at)]) {
            const std::size_t i = std::size_t(at);
            shown[i] = true;
            text += names[items.file[i]];
            text += QByteArray::number(items.number[i]);
            text += ':';
            appendItemLine(
                text, QByteArrayView(items.lines.data() + i * RecordLength, RecordLength), mode);
            ++grouped;
        }
        if (text.size() > 256 * 1024) {
            out.write(text);
            text.resize(0);
        }
    }
    out.write(text);
    if (groups == 0)
        writeMessage(err, QStringLiteral("No duplicates found\n"));
    else
        writeMessage(
            err, QString::number(grouped) % QStringLiteral(" items in ") % QString::number(groups) %
                     (groups == 1 ? QStringLiteral(" group\n") : QStringLiteral(" groups\n")));
    return foundStatus(groups > 0, skipped > 0);
}

}  // namespace quorvel::oqx
