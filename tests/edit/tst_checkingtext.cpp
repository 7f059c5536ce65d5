// SPDX-License-Identifier: GPL-3.0-or-later
// "Checking ... File #n", counted up in place item by item: every number in a walk, the
// carries from 9 and 99 included, and after a jump.

#include <QTest>

#include "edit/CheckingText.h"

using namespace quorvel;

class CheckingTextTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void showsEachNumber_data();
    void showsEachNumber();
};

namespace {

QList<int> upFrom(int first, int last) {
    QList<int> numbers;
    for (int n = first; n <= last; ++n) numbers << n;
    return numbers;
}

}  // namespace

void CheckingTextTest::showsEachNumber_data() {
    QTest::addColumn<QList<int>>("numbers");  // the items in the order they are checked
    QTest::newRow("1 to 120") << upFrom(1, 120);
    QTest::newRow("from 0") << upFrom(0, 11);
    QTest::newRow("a jump, then on past 1000") << QList<int>{3} + upFrom(995, 1011);
    QTest::newRow("a jump back to fewer digits") << QList<int>{1000, 1001, 8, 9, 10, 11};
    QTest::newRow("the same item twice") << QList<int>{9, 9, 10, 10, 11};
    QTest::newRow("up to the largest index") << upFrom(15990, 16000);
    QTest::newRow("past nine digits") << QList<int>{999999998, 999999999, 1000000000, 1000000001};
}

void CheckingTextTest::showsEachNumber() {
    QFETCH(QList<int>, numbers);
    CheckingText checking;
    for (int n : numbers)
        QCOMPARE(checking.forItem(n), QStringLiteral("Checking ... File #") + QString::number(n));
}

QTEST_GUILESS_MAIN(CheckingTextTest)
#include "tst_checkingtext.moc"
