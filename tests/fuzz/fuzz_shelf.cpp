// SPDX-License-Identifier: GPL-3.0-or-later
// oqx merge and rename on arbitrary files: merge writes exactly the unmarked items of all
// the files, each once letter case aside, in order, or nothing; rename changes exactly
// the field of the items whose field was OLD and nothing else, and --in-place writes the
// same bytes as -o with the old file kept as its backup. Input: one byte choosing OLD,
// then up to three files separated by the byte 0xFF 0x00.

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>

#include "OqxFuzzRun.h"
#include "core/CaseFold.h"
#include "core/IndexItem.h"
#include "core/Windows1252.h"
#include "oqx/Run.h"

using namespace quorvel;
using namespace quorvel::fuzzing;

namespace {

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "a fixture file");
    file.write(bytes);
}

// The items of an accepted, wholly read file, from the tool's own check and list; nothing
// when the file is not such a file.
std::optional<QList<QByteArray>> itemsOf(const QString& path, const QByteArray& bytes) {
    if (bytes.isEmpty()) return QList<QByteArray>{};
    const Run check = run({QStringLiteral("check"), path});
    if (check.status != 0) return std::nullopt;
    QList<QByteArray> items;
    for (const QByteArray& numbered :
         run({QStringLiteral("list"), QStringLiteral("--raw"), path}).out.split('\n'))
        if (!numbered.isEmpty()) items.append(numbered.mid(6));
    // Read whole: every byte of the file is in the items (75 bytes, CR LF or LF).
    qsizetype lineEnds = bytes.count('\n');
    if (!bytes.endsWith('\n') || lineEnds != items.size()) return std::nullopt;
    return items;
}

QList<QByteArray> recordsOf(const QByteArray& bytes) {
    QList<QByteArray> lines;
    for (qsizetype at = 0; at + RecordLength + 2 <= bytes.size(); at += RecordLength + 2)
        lines.append(bytes.mid(at, RecordLength));
    return lines;
}

QByteArray trimmedField(QByteArrayView line, FieldWindow window) {
    QByteArray text = windowText(line, window).toByteArray();
    while (text.endsWith(' ')) text.chop(1);
    return foldLower(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir dir;
    if (size == 0) return 0;
    QDir(dir.path()).removeRecursively();
    QDir().mkpath(dir.path());
    const QByteArray all(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const QList<QByteArray> files = all.split('\xFF').mid(0, 3);

    QStringList paths;
    std::vector<std::optional<QList<QByteArray>>> inputs;
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString path = dir.filePath(QStringLiteral("in%1.oqx").arg(i));
        write(path, files.at(i));
        paths.append(path);
        inputs.push_back(itemsOf(path, files.at(i)));
    }

    // merge
    const QString merged = dir.filePath(QStringLiteral("merged.oqx"));
    const Run merge = run(QStringList{QStringLiteral("merge")} + paths +
                          QStringList{QStringLiteral("-o"), merged});
    require(visible(merge.out) && visible(merge.err), "merge's texts are visible");
    const bool allRead = std::all_of(inputs.begin(), inputs.end(),
                                     [](const auto& items) { return items.has_value(); });
    QList<QByteArray> expected;
    std::set<QByteArray> seen;
    if (allRead)
        for (const auto& items : inputs)
            for (const QByteArray& line : *items)
                if (!isMarkedDeleted(line) && seen.insert(foldLower(line)).second)
                    expected.append(line);
    const bool written = QFile::exists(merged);
    require(written == (merge.status == 0), "merge writes exactly when it says it did");
    require(merge.status == (allRead && !expected.isEmpty() ? 0 : 1),
            "merge refuses exactly the files that are wrong");
    if (written) require(recordsOf(readAll(merged)) == expected, "merge keeps each item once");

    // rename, on the merged index or else the first file
    const QString source = written ? merged : paths.front();
    const std::optional<QList<QByteArray>> items =
        written ? std::optional(expected) : inputs.front();
    const FieldWindow window = fieldWindow(FieldKind::Category);
    QByteArray old = "Soups";
    if (items && !items->isEmpty())
        old = windowText(items->at(data[0] % items->size()), window).toByteArray();
    const QString oldText = fromWindows1252(old);
    const QString newText = QStringLiteral("Broths %1").arg(data[0]);
    const QString renamed = dir.filePath(QStringLiteral("renamed.oqx"));
    const Run rename =
        run({QStringLiteral("rename"), QStringLiteral("category"), QStringLiteral("-o"), renamed,
             QStringLiteral("--"), oldText, newText, source});
    require(visible(rename.out) && visible(rename.err), "rename's texts are visible");
    require(rename.status >= 0 && rename.status <= 2, "rename ends with a known status");
    if (rename.status != 0) {
        require(!QFile::exists(renamed), "a refused rename writes nothing");
        return 0;
    }
    require(items.has_value(), "rename takes only a file read whole");
    const QList<QByteArray> after = recordsOf(readAll(renamed));
    require(after.size() == items->size(), "rename keeps every item");
    const QByteArray oldKey = trimmedField(old, {0, window.length});
    QByteArray field = newText.toLatin1();
    field.resize(window.length, ' ');
    int changed = 0;
    for (qsizetype i = 0; i < after.size(); ++i) {
        QByteArray want = items->at(i);
        if (trimmedField(want, window) == oldKey) {
            want.replace(window.offset, window.length, field);
            ++changed;
        }
        require(after.at(i) == want, "rename changes the field of OLD's items only");
    }
    require(changed > 0, "a rename that writes has renamed something");

    // The same in place: the same bytes, and the old file as its backup.
    const QString copy = dir.filePath(QStringLiteral("copy.oqx"));
    const QByteArray before = readAll(source);
    write(copy, before);
    const Run inPlace =
        run({QStringLiteral("rename"), QStringLiteral("category"), QStringLiteral("--in-place"),
             QStringLiteral("--"), oldText, newText, copy});
    require(inPlace.status == 0, "in place as to OUT");
    require(readAll(copy) == readAll(renamed), "in place writes what -o writes");
    require(readAll(dir.filePath(QStringLiteral("copy.bak"))) == before,
            "the backup is the old file");
    return 0;
}
