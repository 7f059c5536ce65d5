// SPDX-License-Identifier: GPL-3.0-or-later
// Counting the lines of a file that was not read whole: every line end, a last line
// without one, and a count that stops at its limit and says so.

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "files/IndexFileOnDisk.h"

using namespace quorvel;

// Writes given bytes to a temporary file, has countLines count them under a limit, and compares
// the number of lines and the flag for more with the row's values. A separate test checks that a
// path without a file gives a typed failure instead of a count of zero.
class LineCountTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void countsLines_data();
    void countsLines();
    void aMissingFileIsAFailure();
};

void LineCountTest::countsLines_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<qint64>("lines");
    QTest::addColumn<bool>("more");
    // Far above the longest row, 280,000 bytes, so the limit plays no part where it is used.
    const qint64 ample = qint64(1) << 30;
    QTest::newRow("empty") << QByteArray() << ample << qint64(0) << false;
    QTest::newRow("two lines") << QByteArray("a\r\nb\r\n") << ample << qint64(2) << false;
    // One line end and a tail after it make two lines.
    QTest::newRow("a last line without its end")
        << QByteArray("a\r\nb") << ample << qint64(2) << false;
    QTest::newRow("empty lines") << QByteArray("\n\n\n") << ample << qint64(3) << false;
    // Line ends across the 64 KiB chunks, each counted once.
    QTest::newRow("many chunks") << QByteArray("0123456789abc\n").repeated(20000) << ample
                                 << qint64(20000) << false;
    // The limit counts bytes, not lines: these four bytes are the whole file, so nothing is left
    // over. The next row has eight bytes under the same limit, and so two lines and more.
    QTest::newRow("the limit reached at the end")
        << QByteArray("a\nb\n") << qint64(4) << qint64(2) << false;
    QTest::newRow("more after the limit")
        << QByteArray("a\nb\nc\nd\n") << qint64(4) << qint64(2) << true;
}

void LineCountTest::countsLines() {
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, limit);
    QFETCH(qint64, lines);
    QFETCH(bool, more);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.oqx"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();

    const Expected<LineCount> count = countLines(path, limit);

    // Must come before the two comparisons, which reach into a value that is there only on
    // success.
    QVERIFY(count);
    QCOMPARE(count->lines, lines);
    QCOMPARE(count->more, more);
}

void LineCountTest::aMissingFileIsAFailure() {
    QTemporaryDir dir;
    const Expected<LineCount> count = countLines(dir.filePath(QStringLiteral("none.oqx")));
    QVERIFY(!count);
    QCOMPARE(count.error().failure(), Failure::Missing);
}

QTEST_GUILESS_MAIN(LineCountTest)
#include "tst_linecount.moc"
