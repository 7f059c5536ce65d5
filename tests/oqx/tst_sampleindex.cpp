// SPDX-License-Identifier: GPL-3.0-or-later
// The sample index shipped with the program: the program accepts it, it matches the table
// it is made from, it shows a marked item and accented names, and the README counts it
// right.

#include <QFile>
#include <QTest>

#include "oqx/Index.h"

using namespace quorvel;
using namespace quorvel::oqx;
using namespace Qt::StringLiterals;

// Holds the shipped sample index up against the program's own loader, the table of items and the
// sentences in README.md. The number of items in the loaded index is what the file size, the table
// and the README are measured by, so loading comes first.
class TestSampleIndex : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void programAcceptsTheSample();
};

void TestSampleIndex::programAcceptsTheSample() {
    const QString sample = QStringLiteral(QUORVEL_SOURCE_DIR "/resources/sample/Quorvel.oqx");
    const QString table = QStringLiteral(QUORVEL_SOURCE_DIR "/resources/sample/items.tsv");

    LoadedIndex index;
    const Outcome loaded = loadIndex(sample, index);
    QVERIFY2(loaded, qPrintable(loaded.words()));
    QCOMPARE(int(index.check.outcome), int(CheckOutcome::Accepted));
    const int count = index.store.itemCount();
    // An item takes 77 bytes, a line of 75 and its CR LF, so 10 items make 770; stray bytes after
    // the last item would show here.
    QCOMPARE(QFile(sample).size(), qint64(77) * count);

    QFile tableFile(table);
    QVERIFY(tableFile.open(QIODevice::ReadOnly));
    int tableItems = 0;
    while (!tableFile.atEnd()) {
        const QByteArray line = tableFile.readLine().trimmed();
        if (!line.isEmpty() && !line.startsWith('#')) ++tableItems;
    }
    QVERIFY2(count == tableItems, "Quorvel.oqx is out of date: run resources/sample/make-sample");

    int markedItems = 0;
    bool accented = false;
    for (int n = 1; n <= count; ++n) {
        const QByteArrayView line = index.store.lineView(n);
        if (isMarkedDeleted(line)) ++markedItems;
        // char may be signed: the byte 0xE9 would then be -23 and never above 127, hence the
        // quint8. sliced(1) leaves the first byte of the line out of the search.
        for (char byte : line.sliced(1)) accented = accented || quint8(byte) > 127;
    }
    QCOMPARE(markedItems, 1);
    QVERIFY(accented);

    QFile readme(QStringLiteral(QUORVEL_SOURCE_DIR "/README.md"));
    QVERIFY(readme.open(QIODevice::ReadOnly));
    const QByteArray text = readme.readAll();
    const QByteArray number = QByteArray::number(count);
    // The words around the number are part of the match, so rewording or wrapping this sentence in
    // the README fails the test too.
    QVERIFY2(text.contains(QByteArray("is a sample of " + number + " items")),
             "README miscounts the sample");
    QVERIFY2(text.contains(QByteArray("contains " + number + " items!")),
             "README's oqx check example miscounts");
}

QTEST_GUILESS_MAIN(TestSampleIndex)
#include "tst_sampleindex.moc"
