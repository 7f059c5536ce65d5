// SPDX-License-Identifier: GPL-3.0-or-later
// oqx import on arbitrary CSV bytes: a known status; what it writes is an index the
// program accepts, and export then import gives that index back byte for byte.

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "core/IndexItem.h"
#include "oqx/Run.h"

using namespace quorvel;

namespace {

// Aborting is what makes the fuzzer count a broken rule as a crash; a plain return would pass
// unnoticed.
void require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "oqx import rule broken: %s\n", what);
        std::abort();
    }
}

struct Run {
    int status;
    QByteArray out;
};

// Messages sent to err are dropped on return; the result keeps its own copy of out, so it outlives
// both buffers.
Run run(const QStringList& args) {
    QBuffer out, err;
    out.open(QIODevice::WriteOnly);
    err.open(QIODevice::WriteOnly);
    const int status = oqx::runOqx(args, out, err);
    return {status, out.data()};
}

// Truncate matters because the same paths are reused: a shorter input would otherwise keep the
// tail of a longer one. The file closes on return, before a command opens it by path.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "a work file");
    file.write(bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("rows.csv"));
    const QString index = dir.filePath(QStringLiteral("items.oqx"));
    writeFile(csv, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));

    const Run imported = run({QStringLiteral("import"), csv});
    require(imported.status >= 0 && imported.status <= 2, "a known status");
    // Refusing the CSV is a valid outcome, so the remaining rules apply only to status 0.
    if (imported.status != 0) return 0;

    const QByteArray& items = imported.out;
    // With 75-byte items a record takes 77 bytes, so 154 bytes pass as two and 150 fail. This also
    // keeps the slices below in bounds.
    require(!items.isEmpty() && items.size() % (RecordLength + 2) == 0, "whole records");
    for (qsizetype at = 0; at < items.size(); at += RecordLength + 2) {
        const QByteArrayView record = QByteArrayView(items).sliced(at, RecordLength + 2);
        require(record.sliced(RecordLength) == "\r\n" && !record.first(RecordLength).contains('\n'),
                "each item is 75 bytes and CR LF");
    }
    writeFile(index, items);
    require(run({QStringLiteral("check"), index}).status == 0, "the program accepts the index");

    const Run exported = run({QStringLiteral("export"), index});
    require(exported.status == 0, "what import wrote exports");
    // This replaces the fuzzer's CSV; the comparison below needs only the first import's output,
    // still held in items.
    writeFile(csv, exported.out);
    const Run again = run({QStringLiteral("import"), csv});
    require(again.status == 0 && again.out == items, "export then import gives the index back");
    return 0;
}
