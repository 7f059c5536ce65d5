// SPDX-License-Identifier: GPL-3.0-or-later
// find over several files and folders: each match as FILE:N:ITEM, as grep names its lines.
// The files are searched on all the processors at once and printed in their order.

#include <QScopeGuard>

#include "core/FieldMatch.h"
#include "files/NativePath.h"
#include "oqx/Output.h"
#include "oqx/commands/Commands.h"
#include "oqx/shelf/InOrder.h"
#include "oqx/shelf/Shelf.h"
#include "oqx/shelf/ShelfLoad.h"

namespace quorvel::oqx {

namespace {

struct FileMatches {
    QByteArray lines;  // FILE:N:ITEM for each match, ready to print
    Outcome problem;   // the file was skipped, and why
    int count = 0;
};

QByteArray nameBytes(const QString& path, ItemText mode) {
    return mode == ItemText::Raw ? encodeNativePath(path) : visibleText(path).toUtf8();
}

FileMatches searchFile(const QString& path, const FieldMatcher& matcher, ItemText mode) {
    FileMatches found;
    // Each worker keeps its store from file to file.
    thread_local std::unique_ptr<LoadedIndex> kept;
    ShelfLoad load = loadShelfFile(path, std::move(kept));
    const auto keep = qScopeGuard([&] { kept = std::move(load.index); });
    if (!load.problem) {
        found.problem = load.problem;
        return found;
    }
    const IndexStore& store = load.index->store;
    const QByteArray name = nameBytes(path, mode) + ':';
    for (int n = 1; n <= store.itemCount(); ++n) {
        const QByteArrayView line = store.lineView(n);
        if (!matcher.matches(line)) continue;
        found.lines += name;
        found.lines += QByteArray::number(n);
        found.lines += ':';
        appendItemLine(found.lines, line, mode);
        ++found.count;
    }
    return found;
}

}  // namespace

int runFindMany(const Arguments& args, QIODevice& out, QIODevice& err) {
    const Shelf shelf = gatherShelf(args.files, args.recursive, err);
    const FieldMatcher matcher(fieldWindow(args.field), args.query);
    const ItemText mode = args.raw ? ItemText::Raw : ItemText::Terminal;
    int matches = 0;
    int skipped = shelf.skipped;
    runInOrder<FileMatches>(
        int(shelf.files.size()), workerThreads(),
        [&](int i) { return searchFile(shelf.files[std::size_t(i)].path, matcher, mode); },
        [&](int i, FileMatches& found) {
            if (!found.problem) {
                writeMessage(err, shelfProblem(shelf.files[std::size_t(i)].path, found.problem,
                                               QStringLiteral("skipped")));
                ++skipped;
                return;
            }
            out.write(found.lines);
            matches += found.count;
        });
    if (matches == 0) writeMessage(err, QStringLiteral("NO matches found!\n"));
    return foundStatus(matches > 0, skipped > 0);
}

}  // namespace quorvel::oqx
