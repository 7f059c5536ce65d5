// SPDX-License-Identifier: GPL-3.0-or-later
// oqx find over several files and folders: FILE:N: before each match, files skipped with
// a word, and the exit status telling both whether anything matched and whether anything
// was skipped.

#include <QTest>

#include "OqxInProcess.h"
#include "OqxShelfFixture.h"

using namespace quorvel;
using namespace quorvel::oqx;
using namespace quorvel::oqx::testing;
using namespace Qt::StringLiterals;

namespace {

// Checks oqx find when it is given several files or a folder. Each data row names the files to
// create, their contents and the arguments, with the output, messages and status that must follow;
// the test method creates them, puts "find" before the arguments and compares. Matches go to the
// output and everything about skipped files or a lack of matches to the messages. The status is 0
// for a match and 1 for none, or 3 and 4 when something was skipped as well.
const QByteArray Pie = item("Apple pie", "Desserts", "Orchard Lane Almanac", "12");
const QByteArray Crust = item("Pie crust", "Baking", "Larchmoor Baking Notes", "3");
const QByteArray Soup = item("Leek soup", "Soups", "Saltgrass Quarterly", "40");
const QByteArray LoudPie = item("PORK PIE", "Meat", "Fennick House Cookery", "88");
// The accented letters are single bytes here, E2, E9 and FB, which lets the last two rows tell
// converted output from raw.
const QByteArray Pate = item("P\xE2t\xE9 en cro\xFBte pie", "Starters", "Tidewick", "9");
const QByteArray Corrupted = indexBytes({Soup, Pie.left(74), Crust});

}  // namespace

class TestOqxFindMany : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void findAcrossFiles_data();
    void findAcrossFiles();
};

// The columns names and contents are paired by position and must be of equal length in each row.
void TestOqxFindMany::findAcrossFiles_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<QByteArray>>("contents");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");
    QTest::addColumn<int>("status");

    // "pie" is found in items 1 and 3 of the first file and item 2 of the second. Soup sits
    // between or before them so that item numbers differ from match numbers.
    const QList<QByteArray> two{indexBytes({Pie, Soup, Crust}), indexBytes({Soup, LoudPie})};
    QTest::newRow("two files, each match named FILE:N:, letter case aside")
        << QStringList{u"a.oqx"_s, u"b.oqx"_s} << two
        << QStringList{u"recipe"_s, u"pie"_s, u"a.oqx"_s, u"b.oqx"_s}
        << match("a.oqx", 1, Pie) + match("a.oqx", 3, Crust) + match("b.oqx", 2, LoudPie)
        << QByteArray() << 0;
    // Same files and query as above with the arguments swapped; only the order of the output
    // changes.
    QTest::newRow("in the order given, not the order of names")
        << QStringList{u"a.oqx"_s, u"b.oqx"_s} << two
        << QStringList{u"recipe"_s, u"pie"_s, u"b.oqx"_s, u"a.oqx"_s}
        << match("b.oqx", 2, LoudPie) + match("a.oqx", 1, Pie) + match("a.oqx", 3, Crust)
        << QByteArray() << 0;
    // b.OQX is created before a.oqx, so the expected order cannot come from the order of creation.
    // notes.txt and sub/oqx both hold an item that would match; the latter has no dot and so is no
    // *.oqx.
    QTest::newRow("-r walks folders in name order, *.oqx in any letter case, nothing else")
        << QStringList{u"shelf/b.OQX"_s, u"shelf/a.oqx"_s, u"shelf/notes.txt"_s,
                       u"shelf/sub/c.Oqx"_s, u"shelf/sub/oqx"_s}
        << QList<QByteArray>{indexBytes({LoudPie}), indexBytes({Pie}), indexBytes({Crust}),
                             indexBytes({Crust}), indexBytes({Pie})}
        << QStringList{u"-r"_s, u"recipe"_s, u"pie"_s, u"shelf"_s}
        << match("shelf/a.oqx", 1, Pie) + match("shelf/b.OQX", 1, LoudPie) +
               match("shelf/sub/c.Oqx", 1, Crust)
        << QByteArray() << 0;
    // The same notes.txt name that the folder walk passes over is searched here, because it is an
    // argument itself.
    QTest::newRow("a file named on the command line is taken whatever its name")
        << QStringList{u"shelf/notes.txt"_s, u"a.oqx"_s}
        << QList<QByteArray>{indexBytes({Crust}), indexBytes({Soup})}
        << QStringList{u"recipe"_s, u"pie"_s, u"a.oqx"_s, u"shelf/notes.txt"_s}
        << match("shelf/notes.txt", 1, Crust) << QByteArray() << 0;
    // The pie in shelf/a.oqx must not appear, and the search goes on to b.oqx. Status 3 joins the
    // match with the skipped folder.
    QTest::newRow("a folder without -r is named and skipped")
        << QStringList{u"shelf/a.oqx"_s, u"b.oqx"_s}
        << QList<QByteArray>{indexBytes({Pie}), indexBytes({LoudPie})}
        << QStringList{u"recipe"_s, u"pie"_s, u"shelf"_s, u"b.oqx"_s} << match("b.oqx", 1, LoudPie)
        << "oqx: shelf: a folder (give -r to search its files)\n"_ba << 3;
    // No match from bad.oqx is shown, not even from its well-formed lines, while the files on both
    // sides of it are searched.
    QTest::newRow("a corrupted file in the middle is named and skipped")
        << QStringList{u"a.oqx"_s, u"bad.oqx"_s, u"c.oqx"_s}
        << QList<QByteArray>{indexBytes({Pie}), Corrupted, indexBytes({LoudPie})}
        << QStringList{u"recipe"_s, u"pie"_s, u"a.oqx"_s, u"bad.oqx"_s, u"c.oqx"_s}
        << match("a.oqx", 1, Pie) + match("c.oqx", 1, LoudPie)
        << "oqx: bad.oqx: corrupted or not an index file: line 2 has 74 characters, not 75; "
           "skipped\n"_ba
        << 3;
    // No source in the two files contains "Quill". The remark goes to the messages, leaving the
    // output empty for whatever reads it.
    QTest::newRow("nothing matches") << QStringList{u"a.oqx"_s, u"b.oqx"_s} << two
                                     << QStringList{u"source"_s, u"Quill"_s, u"a.oqx"_s, u"b.oqx"_s}
                                     << QByteArray() << "NO matches found!\n"_ba << 1;
    // The missing file is reported first and the lack of matches last; together they give status
    // 4, not 1 or 2.
    QTest::newRow("nothing matches and a file is missing")
        << QStringList{u"a.oqx"_s} << QList<QByteArray>{indexBytes({Soup})}
        << QStringList{u"recipe"_s, u"pie"_s, u"a.oqx"_s, u"none.oqx"_s} << QByteArray()
        << "oqx: none.oqx: there is no such file\nNO matches found!\n"_ba << 4;
    // A file of zero bytes neither raises a message nor turns status 0 into 3.
    QTest::newRow("an empty file holds no items and is no fault")
        << QStringList{u"a.oqx"_s, u"empty.oqx"_s}
        << QList<QByteArray>{indexBytes({Pie}), QByteArray()}
        << QStringList{u"recipe"_s, u"pie"_s, u"empty.oqx"_s, u"a.oqx"_s} << match("a.oqx", 1, Pie)
        << QByteArray() << 0;
    // The two spellings lead to one file, and the match carries the one given first.
    QTest::newRow("one file reached twice is searched once")
        << QStringList{u"a.oqx"_s} << QList<QByteArray>{indexBytes({Pie})}
        << QStringList{u"recipe"_s, u"pie"_s, u"a.oqx"_s, u"./a.oqx"_s} << match("a.oqx", 1, Pie)
        << QByteArray() << 0;
    // "start" is found inside "Starters". The second file is empty and adds nothing but a second
    // name, as matches here are expected with FILE:N:. Latin-1 serves for the conversion because
    // these three letters have the same codes in Windows-1252.
    QTest::newRow("items shown as UTF-8")
        << QStringList{u"a.oqx"_s, u"b.oqx"_s}
        << QList<QByteArray>{indexBytes({Pate}), QByteArray()}
        << QStringList{u"category"_s, u"start"_s, u"a.oqx"_s, u"b.oqx"_s}
        << match("a.oqx", 1, QString::fromLatin1(Pate).toUtf8()) << QByteArray() << 0;
    // Same files and query as above; the expected bytes are the item itself, with no conversion.
    QTest::newRow("--raw: items as stored")
        << QStringList{u"a.oqx"_s, u"b.oqx"_s}
        << QList<QByteArray>{indexBytes({Pate}), QByteArray()}
        << QStringList{u"--raw"_s, u"category"_s, u"start"_s, u"a.oqx"_s, u"b.oqx"_s}
        << match("a.oqx", 1, Pate) << QByteArray() << 0;
}

void TestOqxFindMany::findAcrossFiles() {
    QFETCH(QStringList, names);
    QFETCH(QList<QByteArray>, contents);
    QFETCH(QStringList, args);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    QFETCH(int, status);
    ShelfDir shelf;
    shelf.put(names, contents);
    // Options in a row, such as -r or --raw, therefore come after the command name.
    const Outcome result = run(QStringList{u"find"_s} + args);
    QCOMPARE(result.out, out);
    QCOMPARE(result.err, err);
    QCOMPARE(result.status, status);
}

QTEST_GUILESS_MAIN(TestOqxFindMany)
#include "tst_oqxfindmany.moc"
