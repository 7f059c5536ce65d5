// SPDX-License-Identifier: GPL-3.0-or-later
// Sort: the order popup, compaction of the marked items, and the sort in byte order.

#include <QTest>

#include "CommandFixture.h"
#include "StoreHelpers.h"
#include "edit/SortCommand.h"

using namespace quorvel;
using namespace quorvel::testing;

// Runs sortCommand against a small in-memory store with scripted popup answers, then checks the
// item order, the session's modified flag and, in two of the three tests, the exact transcript of
// recorded effects. Each data function supplies rows to the test of the same name. A test fills
// the store, marks items where needed, clears the flag, queues one popup answer and only then
// calls the command.
Q_DECLARE_METATYPE(FieldKind)

class SortCommandTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sortsInByteOrder_data();
    void sortsInByteOrder();
    void marksLeaveTheStore_data();
    void marksLeaveTheStore();
    void noOrderChangesNothing_data();
    void noOrderChangesNothing();
};

namespace {

// Item numbers start at 1, so an empty store gives an empty list. Trimming drops the column
// padding, which lets the expected lists hold bare names.
QStringList recipes(const IndexStore& store) {
    QStringList out;
    for (int n = 1; n <= store.itemCount(); ++n)
        out << QString::fromLatin1(store.fieldText(n, FieldKind::Recipe)).trimmed();
    return out;
}

// The tests append the chosen number to this prefix. The title counts as 1 and the "-" row is not
// counted, so 2 is Ascending and 3 is Descending.
const QString orderPopup =
    QStringLiteral("popup SORT Order|-|&Ascending|&Descending @ 276,240 -> ");

}  // namespace

void SortCommandTest::sortsInByteOrder_data() {
    QTest::addColumn<FieldKind>("field");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QStringList>("sorted");
    // Byte order puts B (0x42) and Z (0x5A) before a (0x61); a case-blind sort would put apple
    // first.
    QTest::newRow("Recipe ascending: capitals first")
        << FieldKind::Recipe << 2 << QStringList{"Banana", "Zucchini", "apple"};
    QTest::newRow("Recipe descending")
        << FieldKind::Recipe << 3 << QStringList{"apple", "Zucchini", "Banana"};
    // Category: Fruit, Veg, Fruit; the two Fruits by their Source (A before B).
    QTest::newRow("Category, ties by Source")
        << FieldKind::Category << 2 << QStringList{"Banana", "apple", "Zucchini"};
}

void SortCommandTest::sortsInByteOrder() {
    QFETCH(FieldKind, field);
    QFETCH(int, choice);
    QFETCH(QStringList, sorted);
    CommandFixture f;
    f.initialise();
    // apple goes in before Banana, so in the Category row a stable sort on Category alone would
    // keep apple first and fail.
    f.app.store.append(
        item(QStringLiteral("apple"), QStringLiteral("Fruit"), QStringLiteral("B book")));
    f.app.store.append(
        item(QStringLiteral("Zucchini"), QStringLiteral("Veg"), QStringLiteral("A book")));
    f.app.store.append(
        item(QStringLiteral("Banana"), QStringLiteral("Fruit"), QStringLiteral("A book")));
    // Cleared after filling, so the final check can only see a flag set by the sort itself.
    f.app.session.modified = false;
    f.rec.ui.popupAnswers = {choice};

    sortCommand(f.app, field);

    QCOMPARE(f.rec.transcript,
             (QStringList{"sound WAVE_1", orderPopup + QString::number(choice), "cursor wait",
                          "status blue | SORTing ... Data in memory!", "redraw", "cursor arrow"}));
    QCOMPARE(recipes(f.app.store), sorted);
    QVERIFY(f.app.session.modified);
}

void SortCommandTest::marksLeaveTheStore_data() {
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QList<int>>("marked");
    QTest::addColumn<QStringList>("left");
    // Nothing needs reordering here, yet the session must still count as modified because b and d
    // are gone.
    QTest::newRow("order already in place")
        << QStringList{"a", "b", "c", "d"} << QList<int>{2, 4} << QStringList{"a", "c"};
    // Two items left is enough to sort.
    QTest::newRow("two, the wrong way round")
        << QStringList{"b", "a"} << QList<int>{} << QStringList{"a", "b"};
    // Dropping item 2 leaves c, a, which must then be swapped: compaction alone is not enough.
    QTest::newRow("two left of three, the wrong way round")
        << QStringList{"c", "x", "a"} << QList<int>{2} << QStringList{"a", "c"};
    QTest::newRow("one unmarked, one marked")
        << QStringList{"b", "a"} << QList<int>{2} << QStringList{"b"};
    // With no items left, the command must still finish and report a change.
    QTest::newRow("all marked") << QStringList{"b", "a"} << QList<int>{1, 2} << QStringList{};
}

void SortCommandTest::marksLeaveTheStore() {
    QFETCH(QStringList, items);
    QFETCH(QList<int>, marked);
    QFETCH(QStringList, left);
    CommandFixture f;
    f.initialise();
    f.fill(items);
    for (int n : marked) quorvel::testing::markForDeletion(f.app.store, n);
    f.app.session.modified = false;
    f.rec.ui.popupAnswers = {2};

    sortCommand(f.app, FieldKind::Recipe);

    QCOMPARE(recipes(f.app.store), left);
    QVERIFY(f.app.session.modified);
}

void SortCommandTest::noOrderChangesNothing_data() {
    QTest::addColumn<int>("choice");
    QTest::newRow("dismissed") << 0;
    QTest::newRow("the title line") << 1;
    QTest::newRow("not shown") << -1;
}

void SortCommandTest::noOrderChangesNothing() {
    QFETCH(int, choice);
    CommandFixture f;
    f.initialise();
    f.fill({QStringLiteral("b"), QStringLiteral("a")});
    // The mark proves that compaction waits for a valid choice: the count must still be 2
    // afterwards.
    quorvel::testing::markForDeletion(f.app.store, 1);
    f.app.session.modified = false;
    f.rec.ui.popupAnswers = {choice};

    sortCommand(f.app, FieldKind::Recipe);

    // The transcript ends at the popup, so no wait cursor, status line or redraw may follow.
    QCOMPARE(f.rec.transcript, (QStringList{"sound WAVE_1", orderPopup + QString::number(choice)}));
    QCOMPARE(f.app.store.itemCount(), 2);
    QVERIFY(!f.app.session.modified);
}

QTEST_GUILESS_MAIN(SortCommandTest)
#include "tst_sortcommand.moc"
