// SPDX-License-Identifier: GPL-3.0-or-later
// oqx end to end on an arbitrary index file: every command ends with a known status,
// shown text never carries a control character, and sort writes back exactly the
// unmarked items it read. Input: one byte choosing the command, then the file.

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "OqxFuzzRun.h"
#include "core/IndexItem.h"
#include "oqx/Run.h"

using namespace quorvel;
using namespace quorvel::fuzzing;

namespace {

QList<QByteArray> linesOf(const QByteArray& bytes) {
    QList<QByteArray> lines;
    for (qsizetype at = 0; at + RecordLength + 2 <= bytes.size(); at += RecordLength + 2)
        lines.append(bytes.mid(at, RecordLength));
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir dir;
    if (size == 0) return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    // A name with a control byte, so that messages are exercised too.
    const QString path = dir.filePath(QStringLiteral("in\x1b[2J.oqx"));
    {
        QFile file(path);
        require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the input file");
        file.write(bytes);
    }
    const QString query = QString::fromLatin1(bytes.left(3));
    const QStringList commands[] = {
        {QStringLiteral("check"), path},
        {QStringLiteral("list"), path},
        {QStringLiteral("find"), QStringLiteral("category"),
         query.isEmpty() ? QStringLiteral("*") : query, path},
        {QStringLiteral("sort"), QStringLiteral("source"), path},
    };
    const QStringList& args = commands[data[0] % 4];
    const Run result = run(args);
    require(result.status >= 0 && result.status <= 2, "a known status");
    require(visible(result.err), "errors are visible text");
    if (args.front() != QLatin1String("sort"))
        require(visible(result.out), "output is visible text");

    if (args.front() == QLatin1String("sort") && result.status == 0) {
        QList<QByteArray> before;
        for (const QByteArray& numbered :
             run({QStringLiteral("list"), QStringLiteral("--raw"), path}).out.split('\n'))
            if (numbered.size() == NumberedLineLength && !isMarkedDeleted(numbered.mid(6)))
                before.append(numbered.mid(6));
        QList<QByteArray> after = linesOf(result.out);
        require(result.out.size() == after.size() * (RecordLength + 2), "whole records");
        std::sort(before.begin(), before.end());
        std::sort(after.begin(), after.end());
        require(before == after, "sort keeps every unmarked item");
    }
    return 0;
}
