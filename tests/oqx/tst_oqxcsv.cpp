// SPDX-License-Identifier: GPL-3.0-or-later
// oqx export and import in-process: the round trip, CSV as spreadsheets write it, every
// reason a row or an item is refused, and that nothing is written then.

#include <QBuffer>
#include <QRegularExpression>
#include <QTest>

#include "OqxFixture.h"
#include "OqxInProcess.h"

using namespace quorvel;
using namespace quorvel::oqx;
using namespace quorvel::oqx::testing;
using namespace Qt::StringLiterals;

namespace {

// The line with its bytes at the 0-based offset replaced.
QByteArray patched(QByteArray line, int offset, QByteArrayView bytes) {
    line.replace(offset, bytes.size(), bytes.toByteArray());
    return line;
}

QByteArray withPage(const QByteArray& line, const char* page) {
    return patched(line, PageWindow.offset, page);
}

const QByteArray Pie = item("Apple pie", "Desserts", "Orchard Lane Almanac", "12");
const QByteArray Brulee = item(
    "Cr\xE8me br\xFBl\xE9"
    "e",
    "Desserts", "Hollowmere Kitchen Book", "219");
const QByteArray LeekSoup = marked(item("Leek soup", "Soups", "Saltgrass Quarterly", "40"));
const QByteArray Oeufs = item(
    "\x8C"
    "ufs en cocotte",
    "Starters", "The Brindlewick Table", "7");
const QByteArray Roman =
    composeLine("Mac, cheese", "Pasta", "Gran's \"best\" book", "iv", PageRule::AsTyped);
const QByteArray NoPage =
    composeLine("Tea \x80 5", "Drinks", "\xA0Kettle \xFF", "", PageRule::AsTyped);
const QByteArray Indented = patched(item("Toast", "Breakfast", "", "3"), 46, "  Oat Notes");

const QByteArray Header = "Recipe,Category,Source,Page\r\n";
const QByteArray GoodRow = "Apple pie,Desserts,Orchard Lane Almanac,12\r\n";

QByteArray sampleIndex() {
    return readAll(QStringLiteral(QUORVEL_SOURCE_DIR "/resources/sample/Quorvel.oqx"));
}

// The lines an export refused as lossy, by the numbers its messages give.
QList<int> lossyLines(const QString& path, const QByteArray& err) {
    QList<int> lines;
    // Warnings of cells a spreadsheet may run name no loss.
    const QRegularExpression named(
        u"^"_s % QRegularExpression::escape(path) % u":(\\d+): (?!begins with ')"_s,
        QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch& match : named.globalMatch(QString::fromUtf8(err)))
        lines.append(match.captured(1).toInt());
    return lines;
}

// Exports the lines and names those refused; the others must then export and import back
// byte for byte.
QList<int> refusedOrComeBack(const QList<QByteArray>& lines) {
    FixtureDir dir;
    const QString all = dir.write(u"all.oqx"_s, indexBytes(lines));
    const Outcome first = run({u"export"_s, all});
    const QList<int> lossy = lossyLines(all, first.err);
    QList<QByteArray> kept;
    for (qsizetype n = 1; n <= lines.size(); ++n) {
        if (!lossy.contains(int(n))) kept.append(lines.at(n - 1));
    }
    const QByteArray index = indexBytes(kept);
    const QString path = dir.write(u"kept.oqx"_s, index);
    const QString csv = dir.path(u"kept.csv"_s);
    const Outcome exported = run({u"export"_s, path, u"-o"_s, csv});
    if (exported.status != 0 || !lossyLines(path, exported.err).isEmpty()) {
        qWarning("%s", exported.err.constData());
        return {-1};
    }
    const Outcome imported = run({u"import"_s, csv});
    if (imported.status != 0 || imported.out != index) {
        qWarning("%s", imported.err.constData());
        return {-1};
    }
    return lossy;
}

}  // namespace

class TestOqxCsv : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void roundTrip_data();
    void roundTrip();
    void writesRowsAsSpreadsheetsReadThem();
    void readsCsvAsSpreadsheetsWriteIt();
    void readsCsvFromOtherLocales_data();
    void readsCsvFromOtherLocales();
    void refusesRows_data();
    void refusesRows();
    void refusesFilesWithoutHeaderOrItems_data();
    void refusesFilesWithoutHeaderOrItems();
    void skipsRepeatedRows();
    void holdsAtMostTheCapacity();
    void refusesExportsThatWouldLoseBytes_data();
    void refusesExportsThatWouldLoseBytes();
    void exportsRepeatsWithAWarning();
    void everyByteComesBackOrIsRefused();
    void everyShortPageComesBackOrIsRefused();
    void importKeepsAPageThatIsNoNumberAsTyped_data();
    void importKeepsAPageThatIsNoNumberAsTyped();
    void helpShowsAnExample_data();
    void helpShowsAnExample();
    void showsTheVersion();
};

void TestOqxCsv::roundTrip_data() {
    QTest::addColumn<QByteArray>("index");
    QTest::addColumn<QString>("exportWarnings");  // %1: the index file
    QTest::addColumn<QString>("importWarnings");  // %1: the CSV
    QTest::newRow("sample index")                 // its line 71 is marked
        << sampleIndex() << QString()
        << u"%1:72: begins with '\u00FB', the deletion mark: imported as marked for deletion\n"_s;
    QTest::newRow("accents, a mark, pages of 1 to 3 characters, quotes and commas")
        << indexBytes({Brulee, LeekSoup, Oeufs, Roman, NoPage, Indented, withPage(Pie, "x  "),
                       withPage(Pie, " -5")})
        << u"%1:8: begins with '-': a spreadsheet may run it as a formula\n"_s
        << u"%1:3: begins with '\u00FB', the deletion mark: imported as marked for deletion\n"_s;
    QTest::newRow("cells a spreadsheet may run, each named")
        << indexBytes({item("=HYPERLINK(x)", "+1", "@here", "-5"), Pie})
        << u"%1:1: begins with '=': a spreadsheet may run it as a formula\n"
           u"%1:1: begins with '+': a spreadsheet may run it as a formula\n"
           u"%1:1: begins with '@': a spreadsheet may run it as a formula\n"
           u"%1:1: begins with '-': a spreadsheet may run it as a formula\n"_s
        << QString();
}

// Export, then import, gives the same file, through files and through standard output.
void TestOqxCsv::roundTrip() {
    QFETCH(QByteArray, index);
    QFETCH(QString, exportWarnings);
    QFETCH(QString, importWarnings);
    QVERIFY(!index.isEmpty());
    FixtureDir dir;
    const QString original = dir.write(u"index.oqx"_s, index);
    const QString csv = dir.path(u"index.csv"_s);
    const QString back = dir.path(u"back.oqx"_s);
    const int items = int(index.size() / (RecordLength + 2));

    const Outcome exported = run({u"export"_s, original, u"-o"_s, csv});
    QCOMPARE(QString::fromUtf8(exported.err), exportWarnings.arg(original));
    QCOMPARE(exported.status, 0);
    QCOMPARE(exported.out, (u"Exported %1 items to %2\n"_s.arg(items).arg(csv)).toUtf8());
    QCOMPARE(run({u"export"_s, original}).out, readAll(csv));

    const Outcome imported = run({u"import"_s, csv, u"-o"_s, back});
    QCOMPARE(QString::fromUtf8(imported.err), importWarnings.arg(csv));
    QCOMPARE(imported.status, 0);
    QCOMPARE(imported.out,
             (u"Wrote %1 items to %2, skipped 0 rows\n"_s.arg(items).arg(back)).toUtf8());
    QCOMPARE(readAll(back), index);
    QCOMPARE(run({u"import"_s, csv}).out, index);
}

void TestOqxCsv::writesRowsAsSpreadsheetsReadThem() {
    FixtureDir dir;
    const QString path = dir.write(u"index.oqx"_s, indexBytes({Brulee, LeekSoup, Roman, Indented}));
    const Outcome exported = run({u"export"_s, path});
    QCOMPARE(exported.status, 0);
    QCOMPARE(exported.out,
             "Recipe,Category,Source,Page\r\n"
             "Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
             "e,Desserts,Hollowmere Kitchen Book,219\r\n"
             "\xC3\xBB"
             "eek soup,Soups,Saltgrass Quarterly,40\r\n"
             "\"Mac, cheese\",Pasta,\"Gran's \"\"best\"\" book\",iv\r\n"
             "Toast,Breakfast,\"  Oat Notes\",3\r\n"_ba);
}

// A byte-order mark, CR LF and LF, quoted fields, a header in other letter case, trailing
// blanks, a page that is a number and one that only begins with one, and a last row
// without a line end.
void TestOqxCsv::readsCsvAsSpreadsheetsWriteIt() {
    FixtureDir dir;
    const QString csv = dir.write(u"sheet.csv"_s,
                                  "\xEF\xBB\xBF"
                                  "RECIPE,category,Source,PAGE\r\n"
                                  "\"Soup, hot\",Starters,\"The \"\"Good\"\" Book\",7\r\n"
                                  "Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
                                  "e   ,Desserts,Hollowmere Kitchen Book,219\n"
                                  "Pancakes,,,iv\r\n"
                                  "\"Porridge\",\"Breakfast\",  Oat Notes,12x\r\n"
                                  "Toast,Breakfast,Book, 3 ");
    const QString out = dir.path(u"sheet.oqx"_s);

    const Outcome imported = run({u"import"_s, csv, u"-o"_s, out});
    QCOMPARE(imported.err, QByteArray());
    QCOMPARE(imported.status, 0);
    QCOMPARE(imported.out, (u"Wrote 5 items to "_s % out % u", skipped 0 rows\n"_s).toUtf8());
    QCOMPARE(
        readAll(out),
        indexBytes(
            {item("Soup, hot", "Starters", "The \"Good\" Book", "7"), Brulee,
             composeLine("Pancakes", "", "", "iv", PageRule::AsTyped),
             withPage(patched(item("Porridge", "Breakfast", "", "1"), 46, "  Oat Notes"), "12x"),
             item("Toast", "Breakfast", "Book", "3")}));
}

// What spreadsheets write in other locales: semicolons where the comma is the decimal
// sign, CR alone as old Mac spreadsheets end lines, and Windows-1252 text.
void TestOqxCsv::readsCsvFromOtherLocales_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QList<QByteArray>>("items");

    const QByteArray soupHot = item("Soup, hot", "Starters", "Book; two", "7");
    QTest::newRow("semicolons, a quoted semicolon, commas as text")
        << QStringList{}
        << "Recipe;Category;Source;Page\r\nSoup, hot;Starters;\"Book; two\";7\r\n"
           "Apple pie;Desserts;Orchard Lane Almanac;12\r\n"_ba
        << QList<QByteArray>{soupHot, Pie};
    QTest::newRow("commas in the header: a semicolon is text")
        << QStringList{}
        << "Recipe,Category,Source,Page\r\n\"Soup, hot\",Starters,Book; two,7\r\n"_ba
        << QList<QByteArray>{soupHot};
    QTest::newRow("a quoted header with semicolons")
        << QStringList{}
        << "\"Recipe\";\"Category\";\"Source\";\"Page\"\nApple pie;Desserts;Orchard Lane Almanac;12\n"_ba
        << QList<QByteArray>{Pie};
    QTest::newRow("CR line ends, one after a quoted field")
        << QStringList{}
        << "Recipe,Category,Source,Page\rApple pie,Desserts,Orchard Lane Almanac,\"12\"\r"
           "Soup,Starters,Book,7\r"_ba
        << QList<QByteArray>{Pie, item("Soup", "Starters", "Book", "7")};
    QTest::newRow("CR, LF and CR LF mixed")
        << QStringList{}
        << "Recipe;Category;Source;Page\rApple pie;Desserts;Orchard Lane Almanac;12\n"
           "Soup;Starters;Book;7\r\nToast;Breakfast;Book;3"_ba
        << QList<QByteArray>{Pie, item("Soup", "Starters", "Book", "7"),
                             item("Toast", "Breakfast", "Book", "3")};
    QTest::newRow("Windows-1252") << QStringList{u"--encoding"_s, u"windows-1252"_s}
                                  << "Recipe;Category;Source;Page\r\nCr\xE8me br\xFBl\xE9"
                                     "e;Desserts;Hollowmere Kitchen Book;219\r\n\x8C"
                                     "ufs en cocotte;Starters;The Brindlewick Table;7\r\n"_ba
                                  << QList<QByteArray>{Brulee, Oeufs};
    QTest::newRow("Windows-1252, the name in any case and joined")
        << QStringList{u"--encoding=Windows-1252"_s}
        << "Recipe,Category,Source,Page\r\nTea \x80 5,Drinks,\xA0Kettle \xFF,\r\n"_ba
        << QList<QByteArray>{NoPage};
    QTest::newRow("UTF-8 named") << QStringList{u"--encoding=utf-8"_s} << Header + GoodRow
                                 << QList<QByteArray>{Pie};
}

void TestOqxCsv::readsCsvFromOtherLocales() {
    QFETCH(QStringList, options);
    QFETCH(QByteArray, text);
    QFETCH(QList<QByteArray>, items);
    FixtureDir dir;
    const QString csv = dir.write(u"sheet.csv"_s, text);

    const Outcome imported = run(QStringList{u"import"_s} + options + QStringList{csv});
    QCOMPARE(QString::fromUtf8(imported.err), u"Wrote %1 %2, skipped 0 rows\n"_s.arg(items.size())
                                                  .arg(items.size() == 1 ? u"item"_s : u"items"_s));
    QCOMPARE(imported.status, 0);
    QCOMPARE(imported.out, indexBytes(items));
}

void TestOqxCsv::refusesRows_data() {
    QTest::addColumn<QByteArray>("rows");   // below the header and one good row (row 2)
    QTest::addColumn<QString>("refusals");  // %1 stands for the CSV's path

    QTest::newRow("three fields") << "Soup,Starters,Book\r\n"_ba
                                  << u"%1:3: has 3 fields, not 4\n"_s;
    QTest::newRow("five fields") << "Soup, hot,Starters,Book,3\r\n"_ba
                                 << u"%1:3: has 5 fields, not 4\n"_s;
    QTest::newRow("Recipe too long") << "Twenty-nine characters long!!,a,b,1\r\n"_ba
                                     << u"%1:3: the Recipe has 29 characters, more than 28\n"_s;
    QTest::newRow("Category too long") << "Soup,Seventeen chars a,b,1\r\n"_ba
                                       << u"%1:3: the Category has 17 characters, more than 16\n"_s;
    QTest::newRow("Source too long") << "Soup,a,Twenty-six characters long,1\r\n"_ba
                                     << u"%1:3: the Source has 26 characters, more than 25\n"_s;
    QTest::newRow("Page too long")
        << "Soup,a,b,1234\r\n"_ba << u"%1:3: the Page has 4 characters, more than 3\n"_s;
    QTest::newRow("accents count as one character")
        << "Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
           "e with a long name,a,b,1\r\n"_ba
        << u"%1:3: the Recipe has 29 characters, more than 28\n"_s;
    QTest::newRow("no Windows-1252 byte")
        << "Snow \xE2\x98\x83,a,b,1\r\n"_ba
        << u"%1:3: the Recipe holds \u2603 (U+2603), which has no Windows-1252 byte\n"_s;
    QTest::newRow("outside the basic plane")
        << "Cake,Sweet \xF0\x9F\x8D\xB0,b,1\r\n"_ba
        << u"%1:3: the Category holds \U0001F370 (U+1F370), which has no Windows-1252 byte\n"_s;
    QTest::newRow("tab") << "Soup,a,Big\tBook,1\r\n"_ba
                         << u"%1:3: the Source holds a control character (U+0009)\n"_s;
    QTest::newRow("C1 control") << "Soup,a,b,\xC2\x81\r\n"_ba
                                << u"%1:3: the Page holds a control character (U+0081)\n"_s;
    QTest::newRow("line break inside quotes, rows counted as a spreadsheet does")
        << "\"Two\nlines\",a,b,1\r\nSoup,a,b,2\r\nSoup,a\r\n"_ba
        << u"%1:3: the Recipe holds a control character (U+000A)\n%1:5: has 2 fields, not 4\n"_s;
    QTest::newRow("empty Recipe") << ",a,b,1\r\n"_ba << u"%1:3: the Recipe is empty\n"_s;
    QTest::newRow("blank Recipe") << "   ,a,b,1\r\n"_ba << u"%1:3: the Recipe is empty\n"_s;
    QTest::newRow("not UTF-8") << "\xE9t\xE9,a,b,1\r\n"_ba
                               << u"%1:3: the Recipe is not UTF-8 text\n"_s;
    QTest::newRow("a CR inside a field ends the row")
        << "Soup\rhot,a,b,1\r\n"_ba << u"%1:3: has 1 field, not 4\n"_s;
    QTest::newRow("text after a closing quote")
        << "\"Soup\" hot,a,b,1\r\n"_ba << u"%1:3: text after the closing quote of a field\n"_s;
    QTest::newRow("quote never closed") << "Soup,a,b,1\r\n\"Stew,a,b,1\r\nPie,a,b,1\r\n"_ba
                                        << u"%1:4: a quoted field is not closed\n"_s;
    QTest::newRow("an empty line") << "\r\nSoup,a,b,1\r\n"_ba << u"%1:3: has 1 field, not 4\n"_s;
}

// Every refused row is named, nothing is written and the old file stays whole.
void TestOqxCsv::refusesRows() {
    QFETCH(QByteArray, rows);
    QFETCH(QString, refusals);
    FixtureDir dir;
    const QString csv = dir.write(u"rows.csv"_s, Header + GoodRow + rows);
    const QString out = dir.write(u"old.oqx"_s, indexBytes({Brulee}));

    const Outcome imported = run({u"import"_s, csv, u"-o"_s, out});
    const int count = int(refusals.count(u'\n'));
    QCOMPARE(QString::fromUtf8(imported.err),
             refusals.arg(csv) % u"oqx: "_s % QString::number(count) %
                 (count == 1 ? u" row"_s : u" rows"_s) % u" refused; nothing written\n"_s);
    QCOMPARE(imported.status, 1);
    QCOMPARE(imported.out, QByteArray());
    QCOMPARE(readAll(out), indexBytes({Brulee}));
    QCOMPARE(run({u"import"_s, csv}).out, QByteArray());
}

void TestOqxCsv::refusesFilesWithoutHeaderOrItems_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("error");
    const QString noHeader =
        u"%1:1: the first row must be the header Recipe,Category,Source,Page; nothing written\n"_s;
    QTest::newRow("empty file") << QByteArray() << noHeader;
    QTest::newRow("byte-order mark only") << "\xEF\xBB\xBF"_ba << noHeader;
    QTest::newRow("no header") << GoodRow << noHeader;
    QTest::newRow("a header of three") << "Recipe,Category,Source\r\n"_ba + GoodRow << noHeader;
    QTest::newRow("only the header")
        << Header << u"%1: no items below the header; nothing written\n"_s;
}

void TestOqxCsv::refusesFilesWithoutHeaderOrItems() {
    QFETCH(QByteArray, text);
    QFETCH(QString, error);
    FixtureDir dir;
    const QString csv = dir.write(u"rows.csv"_s, text);
    const Outcome imported = run({u"import"_s, csv, u"-o"_s, dir.path(u"new.oqx"_s)});
    QCOMPARE(QString::fromUtf8(imported.err), error.arg(csv));
    QCOMPARE(imported.status, 1);
    QVERIFY(!QFile::exists(dir.path(u"new.oqx"_s)));
}

// The duplicate rule of Input: the same item, letter case aside, after the page is aligned.
void TestOqxCsv::skipsRepeatedRows() {
    FixtureDir dir;
    const QString csv =
        dir.write(u"rows.csv"_s, Header + GoodRow +
                                     "APPLE PIE,desserts,orchard lane almanac, 12\r\n"
                                     "Apple pie,Desserts,Orchard Lane Almanac,13\r\n");
    const QString out = dir.path(u"new.oqx"_s);
    const Outcome imported = run({u"import"_s, csv, u"-o"_s, out});
    QCOMPARE(QString::fromUtf8(imported.err),
             csv % u":3: warning: repeats row 2 (letter case aside); skipped\n"_s);
    QCOMPARE(imported.status, 0);
    QCOMPARE(QString::fromUtf8(imported.out),
             u"Wrote 2 items to "_s % out % u", skipped 1 row\n"_s);
    QCOMPARE(readAll(out), indexBytes({Pie, withPage(Pie, " 13")}));
}

void TestOqxCsv::holdsAtMostTheCapacity() {
    QByteArray rows = Header;
    for (int n = 1; n <= CapacityCeiling; ++n)
        rows += "Recipe " + QByteArray::number(n) + ",a,b,1\r\n";
    FixtureDir dir;
    const QString full = dir.write(u"full.csv"_s, rows);
    const Outcome fits = run({u"import"_s, full, u"-o"_s, dir.path(u"full.oqx"_s)});
    QCOMPARE(fits.status, 0);
    QCOMPARE(readAll(dir.path(u"full.oqx"_s)).size(),
             qsizetype(CapacityCeiling) * (RecordLength + 2));

    const QString over = dir.write(u"over.csv"_s, rows + "One more,a,b,1\r\nAnd another,a,b,1\r\n");
    const Outcome refused = run({u"import"_s, over, u"-o"_s, dir.path(u"over.oqx"_s)});
    QCOMPARE(QString::fromUtf8(refused.err),
             over %
                 u":16002: item 16001: an index holds at most 16000 items; this and every "
                 u"later item row are refused\noqx: 2 rows refused; nothing written\n"_s);
    QCOMPARE(refused.status, 1);
    QVERIFY(!QFile::exists(dir.path(u"over.oqx"_s)));
}

void TestOqxCsv::refusesExportsThatWouldLoseBytes_data() {
    QTest::addColumn<QByteArray>("lossy");  // item 2, between two good ones
    QTest::addColumn<QString>("reason");
    QTest::newRow("column 29") << patched(Pie, 28, "x") << u"column 29 holds \"x\", not a blank"_s;
    QTest::newRow("column 46") << patched(Pie, 45, "\xE9")
                               << u"column 46 holds \"\u00E9\", not a blank"_s;
    QTest::newRow("column 72") << patched(Pie, 71, "1") << u"column 72 holds \"1\", not a blank"_s;
    QTest::newRow("number with a leading zero, right-aligned")
        << withPage(Pie, " 05") << u"the page \" 05\" would come back as \"05 \""_s;
    QTest::newRow("number left-aligned")
        << withPage(Pie, "12 ") << u"the page \"12 \" would come back as \" 12\""_s;
    QTest::newRow("text right-aligned")
        << withPage(Pie, " iv") << u"the page \" iv\" would come back as \"iv \""_s;
    QTest::newRow("control character")
        << patched(Pie, 5, "\t") << u"the Recipe holds a control character (U+0009)"_s;
    QTest::newRow("blank Recipe") << patched(Pie, 0, QByteArray(28, ' '))
                                  << u"the Recipe is empty"_s;
}

// An item that would not come back as it is stops the export; nothing is written.
void TestOqxCsv::refusesExportsThatWouldLoseBytes() {
    QFETCH(QByteArray, lossy);
    QFETCH(QString, reason);
    FixtureDir dir;
    const QString path = dir.write(u"index.oqx"_s, indexBytes({Pie, lossy, Brulee}));
    const QString csv = dir.path(u"index.csv"_s);
    const Outcome exported = run({u"export"_s, path, u"-o"_s, csv});
    QCOMPARE(QString::fromUtf8(exported.err),
             path % u":2: "_s % reason %
                 u"\noqx: 1 item cannot be exported without loss; nothing written\n"_s);
    QCOMPARE(exported.status, 1);
    QCOMPARE(exported.out, QByteArray());
    QVERIFY(!QFile::exists(csv));
}

// Import will skip the repeat, and says so too; the rest of the index must not be held back.
void TestOqxCsv::exportsRepeatsWithAWarning() {
    FixtureDir dir;
    const QByteArray shouted = item("APPLE PIE", "Desserts", "Orchard Lane Almanac", "12");
    const QString path = dir.write(u"index.oqx"_s, indexBytes({Pie, Brulee, shouted}));
    const Outcome exported = run({u"export"_s, path});
    QCOMPARE(QString::fromUtf8(exported.err),
             path % u":3: warning: repeats line 1 (letter case aside); import will skip it\n"_s);
    QCOMPARE(exported.status, 0);
    QVERIFY(exported.out.endsWith("\r\nAPPLE PIE,Desserts,Orchard Lane Almanac,12\r\n"));
}

// Export refuses an item only when its bytes would not come back as they are; each byte in
// a text field, the mark among them, either comes back or names its item.
void TestOqxCsv::everyByteComesBackOrIsRefused() {
    QList<QByteArray> lines;
    QList<int> refused;  // the control characters and the bytes the code page leaves out
    for (int b = 0; b < 256; ++b) {
        if (b == '\n' || b == '\r') continue;  // they end a line of the index
        const QByteArray source = "Item " + QByteArray::number(b);
        lines.append(patched(item("x", "y", source.constData(), "1"), 1, QByteArray(1, char(b))));
        const bool undefined = b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
        if (b < 0x20 || b == 0x7F || undefined) refused.append(int(lines.size()));
    }
    QCOMPARE(refusedOrComeBack(lines), refused);
}

// The page rule reads a number from the start of the text: every text of up to three
// characters that mixes digits, signs, points, exponents, letters and blanks either comes
// back as it is or names its item.
void TestOqxCsv::everyShortPageComesBackOrIsRefused() {
    const QByteArray characters = " 0179-+.eEx,\"\xE9";
    QList<QByteArray> lines;
    for (char a : characters) {
        for (char b : characters) {
            for (char c : characters) {
                const QByteArray recipe = "Page " + QByteArray::number(lines.size() + 1);
                const char page[] = {a, b, c, '\0'};
                lines.append(withPage(item(recipe.constData(), "y", "z", "1"), page));
            }
        }
    }
    const QList<int> lossy = refusedOrComeBack(lines);
    QVERIFY(!lossy.contains(-1));
    const auto lineOf = [&lines](const char* page) {
        for (qsizetype n = 0; n < lines.size(); ++n) {
            if (lines.at(n).endsWith(page)) return int(n + 1);
        }
        return 0;
    };
    for (const char* back : {"  7", "-17", " -1", "197", "x 1", "x  ", "\xE9, ", "   ", "007",
                             "1e7", "+7 ", ".7 ", "1,7", "0x1"})
        QVERIFY2(!lossy.contains(lineOf(back)), back);
    for (const char* lost : {"7  ", " x ", " 07", " 1e", " -0"})
        QVERIFY2(lossy.contains(lineOf(lost)), lost);
}

void TestOqxCsv::importKeepsAPageThatIsNoNumberAsTyped_data() {
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<QByteArray>("columns");
    QTest::newRow("a number") << "7"_ba
                              << "  7"_ba;
    QTest::newRow("a number among blanks") << " 12 "_ba
                                           << " 12"_ba;
    QTest::newRow("a negative number") << "-5"_ba
                                       << " -5"_ba;
    QTest::newRow("an exponent") << "1e3"_ba
                                 << "1e3"_ba;
    QTest::newRow("a decimal comma") << "1,5"_ba
                                     << "1,5"_ba;
    QTest::newRow("leading zeros") << "007"_ba
                                   << "007"_ba;
    QTest::newRow("a number and a letter") << "12a"_ba
                                           << "12a"_ba;
    QTest::newRow("a sign") << "+5"_ba
                            << "+5 "_ba;
    QTest::newRow("a numeral") << "iv"_ba
                               << "iv "_ba;
}

// A page that only begins with a number keeps its characters, and export takes the item
// back as it is.
void TestOqxCsv::importKeepsAPageThatIsNoNumberAsTyped() {
    QFETCH(QByteArray, typed);
    QFETCH(QByteArray, columns);
    FixtureDir dir;
    const QString csv = dir.write(
        u"in.csv"_s, "Recipe,Category,Source,Page\r\nPie,Desserts,Book,\"" + typed + "\"\r\n");
    const QString out = dir.path(u"in.oqx"_s);

    const Outcome imported = run({u"import"_s, csv, u"-o"_s, out});

    QCOMPARE(imported.status, 0);
    QCOMPARE(readAll(out),
             indexBytes({withPage(item("Pie", "Desserts", "Book", "1"), columns.constData())}));
    const Outcome exported = run({u"export"_s, out});
    QCOMPARE(exported.status, 0);
    QVERIFY2(exported.out.contains(typed.trimmed()), exported.out.constData());
}

void TestOqxCsv::helpShowsAnExample_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("example");
    QTest::newRow("export") << u"export"_s
                            << u"\nExample:\n  oqx export Quorvel.oqx -o recipes.csv\n"_s;
    QTest::newRow("import") << u"import"_s
                            << u"\nExample:\n  oqx import recipes.csv -o Quorvel.oqx\n"_s;
}

void TestOqxCsv::helpShowsAnExample() {
    QFETCH(QString, command);
    QFETCH(QString, example);
    const Outcome help = run({command, u"--help"_s});
    QCOMPARE(help.status, 0);
    QVERIFY2(QString::fromUtf8(help.out).startsWith(u"usage: oqx "_s % command),
             help.out.constData());
    QVERIFY2(QString::fromUtf8(help.out).contains(example), help.out.constData());
}

void TestOqxCsv::showsTheVersion() {
    for (const QStringList& args :
         {QStringList{u"--version"_s}, QStringList{u"import"_s, u"--version"_s}}) {
        const Outcome version = run(args);
        QCOMPARE(version.status, 0);
        // The version line, then the licence as GNU tools state it.
        QVERIFY2(QRegularExpression(u"^oqx \\d+\\.\\d+\nCopyright \\(C\\) \\d{4} .+\n"
                                    u"License GPLv3\\+: GNU GPL version 3 or later "
                                    u"<https://gnu.org/licenses/gpl.html>.\n"
                                    u"This is free software: you are free to change and "
                                    u"redistribute it.\n"
                                    u"There is NO WARRANTY, to the extent permitted by law.\n$"_s)
                     .match(QString::fromUtf8(version.out))
                     .hasMatch(),
                 version.out.constData());
    }
}

QTEST_GUILESS_MAIN(TestOqxCsv)
#include "tst_oqxcsv.moc"
