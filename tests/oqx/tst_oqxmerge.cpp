// SPDX-License-Identifier: GPL-3.0-or-later
// oqx merge: the items of several files in one index, each once letter case aside,
// marked items dropped, the figures of each file; nothing written when a file is wrong
// or the result would not fit.

#include <QFile>
#include <QTest>

#include "OqxInProcess.h"
#include "OqxShelfFixture.h"

using namespace quorvel;
using namespace quorvel::oqx;
using namespace quorvel::oqx::testing;
using namespace Qt::StringLiterals;

namespace {

const QByteArray Pie = item("Apple pie", "Desserts", "Orchard Lane Almanac", "12");
// Equal to Pie in every column once letter case is aside, the page included, so merge must treat
// it as a repeat.
const QByteArray LoudPie = item("APPLE PIE", "DESSERTS", "orchard lane almanac", "12");
const QByteArray PieOtherPage = item("Apple pie", "Desserts", "Orchard Lane Almanac", "13");
const QByteArray Crust = item("Pie crust", "Baking", "Larchmoor Baking Notes", "3");
const QByteArray Soup = item("Leek soup", "Soups", "Saltgrass Quarterly", "40");
const QByteArray Fish = item("Fish pie", "Fish", "Tidewick Fish Suppers", "7");
// 0xD6 and 0xF6 are Ö and ö in Latin-1 and Windows-1252. Folding only A to Z would leave this item
// and the next one different.
const QByteArray Oeufs = item("\xD6ufs en cocotte", "Starters", "The Brindlewick Table", "31");
const QByteArray LowerOeufs = item("\xF6ufs en cocotte", "Starters", "The Brindlewick Table", "31");

// Builds one line of the report, such as "a.oqx: 2 items taken, 0 repeats and 1 marked for
// deletion dropped". The caller passes taken and repeats with their nouns because these change
// between singular and plural, while the words after marked stay the same.
QByteArray figures(const char* name, const char* taken, const char* repeats, int marked) {
    return QByteArray(name) + ": " + taken + " taken, " + repeats + " and " +
           QByteArray::number(marked) + " marked for deletion dropped\n";
}

}  // namespace

// Three groups of rows: merges that succeed and are compared byte for byte, merges refused for
// what is in an input file, and merges on either side of the limit of 16000 items.
class TestOqxMerge : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void mergesInOrder_data();
    void mergesInOrder();
    void writesNothingWhenAFileIsWrong_data();
    void writesNothingWhenAFileIsWrong();
    void keepsToTheCeiling_data();
    void keepsToTheCeiling();
};

void TestOqxMerge::mergesInOrder_data() {
    QTest::addColumn<QList<QByteArray>>("files");
    QTest::addColumn<QList<QByteArray>>("merged");
    QTest::addColumn<QByteArray>("report");

    // From a.oqx, Pie and Crust are taken and the marked Soup is dropped. From b.oqx, LoudPie and
    // Crust are repeats and Fish is taken. That makes 2 + 1 = 3 items, 2 repeats and 1 marked. The
    // result holds Pie and not LoudPie, so the first spelling met is the one kept.
    QTest::newRow("repeats across files kept once, letter case aside; marked dropped")
        << QList<QByteArray>{indexBytes({Pie, marked(Soup), Crust}),
                             indexBytes({LoudPie, Fish, Crust})}
        << QList<QByteArray>{Pie, Crust, Fish}
        << figures("a.oqx", "2 items", "0 repeats", 1) +
               figures("b.oqx", "1 item", "2 repeats", 0) +
               "Wrote 3 items to out.oqx, dropped 2 repeats and 1 marked for deletion\n";
    QTest::newRow("a repeat inside one file; accented capitals fold too")
        << QList<QByteArray>{indexBytes({Oeufs, Soup, LowerOeufs})}
        << QList<QByteArray>{Oeufs, Soup}
        << figures("a.oqx", "2 items", "1 repeat", 0) +
               "Wrote 2 items to out.oqx, dropped 1 repeat and 0 marked for deletion\n";
    QTest::newRow("any column differing, the page too, is no repeat")
        << QList<QByteArray>{indexBytes({Pie}), indexBytes({PieOtherPage})}
        << QList<QByteArray>{Pie, PieOtherPage}
        << figures("a.oqx", "1 item", "0 repeats", 0) + figures("b.oqx", "1 item", "0 repeats", 0) +
               "Wrote 2 items to out.oqx, dropped 0 repeats and 0 marked for deletion\n";
    // The marked copy comes first. If it were remembered as already seen, the unmarked Soup in
    // b.oqx would be dropped as a repeat and the item lost.
    QTest::newRow("a marked item does not stop its unmarked twin")
        << QList<QByteArray>{indexBytes({marked(Soup)}), indexBytes({Soup})}
        << QList<QByteArray>{Soup}
        << figures("a.oqx", "0 items", "0 repeats", 1) +
               figures("b.oqx", "1 item", "0 repeats", 0) +
               "Wrote 1 item to out.oqx, dropped 0 repeats and 1 marked for deletion\n";
    QTest::newRow("an empty file gives nothing")
        << QList<QByteArray>{QByteArray(), indexBytes({Fish})} << QList<QByteArray>{Fish}
        << figures("a.oqx", "0 items", "0 repeats", 0) +
               figures("b.oqx", "1 item", "0 repeats", 0) +
               "Wrote 1 item to out.oqx, dropped 0 repeats and 0 marked for deletion\n";
}

void TestOqxMerge::mergesInOrder() {
    QFETCH(QList<QByteArray>, files);
    QFETCH(QList<QByteArray>, merged);
    QFETCH(QByteArray, report);
    ShelfDir dir;
    QStringList args{u"merge"_s};
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString name = QChar(char16_t(u'a' + i)) + u".oqx"_s;
        ShelfDir::put(name, files.at(i));
        args.append(name);
    }
    const Outcome result = run(args << u"-o"_s << u"out.oqx"_s);
    // Compared before the status so that a failing run shows its message in the test log.
    QCOMPARE(result.err, QByteArray());
    QCOMPARE(result.out, report);
    QCOMPARE(result.status, 0);
    // Comparing whole files checks the order of the items as well as which ones were kept.
    QCOMPARE(readAll(u"out.oqx"_s), indexBytes(merged));
}

// The row supplies b.oqx, between two sound files. A status of -1 is no exit status: it sends the
// row to the branch for files that can all be read but leave no item, where the err column is not
// used.
void TestOqxMerge::writesNothingWhenAFileIsWrong_data() {
    QTest::addColumn<QByteArray>("middle");
    QTest::addColumn<QByteArray>("err");
    QTest::addColumn<int>("status");

    QTest::newRow("corrupted")
        << indexBytes({Soup, Pie.left(74)})
        << "oqx: b.oqx: corrupted or not an index file: line 2 has 74 characters, not 75; not "
           "merged\noqx: nothing written\n"_ba
        << 1;
    // 16001 is the smallest number of lines over the limit of 16000 for one index.
    QTest::newRow("more lines than one index holds")
        << indexBytes(distinctItems(16001, "Stew"))
        << "oqx: b.oqx: not all of it can be read (more than 16000 items, or a last line without "
           "a line end); not merged\noqx: nothing written\n"_ba
        << 1;
    // Fish is appended bare, after indexBytes has finished, so the file ends without a line end.
    // The message names both possible causes, hence the same text as in the row above.
    QTest::newRow("a last line without its line end")
        << indexBytes({Soup}) + Fish
        << "oqx: b.oqx: not all of it can be read (more than 16000 items, or a last line without "
           "a line end); not merged\noqx: nothing written\n"_ba
        << 1;
    QTest::newRow("every item marked") << indexBytes({marked(Soup)}) << QByteArray() << -1;
}

void TestOqxMerge::writesNothingWhenAFileIsWrong() {
    QFETCH(QByteArray, middle);
    QFETCH(QByteArray, err);
    QFETCH(int, status);
    ShelfDir dir;
    // The items of a.oqx and c.oqx are all marked, so with the last row's b.oqx nothing remains to
    // be written.
    ShelfDir::put(u"a.oqx"_s, indexBytes({marked(Pie)}));
    ShelfDir::put(u"b.oqx"_s, middle);
    ShelfDir::put(u"c.oqx"_s, indexBytes({marked(Crust)}));
    // The output already exists with known contents. The last check of this function can then tell
    // a file left alone from one emptied, removed or replaced.
    ShelfDir::put(u"out.oqx"_s, indexBytes({Fish}));
    const Outcome result =
        run({u"merge"_s, u"a.oqx"_s, u"b.oqx"_s, u"c.oqx"_s, u"-o"_s, u"out.oqx"_s});
    // Standard output is not compared in this branch, only the message and the status.
    if (status < 0) {  // every file read, nothing left
        QCOMPARE(result.err, "oqx: no item is left to merge; nothing written\n"_ba);
        QCOMPARE(result.status, 1);
    } else {
        QCOMPARE(result.err, err);
        QCOMPARE(result.out, QByteArray());
        QCOMPARE(result.status, status);
    }
    // Holds for both branches: a refused merge leaves the earlier output byte for byte as it was.
    QCOMPARE(readAll(u"out.oqx"_s), indexBytes({Fish}));
}

void TestOqxMerge::keepsToTheCeiling_data() {
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QByteArray>("err");

    // 8000 items plus 8005 less the 5 repeats is exactly 16000, which still fits. A limit checked
    // before repeats are dropped would see 16005 and refuse.
    QTest::newRow("16000 items, with repeats beyond") << 8000 << 8005 << true << QByteArray();
    QTest::newRow("one more than 16000")
        << 8000 << 8006 << false
        << "oqx: the merged index would hold 16001 items, more than 16000; nothing written\n"_ba;
    // 16000 + 16000 - 5 = 31995. Each file is within the limit by itself, and the exact figure in
    // the message shows that counting goes on after the limit is passed.
    QTest::newRow("far more, all of them counted")
        << 16000 << 16000 << false
        << "oqx: the merged index would hold 31995 items, more than 16000; nothing written\n"_ba;
}

// The second file repeats the last 5 items of the first, then goes on with its own.
void TestOqxMerge::keepsToTheCeiling() {
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(bool, written);
    QFETCH(QByteArray, err);
    ShelfDir dir;
    const QList<QByteArray> a = distinctItems(first, "Soup");
    // The value second is the length of b with the 5 repeats included, so only second - 5 items
    // are new. Both first and second must be at least 5.
    const QList<QByteArray> b = a.mid(first - 5) + distinctItems(second - 5, "Stew");
    ShelfDir::put(u"a.oqx"_s, indexBytes(a));
    ShelfDir::put(u"b.oqx"_s, indexBytes(b));
    const Outcome result = run({u"merge"_s, u"a.oqx"_s, u"b.oqx"_s, u"-o"_s, u"out.oqx"_s});
    // No out.oqx is put beforehand, so its existence alone tells whether merge wrote one.
    QCOMPARE(QFile::exists(u"out.oqx"_s), written);
    if (written) {
        QCOMPARE(result.status, 0);
        // The first 5 lines of b are the repeats, so the expected file is a followed by the rest
        // of b.
        QCOMPARE(readAll(u"out.oqx"_s), indexBytes(a + b.mid(5)));
        return;
    }
    QCOMPARE(result.err, err);
    QCOMPARE(result.status, 1);
}

QTEST_GUILESS_MAIN(TestOqxMerge)
#include "tst_oqxmerge.moc"
