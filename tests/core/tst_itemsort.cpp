// SPDX-License-Identifier: GPL-3.0-or-later
// The sort: byte order from the field's column, both orders, in place on the store.
#include <QRandomGenerator>
#include <QTest>
#include <algorithm>

#include "StoreHelpers.h"
#include "core/ItemSort.h"

using namespace quorvel;

namespace {

// Checks the byte comparison behind the sort and the sort itself, in both orders and for three
// fields. Hand-written tables give the expected order for small stores. Larger random stores are
// sorted by sortItems and, from the same starting list, by DescribedQuicksort, and the two results
// must agree line for line, so the order of ties counts as well. Lines are built by item, loaded
// by storeWith and read back by linesOf. Because sorting changes the store in place, each run
// starts from a freshly filled one.
QByteArray item(QByteArrayView recipe, QByteArrayView category = "Dessert",
                QByteArrayView source = "Book", QByteArrayView page = "1") {
    return composeLine(recipe, category, source, page, PageRule::Numeric);
}

// The size given here yields the top capacity of 16000, which the largest random store fills
// exactly; with less, lines would be dropped on filling and the comparisons would fail.
IndexStore storeWith(const QList<QByteArray>& lines) {
    IndexStore store;
    store.initialise(8'388'608);
    quorvel::testing::fillStore(store, std::vector<QByteArray>(lines.begin(), lines.end()));
    return store;
}

QList<QByteArray> linesOf(const IndexStore& store) {
    QList<QByteArray> lines;
    for (int n = 1; n <= store.itemCount(); ++n) lines.append(store.itemLine(n));
    return lines;
}

// The quicksort step by step as the program describes it, nested calls for both parts,
// on a plain list: the store's sort must give exactly this, ties included.
class DescribedQuicksort {
public:
    // Keeps a reference and sorts the caller's list in place, so the list must outlive this
    // object.
    DescribedQuicksort(QList<QByteArray>& lines, int offset, bool descending)
        : lines_(lines), offset_(offset), descending_(descending) {}

    // Sorts positions lo to hi, both included and counted from 1; the range must not be empty.
    // With keys 3 1 2 the pivot is 1, the first exchange gives 1 3 2, and the call for positions 2
    // to 3 finishes with 1 2 3.
    void sort(int lo, int hi) {
        // Two items are exchanged only when out of order. The general loop below would also
        // exchange two equal ones, so dropping this case changes the order of ties.
        if (hi - lo == 1) {
            if (before(at(hi), at(lo))) std::swap(at(lo), at(hi));
            return;
        }
        // The pivot is a copy because the exchanges below may move its line; a reference to the
        // position would then see another value. The division rounds down, so positions 1 to 4
        // take item 2.
        const QByteArray pivot = at((lo + hi) / 2);
        int i = lo;
        int j = hi;
        // Both scans stop at items equal to the pivot, so equal items are exchanged too, and this
        // decides how ties end up. When i and j meet, the item is swapped with itself and both
        // move on, leaving it out of both parts.
        for (;;) {
            while (before(at(i), pivot)) ++i;
            while (before(pivot, at(j))) --j;
            if (i > j) break;
            std::swap(at(i), at(j));
            ++i;
            --j;
            if (j < i) break;
        }
        // By now nothing in lo to j sorts after the pivot and nothing in i to hi sorts before it,
        // so the parts can be sorted separately. Parts with fewer than two items are skipped.
        if (lo < j) sort(lo, j);
        if (i < hi) sort(i, hi);
    }

private:
    QByteArray& at(int position) { return lines_[position - 1]; }
    // The test is strict in both orders: equal keys are not before each other, which is what stops
    // the scans in sort. Bytes ahead of offset_ play no part.
    bool before(const QByteArray& a, const QByteArray& b) const {
        const int c = compareFrom(a, b, offset_);
        return descending_ ? c > 0 : c < 0;
    }

    QList<QByteArray>& lines_;
    int offset_;
    bool descending_;
};

}  // namespace

class ItemSortTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void compare_data();
    void compare();
    void sortTable_data();
    void sortTable();
    void fewerThanTwoItems();
    void randomStores_data();
    void randomStores();
};

void ItemSortTest::compare_data() {
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("sign");

    QTest::newRow("upper before lower") << QByteArray("Zucchini") << QByteArray("apple") << 0 << -1;
    // As signed char, 0x80 would be -128 and sort before 0x7F; the comparison has to treat bytes
    // as 0 to 255.
    QTest::newRow("bytes are unsigned") << QByteArray("\x80") << QByteArray("\x7f") << 0 << 1;
    QTest::newRow("blank before letters") << QByteArray("Pie  ") << QByteArray("Pie c") << 0 << -1;
    QTest::newRow("equal") << QByteArray("abc") << QByteArray("abc") << 0 << 0;
    QTest::newRow("difference before the offset does not count")
        << QByteArray("Xabc") << QByteArray("Aabc") << 1 << 0;
    QTest::newRow("shorter first when one is a prefix")
        << QByteArray("ab") << QByteArray("abc") << 0 << -1;
    // Nothing is left to compare from position 5 on, so the two count as equal.
    QTest::newRow("offset beyond both") << QByteArray("ab") << QByteArray("cd") << 5 << 0;
}

// Only the sign of the result matters, not its size. The second check swaps the arguments and
// expects the opposite sign, or zero again for equal lines.
void ItemSortTest::compare() {
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QFETCH(int, offset);
    QFETCH(int, sign);
    const auto signOf = [](int v) { return (v > 0) - (v < 0); };
    QCOMPARE(signOf(compareFrom(a, b, offset)), sign);
    QCOMPARE(signOf(compareFrom(b, a, offset)), -sign);
}

void ItemSortTest::sortTable_data() {
    QTest::addColumn<FieldKind>("kind");
    QTest::addColumn<SortOrder>("order");
    QTest::addColumn<QList<QByteArray>>("input");
    QTest::addColumn<QList<QByteArray>>("expected");

    const QByteArray apple = item("apple"), zucchini = item("Zucchini"), banana = item("Banana");
    // Byte order puts capitals first: B is 0x42, Z is 0x5A and a is 0x61, so "apple" comes after
    // "Zucchini".
    QTest::newRow("recipes ascending")
        << FieldKind::Recipe << SortOrder::Ascending << QList{apple, zucchini, banana}
        << QList{banana, zucchini, apple};
    QTest::newRow("recipes descending")
        << FieldKind::Recipe << SortOrder::Descending << QList{apple, zucchini, banana}
        << QList{apple, zucchini, banana};
    // The literal is split after \xc9 because c is a hex digit too and would otherwise be read as
    // part of the escape.
    const QByteArray pie = item("Pie"), pieCrust = item("Pie crust"), sevenUp = item("7 Up cake"),
                     eclair = item(
                         "\xc9"
                         "clair"),
                     zeppole = item("zeppole");
    // The digit 7 (0x37) comes before the letters, and 0xC9 after z (0x7A). "Pie" is padded with
    // blanks, so at the fifth byte its blank (0x20) meets the c of "Pie crust" and sorts first.
    QTest::newRow("padding, digits, bytes above 127")
        << FieldKind::Recipe << SortOrder::Ascending
        << QList{eclair, pieCrust, zeppole, pie, sevenUp}
        << QList{sevenUp, pie, pieCrust, zeppole, eclair};
    QTest::newRow("same, descending") << FieldKind::Recipe << SortOrder::Descending
                                      << QList{pie, eclair, sevenUp, zeppole, pieCrust}
                                      << QList{eclair, zeppole, pieCrust, pie, sevenUp};

    const QByteArray dessertZeta = item("A", "Dessert", "Zeta"),
                     dessertAlpha = item("B", "Dessert", "Alpha"),
                     breadMu = item("C", "Bread", "Mu");
    // The key runs on past the category column into the source, so "Alpha" comes before "Zeta"
    // although its recipe, B, is the later one.
    QTest::newRow("category ties broken by source")
        << FieldKind::Category << SortOrder::Ascending << QList{dessertZeta, dessertAlpha, breadMu}
        << QList{breadMu, dessertAlpha, dessertZeta};
    QTest::newRow("category descending")
        << FieldKind::Category << SortOrder::Descending << QList{breadMu, dessertZeta, dessertAlpha}
        << QList{dessertZeta, dessertAlpha, breadMu};
    const QByteArray page12 = item("A", "X", "Same book", "12"),
                     page7 = item("B", "Y", "Same book", "7"),
                     otherBook = item("C", "Z", "Other book", "1");
    // Page 7 is stored with two blanks in front and page 12 with one, so the second byte compares
    // a blank with 1 and puts 7 first, as the numbers would.
    QTest::newRow("source ties broken by page")
        << FieldKind::Source << SortOrder::Ascending << QList{page12, otherBook, page7}
        << QList{otherBook, page7, page12};
    // The recipe stands before the source column and is therefore outside the key; recipe Z comes
    // first because its source is "Alpha".
    QTest::newRow("the recipe does not count for the source")
        << FieldKind::Source << SortOrder::Ascending
        << QList{item("A", "D", "Zeta"), item("Z", "D", "Alpha")}
        << QList{item("Z", "D", "Alpha"), item("A", "D", "Zeta")};
    QTest::newRow("two items in order stay") << FieldKind::Recipe << SortOrder::Ascending
                                             << QList{banana, apple} << QList{banana, apple};
    QTest::newRow("two items swapped") << FieldKind::Recipe << SortOrder::Descending
                                       << QList{banana, apple} << QList{apple, banana};
}

void ItemSortTest::sortTable() {
    QFETCH(FieldKind, kind);
    QFETCH(SortOrder, order);
    QFETCH(QList<QByteArray>, input);
    QFETCH(QList<QByteArray>, expected);
    IndexStore store = storeWith(input);
    sortItems(store, kind, order);
    // Whole lines are compared, so a sort that moved only the key field would fail.
    QCOMPARE(linesOf(store), expected);
}

void ItemSortTest::fewerThanTwoItems() {
    IndexStore empty = storeWith({});
    sortItems(empty, FieldKind::Recipe, SortOrder::Ascending);
    QCOMPARE(empty.itemCount(), 0);
    IndexStore one = storeWith({item("Tea")});
    sortItems(one, FieldKind::Source, SortOrder::Descending);
    QCOMPARE(linesOf(one), QList{item("Tea")});
}

void ItemSortTest::randomStores_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<quint32>("seed");

    // Fixed seeds let a failing row be repeated with the same build. The sizes run from just above
    // the two-item case up to a full store.
    QTest::newRow("3") << 3 << 11u;
    QTest::newRow("17") << 17 << 12u;
    QTest::newRow("256") << 256 << 13u;
    QTest::newRow("5000") << 5000 << 14u;
    QTest::newRow("16000") << 16000 << 15u;
}

void ItemSortTest::randomStores() {
    QFETCH(int, count);
    QFETCH(quint32, seed);
    // Few distinct field values, so that many keys tie and the tie order is tested too.
    const QList<QByteArray> recipes = {"apple",
                                       "Apple",
                                       "Pie",
                                       "Pie crust",
                                       "Zucchini",
                                       "\xc9"
                                       "clair",
                                       "7 Up cake",
                                       "\xfb"
                                       "deleted",
                                       ""};
    const QList<QByteArray> categories = {"Dessert", "dessert", "Bread", "\xe9t\xe9", ""};
    const QList<QByteArray> sources = {"Book", "Book 2", "Zine", "\xc0 la carte"};
    QRandomGenerator random(seed);
    QList<QByteArray> input;
    // Pages run from 1 to 14, as the upper bound is excluded. With four sources that leaves at
    // most 56 different source keys, so 256 items or more must contain ties.
    for (int n = 0; n < count; ++n) {
        input.append(item(recipes[random.bounded(int(recipes.size()))],
                          categories[random.bounded(int(categories.size()))],
                          sources[random.bounded(int(sources.size()))],
                          QByteArray::number(random.bounded(1, 15))));
    }
    // A sorted copy of the input serves to show later that no line was lost, doubled or altered,
    // whatever order the store's sort produces.
    QList<QByteArray> sortedInput = input;
    std::sort(sortedInput.begin(), sortedInput.end());

    for (FieldKind kind : {FieldKind::Recipe, FieldKind::Category, FieldKind::Source}) {
        for (SortOrder order : {SortOrder::Ascending, SortOrder::Descending}) {
            const bool descending = order == SortOrder::Descending;
            IndexStore store = storeWith(input);
            sortItems(store, kind, order);
            const QList<QByteArray> result = linesOf(store);

            for (int n = 1; n < result.size(); ++n) {
                // Neighbours may be equal but not out of order; the index of the later one is
                // printed on failure.
                const int c = compareFrom(result[n - 1], result[n], sortKeyOffset(kind));
                QVERIFY2(descending ? c >= 0 : c <= 0, qPrintable(QString::number(n)));
            }
            QList<QByteArray> sortedResult = result;
            std::sort(sortedResult.begin(), sortedResult.end());
            QCOMPARE(sortedResult, sortedInput);

            // The checks above would accept ties in any order. Starting from the same unsorted
            // input, the described steps must reproduce the store's result exactly.
            QList<QByteArray> described = input;
            DescribedQuicksort(described, sortKeyOffset(kind), descending).sort(1, count);
            QCOMPARE(result, described);
        }
    }
}

QTEST_GUILESS_MAIN(ItemSortTest)
#include "tst_itemsort.moc"
