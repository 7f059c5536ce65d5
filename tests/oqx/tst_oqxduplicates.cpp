// SPDX-License-Identifier: GPL-3.0-or-later
// oqx duplicates: the same recipe from the same source, letter case, blanks and
// punctuation aside, grouped across all the files with FILE:N for each.

#include <QTest>

#include "OqxInProcess.h"
#include "OqxShelfFixture.h"

using namespace quorvel;
using namespace quorvel::oqx;
using namespace quorvel::oqx::testing;
using namespace Qt::StringLiterals;

namespace {

// Checks which items oqx duplicates puts in one group and how it reports them. The items are near
// copies of one another, and the data method lays them out in index files with the expected
// output, messages and status beside them. The test method writes those files as a.oqx, b.oqx and
// so on, runs the command in process and compares all three results. Status 0 stands for groups
// found and 1 for none; with a file skipped these become 3 and 4.
const QByteArray Pie = item("Apple pie", "Desserts", "Orchard Lane Almanac", "12");
// Differs from Pie in case, hyphen, exclamation mark, doubled blank and full stop, which must not
// matter, and in category and page, which are not compared.
const QByteArray PieAgain = item("APPLE-PIE!", "Cakes", "orchard lane  almanac.", "212");
// One letter more than Pie, so a recipe of its own: letters have to agree in full.
const QByteArray Pies = item("Apple pies", "Desserts", "Orchard Lane Almanac", "12");
const QByteArray PieElsewhere = item("Apple pie", "Desserts", "Kettle & Quill Monthly", "5");
const QByteArray PieQuill = item("Apple Pie", "Desserts", "Kettle and Quill Monthly", "5");
const QByteArray Oeufs = item(
    "\x8C"
    "ufs en cocotte",
    "Starters", "The Brindlewick Table", "31");
const QByteArray LowerOeufs = item(
    "\x9C"
    "UFS EN COCOTTE",
    "Starters", "The Brindlewick Table", "31");
// Windows-1252: É is C9, é is E9.
const QByteArray Eclair = item(
    "\xC9"
    "CLAIR",
    "Cakes", "The Brindlewick Table", "8");
// The literal is split because c is a hexadecimal digit: unsplit, the escape would run on into the
// word.
const QByteArray LowerEclair = item(
    "\xE9"
    "clair",
    "Desserts", "the brindlewick table", "80");
const QByteArray Soup = item("Leek soup", "Soups", "Saltgrass Quarterly", "40");
const QByteArray Corrupted = indexBytes({Soup, Pie.left(74)});

}  // namespace

class TestOqxDuplicates : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs the two slots by name, so the _data suffix has to follow any renaming of the
    // test.
    void groupsTheSameRecipeFromTheSameSource_data();
    void groupsTheSameRecipeFromTheSameSource();
};

void TestOqxDuplicates::groupsTheSameRecipeFromTheSameSource_data() {
    QTest::addColumn<QList<QByteArray>>("files");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");
    QTest::addColumn<int>("status");

    // Pie is item 2 of a.oqx and PieAgain item 2 of b.oqx. Pies and PieElsewhere stay out, one for
    // its recipe and the other for its source.
    QTest::newRow("across files; case, blanks and punctuation aside; other columns count not")
        << QList<QByteArray>{indexBytes({Soup, Pie, Pies}), indexBytes({PieElsewhere, PieAgain})}
        << match("a.oqx", 2, Pie) + match("b.oqx", 2, PieAgain) << "2 items in 1 group\n"_ba << 0;
    // The groups start at a.oqx:1, a.oqx:2 and b.oqx:2, which sets their order. The blank line
    // stands between groups only, not after the last.
    QTest::newRow("groups in the order of their first items, a blank line between")
        << QList<QByteArray>{indexBytes({PieElsewhere, Pie}), indexBytes({PieAgain, Soup}),
                             indexBytes({Soup, PieElsewhere})}
        << match("a.oqx", 1, PieElsewhere) + match("c.oqx", 2, PieElsewhere) + '\n' +
               match("a.oqx", 2, Pie) + match("b.oqx", 1, PieAgain) + '\n' +
               match("b.oqx", 2, Soup) + match("c.oqx", 1, Soup)
        << "6 items in 3 groups\n"_ba << 0;
    // With the sign dropped as punctuation one source reads "kettle quill", while the other keeps
    // "and", so the two keys differ.
    QTest::newRow("inside one file; a word is not its sign")
        << QList<QByteArray>{indexBytes({PieElsewhere, Soup, PieQuill, Pie})} << QByteArray()
        << "No duplicates found\n"_ba << 1;
    // The expected text swaps the single stored byte of the first letter for its two UTF-8 bytes;
    // the rest is plain ASCII.
    QTest::newRow("Œ and œ are one letter")
        << QList<QByteArray>{indexBytes({Oeufs, LowerOeufs})}
        << match("a.oqx", 1, Oeufs.mid(1).prepend("\xC5\x92")) +  // shown as UTF-8
               match("a.oqx", 2, LowerOeufs.mid(1).prepend("\xC5\x93"))
        << "2 items in 1 group\n"_ba << 0;
    QTest::newRow("É and é are one letter")
        << QList<QByteArray>{indexBytes({Eclair, Soup}), indexBytes({LowerEclair})}
        << match("a.oqx", 1, Eclair.mid(1).prepend("\xC3\x89")) +
               match("b.oqx", 1, LowerEclair.mid(1).prepend("\xC3\xA9"))
        << "2 items in 1 group\n"_ba << 0;
    // Unmarked, PieAgain would make a group with Pie, as in the first row.
    QTest::newRow("marked items are left out")
        << QList<QByteArray>{indexBytes({Pie}), indexBytes({marked(PieAgain)})} << QByteArray()
        << "No duplicates found\n"_ba << 1;
    // The mark takes the place of the first letter in both, so their keys are alike.
    QTest::newRow("two marked items of one recipe are no group")
        << QList<QByteArray>{indexBytes({marked(Pie), Soup}), indexBytes({marked(PieAgain)})}
        << QByteArray() << "No duplicates found\n"_ba << 1;
    // The third file still reports as c.oqx, and groups reach across the skipped one.
    QTest::newRow("a corrupted file in the middle is skipped")
        << QList<QByteArray>{indexBytes({Pie}), Corrupted, indexBytes({PieAgain})}
        << match("a.oqx", 1, Pie) + match("c.oqx", 1, PieAgain)
        << "oqx: b.oqx: corrupted or not an index file: line 2 has 74 characters, not 75; "
           "skipped\n2 items in 1 group\n"_ba
        << 3;
    QTest::newRow("nothing found, and a file skipped")
        << QList<QByteArray>{indexBytes({Pie}), Corrupted} << QByteArray()
        << "oqx: b.oqx: corrupted or not an index file: line 2 has 74 characters, not 75; "
           "skipped\nNo duplicates found\n"_ba
        << 4;
}

void TestOqxDuplicates::groupsTheSameRecipeFromTheSameSource() {
    QFETCH(QList<QByteArray>, files);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    QFETCH(int, status);
    // Nothing below names dir, as the files are put through the class, but its constructor and
    // destructor frame the run.
    ShelfDir dir;
    QStringList args{u"duplicates"_s};
    for (qsizetype i = 0; i < files.size(); ++i) {
        // Index 0 gives a.oqx and 2 gives c.oqx, so the order of the list is also the order on the
        // command line. This naming holds for up to 26 files.
        const QString name = QChar(char16_t(u'a' + i)) + u".oqx"_s;
        ShelfDir::put(name, files.at(i));
        args.append(name);
    }
    const Outcome result = run(args);
    // A failing QCOMPARE leaves the method, so wrong text is reported ahead of a wrong status.
    QCOMPARE(result.out, out);
    QCOMPARE(result.err, err);
    QCOMPARE(result.status, status);
}

QTEST_GUILESS_MAIN(TestOqxDuplicates)
#include "tst_oqxduplicates.moc"
