// SPDX-License-Identifier: GPL-3.0-or-later
// The store: capacity, a fresh table, and the table operations.
#include <QTest>

#include "StoreHelpers.h"
#include "core/IndexFile.h"
#include "core/IndexStore.h"

using namespace quorvel;

namespace {

// Checks the index store through its own calls: how free memory turns into capacity, how lines
// enter by bulk filling or by append, and how items are replaced, marked, compacted, swapped and
// turned into a found list. The tests build lines with item, load them through storeWith, act on
// the store and read it back by item number, often as a whole with linesOf. Item numbers run from
// 1 to itemCount. A store is initialised before it is filled, because the capacity set there
// decides how many lines it takes.
constexpr qint64 FreeFor1000 = 150'150;  // the least free memory that gives room for 1000

// Category and source are fixed, so two items differ only where a test gives them another recipe
// or page.
QByteArray item(QByteArrayView recipe, QByteArrayView page = "1") {
    return composeLine(recipe, "Dessert", "Country Baking", page, PageRule::Numeric);
}

// Capacity is fixed at 1000 before filling; lines beyond that are not stored, which
// readingTakesAtMostCapacity relies on.
IndexStore storeWith(const std::vector<QByteArray>& lines) {
    IndexStore store;
    store.initialise(FreeFor1000);
    quorvel::testing::fillStore(store, lines);
    return store;
}

// Marked items are included, so one comparison of the result checks count, order and content
// together.
std::vector<QByteArray> linesOf(const IndexStore& store) {
    std::vector<QByteArray> lines;
    for (int n = 1; n <= store.itemCount(); ++n) lines.push_back(store.itemLine(n));
    return lines;
}

}  // namespace

// Qt Test runs the private slots as tests; one ending in _data supplies the rows for the test it
// is named after. Each test builds its own store, so none depends on another having run.
class IndexStoreTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void capacity_data();
    void capacity();
    void initialiseEmptiesTheTable();
    void readingTakesAtMostCapacity();
    void appendRefusesOnFullStore();
    void zeroCapacityHoldsNothing();
    void changesReplaceLines();
    void clearAllKeepsCapacity();
    void fieldAndPageText();
    void duplicates_data();
    void duplicates();
    void markAndCompact();
    void compactAllMarked();
    void foundList();
    void swapItems();
    void corruptedLongLineKeepsItsLength();
};

void IndexStoreTest::capacity_data() {
    QTest::addColumn<qint64>("freeBytes");
    QTest::addColumn<int>("expected");

    // The rows agree with a step of 1000 items per 150,000 bytes, with 150 bytes needed on top:
    // 300,150 gives 2000, one byte less gives 1000. For 1 MiB, 1,048,576 less 150 holds six whole
    // steps, hence 6000. The result stops at 16000 however much is free.
    QTest::newRow("8 MiB, capped") << qint64(8'388'608) << 16000;
    QTest::newRow("1 MiB") << qint64(1'048'576) << 6000;
    QTest::newRow("150,149") << qint64(150'149) << 0;
    QTest::newRow("150,150") << qint64(150'150) << 1000;
    QTest::newRow("300,149") << qint64(300'149) << 1000;
    QTest::newRow("300,150") << qint64(300'150) << 2000;
    QTest::newRow("zero") << qint64(0) << 0;
    QTest::newRow("negative") << qint64(-1'000'000) << 0;
    QTest::newRow("2^31-1") << qint64(2'147'483'647) << 16000;
    // This is 2^32, whose low 32 bits are all zero; a size cut to 32 bits would give capacity 0
    // here instead of the cap.
    QTest::newRow("4 GiB, beyond 32 bits") << qint64(4'294'967'296) << 16000;
    // The first factor is qint64 so that the product is computed in 64 bits; as a plain int it
    // would overflow.
    QTest::newRow("24 GiB") << qint64(24) * 1024 * 1024 * 1024 << 16000;
}

// Asks both the static calculation and an initialised store, so that the two must give the same
// figure.
void IndexStoreTest::capacity() {
    QFETCH(qint64, freeBytes);
    QFETCH(int, expected);
    QCOMPARE(IndexStore::capacityFor(freeBytes), expected);
    IndexStore store;
    store.initialise(freeBytes);
    QCOMPARE(store.capacity(), expected);
    QCOMPARE(store.itemCount(), 0);
}

// A second initialise sets a new capacity, here 6000 after 1000, and drops the items; the next
// append must therefore become item 1, not item 3.
void IndexStoreTest::initialiseEmptiesTheTable() {
    IndexStore store = storeWith({item("Tea"), item("Soup")});
    store.initialise(1'048'576);
    QCOMPARE(store.capacity(), 6000);
    QCOMPARE(store.itemCount(), 0);
    QVERIFY(store.append(item("Cake")));
    QCOMPARE(store.itemLine(1), item("Cake"));
}

void IndexStoreTest::readingTakesAtMostCapacity() {
    std::vector<QByteArray> lines;
    for (int i = 0; i < 1005; ++i) lines.push_back(item(QByteArray::number(i)));
    IndexStore store = storeWith(lines);
    QCOMPARE(store.itemCount(), 1000);
    // Items count from 1 and the vector from 0, so the last line stored is lines[999]; lines[1000]
    // is the first one left out.
    QCOMPARE(store.itemLine(1000), lines[999]);
    // On a full store takeLine returns false and leaves the count as it was.
    QVERIFY(!store.takeLine(lines[1000]));
    QCOMPARE(store.itemCount(), 1000);

    quorvel::testing::fillStore(store, {item("Only")});  // starts from an empty table again
    QCOMPARE(store.itemCount(), 1);
    QCOMPARE(store.itemLine(1), item("Only"));
}

void IndexStoreTest::appendRefusesOnFullStore() {
    IndexStore store = storeWith({});
    for (int i = 1; i <= 1000; ++i) QVERIFY(store.append(item(QByteArray::number(i))));
    QVERIFY(!store.append(item("One too many")));
    QCOMPARE(store.itemCount(), 1000);
    QCOMPARE(store.itemLine(1000), item("1000"));
}

// With one byte less than FreeFor1000 the capacity is 0, so append refuses and filling stores
// nothing.
void IndexStoreTest::zeroCapacityHoldsNothing() {
    IndexStore store;
    store.initialise(150'149);
    QVERIFY(!store.append(item("Tea")));
    quorvel::testing::fillStore(store, {item("Tea")});
    QCOMPARE(store.itemCount(), 0);
}

void IndexStoreTest::changesReplaceLines() {
    IndexStore store = storeWith({item("Tea"), item("Soup")});
    QVERIFY(store.append(item("Cake")));
    QCOMPARE(store.itemCount(), 3);
    QCOMPARE(store.itemLine(3), item("Cake"));

    store.replace(1, item("Green tea"));
    QCOMPARE(store.itemLine(1), item("Green tea"));

    // Marking keeps the item in its place and in the count. Only the first byte changes, which is
    // why the comparison below starts at the second.
    quorvel::testing::markForDeletion(store, 2);
    QVERIFY(isMarkedDeleted(store.lineView(2)));
    QCOMPARE(store.itemLine(2).mid(1), item("Soup").mid(1));
    QCOMPARE(linesOf(store).size(), 3u);
}

void IndexStoreTest::clearAllKeepsCapacity() {
    IndexStore store = storeWith({item("Tea")});
    QVERIFY(store.append(item("Soup")));
    store.clearAll();
    QCOMPARE(store.itemCount(), 0);
    QCOMPARE(store.capacity(), 1000);
    QVERIFY(store.append(item("Cake")));
    QCOMPARE(linesOf(store), std::vector<QByteArray>{item("Cake")});
}

void IndexStoreTest::fieldAndPageText() {
    const QByteArray line =
        composeLine("Apple pie", "Dessert", "Country Baking", "12", PageRule::Numeric);
    IndexStore store = storeWith({line});
    // Text fields come back at full column width, padded with blanks on the right, while the page
    // is set to the right in three places: "12" becomes " 12".
    QCOMPARE(store.fieldText(1, FieldKind::Recipe), QByteArray("Apple pie").leftJustified(28));
    QCOMPARE(store.fieldText(1, FieldKind::Category), QByteArray("Dessert").leftJustified(16));
    QCOMPARE(store.fieldText(1, FieldKind::Source), QByteArray("Country Baking").leftJustified(25));
    QCOMPARE(store.pageText(1), QByteArray(" 12"));
    QCOMPARE(store.lineView(1), QByteArrayView(line));
    QCOMPARE(store.lineLength(1), RecordLength);
}

void IndexStoreTest::duplicates_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QByteArray>("candidate");
    QTest::addColumn<bool>("duplicate");

    const QByteArray applePie = item("Apple pie", "12");
    QTest::newRow("same line") << applePie << applePie << true;
    QTest::newRow("recipe differs only in case") << applePie << item("APPLE PIE", "12") << true;
    // The bytes of each accented pair lie 0x20 apart, such as 0xE8 and 0xC8, so folding only A to
    // Z would miss this match.
    QTest::newRow("accented letters differ only in case")
        << item("Cr\xe8me br\xfbl\xe9") << item("CR\xc8ME BR\xdbL\xc9") << true;
    QTest::newRow("page differs") << applePie << item("Apple pie", "13") << false;
    QTest::newRow("category differs only in case")
        << applePie
        << composeLine("Apple pie", "DESSERT", "Country Baking", "12", PageRule::Numeric) << true;
    QTest::newRow("source differs")
        << applePie << composeLine("Apple pie", "Dessert", "Country Bakin", "12", PageRule::Numeric)
        << false;
    // Both lines get a replaced first byte, 0xFB against 0xDB, one of the pairs in the accented
    // row above. The match shows that the first byte is folded like the others and that the item
    // is not skipped.
    QTest::newRow("a marked item is compared too")
        << QByteArray(applePie).replace(0, 1, "\xfb") << QByteArray(applePie).replace(0, 1, "\xdb")
        << true;
}

void IndexStoreTest::duplicates() {
    QFETCH(QByteArray, stored);
    QFETCH(QByteArray, candidate);
    QFETCH(bool, duplicate);
    // The stored line sits between two unrelated items, so a match has to be found past the first
    // item, and a false result means that none of the three matched.
    IndexStore store = storeWith({item("Tea"), stored, item("Soup")});
    QCOMPARE(store.isDuplicate(candidate), duplicate);
}

void IndexStoreTest::markAndCompact() {
    const std::vector<QByteArray> lines = {item("One"), item("Two"), item("Three")};
    IndexStore store = storeWith(lines);
    quorvel::testing::markForDeletion(store, 2);
    QCOMPARE(store.itemCount(), 3);
    QVERIFY(isMarkedDeleted(store.lineView(2)));
    QCOMPARE(store.lineView(2).sliced(1), QByteArrayView(lines[1]).sliced(1));

    // Compacting closes the gap, so "Three" moves from number 3 to 2; item numbers taken before
    // this call no longer hold after it.
    store.compact();
    QCOMPARE(store.itemCount(), 2);
    QCOMPARE(linesOf(store), (std::vector<QByteArray>{lines[0], lines[2]}));
}

// Covers the two ends: with every item marked nothing remains, and with none marked nothing moves.
void IndexStoreTest::compactAllMarked() {
    IndexStore store = storeWith({item("One"), item("Two"), item("Three")});
    for (int n = 1; n <= 3; ++n) quorvel::testing::markForDeletion(store, n);
    store.compact();
    QCOMPARE(store.itemCount(), 0);

    // Unmarked stores keep every item in order.
    const std::vector<QByteArray> lines = {item("A"), item("B")};
    IndexStore kept = storeWith(lines);
    kept.compact();
    QCOMPARE(linesOf(kept), lines);
}

// Matches written in place, each at or before its own item: every later item is still
// intact when it is read, and the list keeps the items' own numbers.
void IndexStoreTest::foundList() {
    IndexStore store = storeWith({item("Tea"), item("Soup"), item("Cake"), item("Stew")});
    store.writeFoundLine(1, 1);  // a match in its own place
    // Item 3 overwrites "Soup" in place 2, which is no match and is no longer needed. Writing
    // matches in rising order keeps each target at or before its source.
    store.writeFoundLine(2, 3);
    QCOMPARE(store.itemLine(4), item("Stew"));  // not reached yet, untouched
    store.writeFoundLine(3, 4);
    // Sets the count to the three matches, so what is left in place 4 no longer counts as an item.
    store.endFoundList(3);
    QCOMPARE(store.itemCount(), 3);
    QCOMPARE(store.lineLength(2), NumberedLineLength);
    QCOMPARE(linesOf(store),
             (std::vector<QByteArray>{numberedLine(1, item("Tea")), numberedLine(3, item("Cake")),
                                      numberedLine(4, item("Stew"))}));
}

void IndexStoreTest::swapItems() {
    IndexStore store = storeWith({item("One"), item("Two"), item("Three")});
    store.swapItems(1, 3);
    QCOMPARE(linesOf(store), (std::vector<QByteArray>{item("Three"), item("Two"), item("One")}));
    // Swapping an item with itself must leave it unchanged.
    store.swapItems(2, 2);
    QCOMPARE(store.itemLine(2), item("Two"));
}

// A line that is too long keeps its true length, though only its first NumberedLineLength bytes
// can be viewed. checkIndex needs that length to report the bad line, here number 2 with
// MaxLineBytes. The empty line still counts as an item, with length 0.
void IndexStoreTest::corruptedLongLineKeepsItsLength() {
    const QByteArray longLine(MaxLineBytes, 'x');
    IndexStore store = storeWith({item("Tea"), longLine, QByteArray()});
    QCOMPARE(store.itemCount(), 3);
    QCOMPARE(store.lineLength(2), MaxLineBytes);
    QCOMPARE(store.lineView(2), QByteArrayView(longLine).first(NumberedLineLength));
    QCOMPARE(store.lineLength(3), 0);
    const CheckResult check = checkIndex(store);
    QCOMPARE(check.outcome, CheckOutcome::Corrupted);
    QCOMPARE(check.badLine, 2);
    QCOMPARE(check.badLength, MaxLineBytes);
}

QTEST_GUILESS_MAIN(IndexStoreTest)
#include "tst_indexstore.moc"
