// SPDX-License-Identifier: GPL-3.0-or-later
// duplicates: the items that are the same recipe from the same source, across all the
// files given, in groups of FILE:N:ITEM lines, a blank line between groups.

#include <vector>

#include "files/NativePath.h"
#include "oqx/Output.h"
#include "oqx/commands/Commands.h"
#include "oqx/csv/FoldedItems.h"
#include "oqx/shelf/DuplicateKey.h"
#include "oqx/shelf/EachFile.h"
#include "oqx/shelf/Shelf.h"
#include "oqx/shelf/ShelfLoad.h"

namespace quorvel::oqx {

namespace {

// An unmarked item: where it is, its bytes, and the first item of its group.
struct Item {
    char line[RecordLength];
    quint32 file;
    quint32 number;
    qint32 group;  // the index of its group's first item (its own when it is the first)
};

// The items of every group of two or more, as indexes: groups in the order of their first
// items, each group's items in file order. A counting sort, so every pass over the items
// reads them in order and what is looked up at random is four bytes an item; a list linked
// through the items would make each item wait for the one before it to come from memory.
struct GroupOrder {
    std::vector<qint32> order;
    int groups = 0;
};

GroupOrder groupOrder(const std::vector<Item>& items) {
    std::vector<qint32> start(items.size(), 0);  // for a group's first item: its size, then
                                                 // where its next item goes; -1 alone
    for (const Item& item : items) ++start[std::size_t(item.group)];
    GroupOrder result;
    qint32 taken = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].group != qint32(i)) continue;
        const qint32 size = start[i];
        start[i] = size >= 2 ? taken : -1;
        if (size < 2) continue;
        taken += size;
        ++result.groups;
    }
    result.order.resize(std::size_t(taken));
    for (std::size_t i = 0; i < items.size(); ++i) {
        qint32& next = start[std::size_t(items[i].group)];
        if (next >= 0) result.order[std::size_t(next++)] = qint32(i);
    }
    return result;
}

}  // namespace

int runDuplicates(const Arguments& args, QIODevice& out, QIODevice& err) {
    const Shelf shelf = gatherShelf(args.files, args.recursive, err);
    const ItemText mode = args.raw ? ItemText::Raw : ItemText::Terminal;
    // Room for every item from the start: the tables never grow and copy themselves, so
    // time and memory go with the number of items. The key table keeps each group's first
    // item.
    const qint64 expected = shelfItemEstimate(shelf);
    std::vector<Item> items;
    items.reserve(std::size_t(expected));
    FoldedItems keys(expected);
    QByteArray key;
    std::vector<int> unmarked;  // the numbers of one file's unmarked items
    int skipped = shelf.skipped;
    forEachShelfFile(shelf, [&](int i, const ShelfLoad& load) {
        if (!load.problem) {
            writeMessage(err, shelfProblem(shelf.files[std::size_t(i)].path, load.problem,
                                           QStringLiteral("skipped")));
            ++skipped;
            return;
        }
        const IndexStore& store = load.index->store;
        unmarked.clear();
        for (int n = 1; n <= store.itemCount(); ++n) {
            if (!isMarkedDeleted(store.lineView(n))) unmarked.push_back(n);
        }
        keys.findOrAddEach(
            int(unmarked.size()),
            [&](int k) {
                duplicateKey(store.lineView(unmarked[std::size_t(k)]), key);
                return QByteArrayView(key);
            },
            [&](int) { return int(items.size()) + 1; },
            [&](int k, const int* first) {
                const int n = unmarked[std::size_t(k)];
                const qint32 at = qint32(items.size());
                Item& item = items.emplace_back();
                std::copy_n(store.lineView(n).data(), RecordLength, item.line);
                item.file = quint32(i);
                item.number = quint32(n);
                item.group = first ? *first - 1 : at;
            });
    });

    std::vector<QByteArray> names;
    names.reserve(shelf.files.size());
    for (const ShelfFile& file : shelf.files)
        names.push_back((mode == ItemText::Raw ? encodeNativePath(file.path)
                                               : visibleText(file.path).toUtf8()) +
                        ':');
    const GroupOrder grouped = groupOrder(items);
    QByteArray text;
    constexpr std::size_t Ahead = 16;  // items asked of memory before they are printed
    for (std::size_t k = 0; k < grouped.order.size(); ++k) {
        if (k + Ahead < grouped.order.size())
            __builtin_prefetch(&items[std::size_t(grouped.order[k + Ahead])]);
        const Item& item = items[std::size_t(grouped.order[k])];
        if (k > 0 && item.group != items[std::size_t(grouped.order[k - 1])].group) text += '\n';
        text += names[item.file];
        text += QByteArray::number(item.number);
        text += ':';
        appendItemLine(text, QByteArrayView(item.line, RecordLength), mode);
        if (text.size() > 256 * 1024) {
            out.write(text);
            text.resize(0);
        }
    }
    out.write(text);
    const int groups = grouped.groups;
    if (groups == 0)
        writeMessage(err, QStringLiteral("No duplicates found\n"));
    else
        writeMessage(err,
                     QString::number(grouped.order.size()) % QStringLiteral(" items in ") %
                         QString::number(groups) %
                         (groups == 1 ? QStringLiteral(" group\n") : QStringLiteral(" groups\n")));
    return foundStatus(groups > 0, skipped > 0);
}

}  // namespace quorvel::oqx
