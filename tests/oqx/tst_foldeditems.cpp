// SPDX-License-Identifier: GPL-3.0-or-later
// The duplicate rule's table: repeats found letter case aside with the number first given,
// other items kept apart, also once the table has grown far past what it expected.

#include <QTest>

#include "oqx/csv/FoldedItems.h"

using namespace quorvel::oqx;

class TestFoldedItems : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void findsRepeatsAsItGrows();
    void manyAtOnceAnswerAsOneAtATime();
};

void TestFoldedItems::findsRepeatsAsItGrows() {
    FoldedItems seen(2);
    const auto itemNamed = [](int n) -> QByteArray {
        return "Soup \xC9t\xE9 " + QByteArray::number(n);
    };
    for (int n = 1; n <= 3000; ++n) QCOMPARE(seen.findOrAdd(itemNamed(n), n), 0);
    for (int n = 1; n <= 3000; ++n) {
        QCOMPARE(seen.findOrAdd(itemNamed(n).toUpper(), 10000 + n), n);
        const QByteArray lower = "soup \xE9t\xE9 " + QByteArray::number(n);
        QCOMPARE(seen.findOrAdd(lower, 10000 + n), n);
    }
    QCOMPARE(seen.findOrAdd("Soup \xC9t\xE9", 1), 0);        // shorter than all before
    QCOMPARE(seen.findOrAdd("Soup \xC9t\xE9 30001", 2), 0);  // longer
    QCOMPARE(seen.findOrAdd("SOUP \xC9T\xC9", 3), 1);
}

void TestFoldedItems::manyAtOnceAnswerAsOneAtATime() {
    // Lines looked up in batches must meet the lines kept earlier in the same batch, keep
    // a number changed by the line before, and hold across a table that grows mid-batch.
    QList<QByteArray> lines;
    for (int n = 0; n < 500; ++n) {
        const int name = n % 7 == 0 ? n - 3 : n % 5 == 0 ? n / 2 : n;  // repeats near and far
        QByteArray line = "Tart " + QByteArray::number(qMax(name, 0));
        if (n % 3 == 0) line = line.toUpper();
        lines.append(line);
    }
    FoldedItems single(2);
    FoldedItems batched(2);
    QList<int> singleAnswers;
    QList<int> batchedAnswers;
    for (int k = 0; k < lines.size(); ++k) {
        int* kept = single.findOrAddNumber(lines[k], k + 1);
        singleAnswers.append(kept ? *kept : 0);
        if (kept) *kept = 1000 + k;  // the next repeat must see this
    }
    batched.findOrAddEach(
        int(lines.size()), [&](int k) { return QByteArrayView(lines[k]); },
        [](int k) { return k + 1; },
        [&](int k, int* kept) {
            batchedAnswers.append(kept ? *kept : 0);
            if (kept) *kept = 1000 + k;
        });
    QCOMPARE(batchedAnswers, singleAnswers);
    QVERIFY(singleAnswers.count(0) < lines.size() * 9 / 10);  // repeats were there to find
}

QTEST_GUILESS_MAIN(TestFoldedItems)
#include "tst_foldeditems.moc"
