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

QTEST_GUILESS_MAIN(TestFoldedItems)
#include "tst_foldeditems.moc"
