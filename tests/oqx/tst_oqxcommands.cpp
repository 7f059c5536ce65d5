// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of oqx run in-process on small index files: exact texts and exit statuses.

#include <QBuffer>
#include <QDir>
#include <QTest>

#include "OqxFixture.h"
#include "OqxInProcess.h"

using namespace quorvel;
using namespace quorvel::oqx;
using namespace quorvel::oqx::testing;
using namespace Qt::StringLiterals;

namespace {

// The item numbers at the start of numbered lines, in order.
QList<int> numbersOf(const QByteArray& out) {
    QList<int> numbers;
    // A text that ends in a line feed splits into its lines plus an empty entry, which must not
    // count as an item.
    for (const QByteArray& line : out.split('\n')) {
        // Numbers stand right-aligned in the first five characters: "    2 Apple pie" gives "
        // 2", trimmed to 2. A line without a number there would give 0, which no expected list
        // holds.
        if (!line.isEmpty()) numbers.append(line.left(5).trimmed().toInt());
    }
    return numbers;
}

const QByteArray Pie = item("Apple pie", "Desserts", "Orchard Lane Almanac", "12");
const QByteArray Crust = item("Pie crust", "Baking", "Larchmoor Baking Notes", "3");
// The bytes are Windows-1252: 0xE8, 0xFB and 0xE9 for è, û and é. The literal is split before its
// last letter because e is a hex digit and would be read as part of the escape before it.
const QByteArray Brulee = item(
    "Cr\xE8me br\xFBl\xE9"
    "e",
    "Desserts", "Hollowmere Kitchen Book", "219");
// The mark takes the place of the first letter, so listings show this item as "ûeek soup", while
// the rest of its text can still be found.
const QByteArray LeekSoup = marked(item("Leek soup", "Soups", "Saltgrass Quarterly", "40"));
const QByteArray Oeufs = item(
    "\x8C"
    "ufs en cocotte",
    "Starters", "The Brindlewick Table", "31");

// Plain byte order: upper case before lower case.
const QByteArray LowerApple = item("apple", "Fruit", "B", "1");
// Zucchini shares source A with Banana, and Banana shares the category Fruit with LowerApple,
// which brings the tie-breaking fields into play. With these three items the four rows of the sort
// test give four different orders, so a mixed-up key shows.
const QByteArray Zucchini = item("Zucchini", "Vegetables", "A", "2");
const QByteArray Banana = item("Banana", "Fruit", "A", "3");
const QByteArray Aubergine = item("Aubergine", "Vegetables", "C", "4");

// Valid lines stand before and after a third one that is a character short of 75, so a command
// that merely skipped bad lines would still find three items here.
const QByteArray Corrupted = indexBytes({Pie, Crust, Pie.left(74), Brulee});

}  // namespace

// The usual path of a test: a FixtureDir takes the index bytes under a name and returns the path,
// run() carries out the command, and the Outcome's out, err and status are compared. The _data
// slots build their tables before the test's folder exists, so they hold placeholders such as PATH
// or FILE, which the test replaces with the real path. In these tests status 0 is success, 1 means
// that the content was refused or gave no result, and 2 that a file could not be opened or written
// or that the arguments were wrong.
class TestOqxCommands : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void checkReportsTheOutcome_data();
    void checkReportsTheOutcome();
    void unreadableFileIsAFailure_data();
    void unreadableFileIsAFailure();
    void itemCommandsRefuseWhatTheProgramRejects_data();
    void itemCommandsRefuseWhatTheProgramRejects();
    void listShowsNumberedLines();
    void listConvertsWindows1252UnlessRaw();
    void controlCharactersAreShownUnlessRaw_data();
    void controlCharactersAreShownUnlessRaw();
    void fileNamesCannotSteerTheTerminal();
    void findSelectsByField_data();
    void findSelectsByField();
    void findPrintsTheNumberedLinesOfMatches();
    void findWithoutMatch();
    void sortDropsMarkedAndOrders_data();
    void sortDropsMarkedAndOrders();
    void sortWritesTheOutputFile();
    void sortCanReplaceItsInput();
    void sortWritesNothingWhenEveryItemIsMarked();
    void writingCommandsRefuseAFileNotReadWhole_data();
    void writingCommandsRefuseAFileNotReadWhole();
    void sortReportsAnUnwritableOutput();
    void helpAndUsageErrors();
    void aMissingFileHasOneMessage_data();
    void aMissingFileHasOneMessage();
    void standardInputOnlyWhereItCanBeRead_data();
    void standardInputOnlyWhereItCanBeRead();
};

void TestOqxCommands::checkReportsTheOutcome_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("reason");  // on standard error, PATH for the file's path
    QTest::addColumn<int>("status");

    // The marked soup is counted too: check looks at the form of the lines and does not drop
    // marked items.
    QTest::newRow("accepted") << u"items.oqx"_s << indexBytes({Pie, Crust, LeekSoup})
                              << "ITEMS.OQX contains 3 items!\n"_ba << QByteArray() << 0;
    QTest::newRow("one item") << u"One.oqx"_s << indexBytes({Pie})
                              << "ONE.OQX contains 1 items!\n"_ba << QByteArray() << 0;
    // Joined by hand, because indexBytes ends its lines with CR LF; a lone line feed has to be
    // accepted as well.
    QTest::newRow("LF line ends") << u"lf.oqx"_s << (Pie + '\n' + Crust + '\n')
                                  << "LF.OQX contains 2 items!\n"_ba << QByteArray() << 0;
    // Brulee has no line end, so three items in the file count as 2, without complaint. Commands
    // that write refuse such a file, as writingCommandsRefuseAFileNotReadWhole shows.
    QTest::newRow("last line without line end")
        << u"cut.oqx"_s << (indexBytes({Pie, Crust}) + Brulee) << "CUT.OQX contains 2 items!\n"_ba
        << QByteArray() << 0;
    QTest::newRow("accented name upper-cased")
        << u"crème.oqx"_s << indexBytes({Pie}) << "CRÈME.OQX contains 1 items!\n"_ba << QByteArray()
        << 0;
    QTest::newRow("any extension") << u"recipes.txt"_s << indexBytes({Pie})
                                   << "RECIPES.TXT contains 1 items!\n"_ba << QByteArray() << 0;
    // Empty means no bytes at all and has its own message, with nothing on standard error. The
    // next row, a file of just one line end, counts as a line of 0 characters instead.
    QTest::newRow("empty") << u"empty.oqx"_s << QByteArray() << "EMPTY.OQX is empty!\n"_ba
                           << QByteArray() << 1;
    QTest::newRow("only a line end")
        << u"blank.oqx"_s << "\r\n"_ba
        << "BLANK.OQXis either corrupted or not an OQX-file!\n"_ba
        << "oqx: PATH: corrupted or not an index file: line 1 has 0 characters, not 75\n"_ba << 1;
    QTest::newRow("short line among valid ones")
        << u"short.oqx"_s << Corrupted << "SHORT.OQXis either corrupted or not an OQX-file!\n"_ba
        << "oqx: PATH: corrupted or not an index file: line 3 has 74 characters, not 75\n"_ba << 1;
    QTest::newRow("long line")
        << u"long.oqx"_s << indexBytes({Pie, Crust + ' '})
        << "LONG.OQXis either corrupted or not an OQX-file!\n"_ba
        << "oqx: PATH: corrupted or not an index file: line 2 has 76 characters, not 75\n"_ba << 1;
    QTest::newRow("line of one character")
        << u"one.oqx"_s << indexBytes({Pie, "x"})
        << "ONE.OQXis either corrupted or not an OQX-file!\n"_ba
        << "oqx: PATH: corrupted or not an index file: line 2 has 1 character, not 75\n"_ba << 1;
    // The line has 300 bytes, but the message says 261: a longer line is counted no further than
    // that.
    QTest::newRow("line over 261 bytes")
        << u"huge.oqx"_s << indexBytes({Pie, QByteArray(300, 'x')})
        << "HUGE.OQXis either corrupted or not an OQX-file!\n"_ba
        << "oqx: PATH: corrupted or not an index file: line 2 has 261 characters, not 75\n"_ba << 1;
    QTest::newRow("lines beyond the capacity are left unread")
        << u"big.oqx"_s << (indexBytes({Pie}).repeated(16000) + "short\r\n")
        << "BIG.OQX contains 16000 items!\n"_ba << QByteArray() << 0;
}

void TestOqxCommands::checkReportsTheOutcome() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, message);
    QFETCH(QByteArray, reason);
    QFETCH(int, status);
    FixtureDir dir;
    const QString path = dir.write(name, bytes);
    const Outcome result = run({u"check"_s, path});
    QCOMPARE(result.out, message);
    // replace() changes the array it is called on, so it works on a copy. Rows with an empty
    // reason expect standard error to stay empty.
    QCOMPARE(result.err, QByteArray(reason).replace("PATH", path.toUtf8()));
    QCOMPARE(result.status, status);
}

void TestOqxCommands::unreadableFileIsAFailure_data() {
    QTest::addColumn<QStringList>("command");
    QTest::addColumn<bool>("directory");

    // Each entry lacks just its last argument, the file, which the test appends.
    const QStringList commands[] = {
        {u"check"_s}, {u"list"_s}, {u"find"_s, u"recipe"_s, u"*"_s}, {u"sort"_s, u"recipe"_s}};
    for (const QStringList& command : commands) {
        QTest::addRow("%s missing", qPrintable(command.front())) << command << false;
        QTest::addRow("%s directory", qPrintable(command.front())) << command << true;
    }
}

void TestOqxCommands::unreadableFileIsAFailure() {
    QFETCH(QStringList, command);
    QFETCH(bool, directory);
    FixtureDir dir;
    const QString path = directory ? dir.path(u"."_s) : dir.path(u"none.oqx"_s);
    const Outcome result = run(command << path);
    // A file that cannot be read at all ends with 2; one that can be read but has unusable content
    // ends with 1, as the next test shows.
    QCOMPARE(result.status, 2);
    QCOMPARE(result.out, QByteArray());
    const QByteArray reason = directory
                                  ? ": not a file that can be read (a folder, pipe or device)\n"
                                  : ": there is no such file\n";
    QCOMPARE(result.err, "oqx: " + path.toUtf8() + reason);
}

void TestOqxCommands::itemCommandsRefuseWhatTheProgramRejects_data() {
    QTest::addColumn<QStringList>("command");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("message");

    // Named as given, not as the program shows the name.
    const QByteArray empty = "oqx: PATH: empty, no item in it\n";
    const QByteArray corrupted =
        "oqx: PATH: corrupted or not an index file: line 3 has 74 characters, not 75\n";
    const QStringList commands[] = {{u"list"_s},
                                    {u"list"_s, u"--raw"_s},
                                    {u"find"_s, u"recipe"_s, u"*"_s},
                                    {u"sort"_s, u"recipe"_s}};
    for (const QStringList& command : commands) {
        // The whole command names the row, because list appears twice here and its first word
        // alone would give two rows the same name.
        const QString name = command.join(u' ');
        QTest::addRow("%s empty", qPrintable(name)) << command << QByteArray() << empty;
        QTest::addRow("%s corrupted", qPrintable(name)) << command << Corrupted << corrupted;
    }
}

void TestOqxCommands::itemCommandsRefuseWhatTheProgramRejects() {
    QFETCH(QStringList, command);
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, message);
    FixtureDir dir;
    const QString path = dir.write(u"x.oqx"_s, bytes);
    const Outcome result = run(command << path);
    // The two good lines ahead of the short one must not be printed either: the file is judged
    // whole before anything goes out.
    QCOMPARE(result.out, QByteArray());
    QCOMPARE(result.err, QByteArray(message).replace("PATH", path.toUtf8()));
    QCOMPARE(result.status, 1);
}

void TestOqxCommands::listShowsNumberedLines() {
    FixtureDir dir;
    const Outcome result = run({u"list"_s, dir.write(u"a.oqx"_s, indexBytes({Pie, LeekSoup}))});
    QCOMPARE(result.status, 0);
    QCOMPARE(result.err, QByteArray());
    // A marked item is listed like any other; its mark shows as U+00FB.
    QCOMPARE(
        result.out,
        "    1 Apple pie                    Desserts         Orchard Lane Almanac       12\n"
        "    2 ûeek soup                    Soups            Saltgrass Quarterly        40\n"_ba);
}

void TestOqxCommands::listConvertsWindows1252UnlessRaw() {
    FixtureDir dir;
    const QString path = dir.write(u"a.oqx"_s, indexBytes({Brulee, Oeufs}));

    const Outcome shown = run({u"list"_s, path});
    QCOMPARE(shown.status, 0);
    const QList<QByteArray> lines = shown.out.split('\n');
    QCOMPARE(lines.size(), 3);
    QVERIFY2(lines.at(0).startsWith("    1 Crème brûlée                 Desserts"),
             lines.at(0).constData());
    // 0x8C is a letter in Windows-1252 (not a control code as in Latin-1).
    QVERIFY2(lines.at(1).startsWith("    2 Œufs en cocotte              Starters"),
             lines.at(1).constData());

    const Outcome raw = run({u"list"_s, path, u"--raw"_s});
    QCOMPARE(raw.status, 0);
    QCOMPARE(raw.out, numberedLine(1, Brulee) + '\n' + numberedLine(2, Oeufs) + '\n');
    // Unconverted, each character stays one byte, so both lines have the fixed length plus a line
    // feed; as UTF-8 the accented letters would make them longer.
    QCOMPARE(raw.out.size(), 2 * (NumberedLineLength + 1));
}

void TestOqxCommands::controlCharactersAreShownUnlessRaw_data() {
    QTest::addColumn<QStringList>("command");
    QTest::newRow("list") << QStringList{u"list"_s};
    // The item in the test has x as its category, so this query finds it and both rows expect the
    // same line.
    QTest::newRow("find") << QStringList{u"find"_s, u"category"_s, u"x"_s};
}

// An item that would retitle and clear the terminal is shown as text; --raw stays exact.
void TestOqxCommands::controlCharactersAreShownUnlessRaw() {
    QFETCH(QStringList, command);
    // ESC ] 0 ; title BEL ESC [ 2 J, a tab, and byte 0x9D (U+009D, a C1 control).
    const QByteArray hostile = item("\x1b]0;owned\x07\x1b[2J\tA\x9d", "x", "y", "1");
    FixtureDir dir;
    const QString path = dir.write(u"a.oqx"_s, indexBytes({hostile}));

    const Outcome shown = run(QStringList(command) << path);
    QCOMPARE(shown.status, 0);
    // Each control byte turns into four visible characters, such as \x1b for ESC, and the tab is
    // no exception.
    QVERIFY2(shown.out.startsWith("    1 \\x1b]0;owned\\x07\\x1b[2J\\x09A\\x9d    "),
             shown.out.constData());
    // The final line feed is cut off first, being the one control byte allowed. The cast matters
    // where char is signed: a byte from 0x80 up would be negative and fail the comparison with
    // 0x20.
    for (const char byte : shown.out.chopped(1))
        QVERIFY2(uchar(byte) >= 0x20 && byte != 0x7f, shown.out.constData());

    const Outcome raw = run(QStringList(command) << u"--raw"_s << path);
    QCOMPARE(raw.out, numberedLine(1, hostile) + '\n');
}

// A file name is shown the same way in every message, including a read failure.
void TestOqxCommands::fileNamesCannotSteerTheTerminal() {
    FixtureDir dir;
    const QString path = dir.write(u"\x1b]0;owned\x07.oqx"_s, {});
    const Outcome empty = run({u"check"_s, path});
    // The name is upper-cased before it is escaped: OWNED and OQX are in capitals, yet the escapes
    // keep their small x and b.
    QCOMPARE(empty.out, "\\x1b]0;OWNED\\x07.OQX is empty!\n"_ba);

    const Outcome missing = run({u"list"_s, path + u"\x1b[2J"_s});
    QCOMPARE(missing.err, "oqx: " + dir.path(u"\\x1b]0;owned\\x07.oqx\\x1b[2J"_s).toUtf8() +
                              ": there is no such file\n");
}

void TestOqxCommands::findSelectsByField_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("query");
    // Line numbers in the file the test writes: Pie 1, Crust 2, Brulee 3, LeekSoup 4, Oeufs 5. An
    // empty list also makes the test expect exit status 1.
    QTest::addColumn<QList<int>>("numbers");

    QTest::newRow("recipe, case ignored") << u"recipe"_s << u"PIE"_s << QList<int>{1, 2};
    QTest::newRow("category") << u"category"_s << u"desserts"_s << QList<int>{1, 3};
    QTest::newRow("source") << u"source"_s << u"kitchen book"_s << QList<int>{3};
    // A query of * alone takes each item, the marked one included; in the next row a blank after
    // it makes it ordinary text, which no recipe here contains.
    QTest::newRow("star matches all") << u"source"_s << u"*"_s << QList<int>{1, 2, 3, 4, 5};
    QTest::newRow("star and blank is text") << u"recipe"_s << u"* "_s << QList<int>{};
    QTest::newRow("a marked item is found") << u"recipe"_s << u"soup"_s << QList<int>{4};
    // Fields are padded with blanks, and the padding is searched too. Three blanks follow pie in
    // Apple pie, but in Pie crust there is just one before the c.
    QTest::newRow("window holds the trailing blanks")
        << u"recipe"_s << u"pie   "_s << QList<int>{1};
    QTest::newRow("accented query, other case")
        << u"recipe"_s << u"CRÈME BRÛLÉE"_s << QList<int>{3};
    QTest::newRow("Windows-1252 letter outside Latin-1")
        << u"recipe"_s << u"Œufs"_s << QList<int>{5};
    // Orchard is in Pie's source, so a search over the whole line would find it; no category here
    // contains it.
    QTest::newRow("only the field's window") << u"category"_s << u"orchard"_s << QList<int>{};
    QTest::newRow("query longer than the window")
        << u"category"_s << u"Desserts         x"_s << QList<int>{};
}

void TestOqxCommands::findSelectsByField() {
    QFETCH(QString, field);
    QFETCH(QString, query);
    QFETCH(QList<int>, numbers);
    FixtureDir dir;
    const QString path = dir.write(u"a.oqx"_s, indexBytes({Pie, Crust, Brulee, LeekSoup, Oeufs}));
    const Outcome result = run({u"find"_s, field, query, path});
    QCOMPARE(numbersOf(result.out), numbers);
    QCOMPARE(result.status, numbers.isEmpty() ? 1 : 0);
}

void TestOqxCommands::findPrintsTheNumberedLinesOfMatches() {
    FixtureDir dir;
    const QString path = dir.write(u"a.oqx"_s, indexBytes({Crust, Pie, Brulee}));

    const Outcome shown = run({u"find"_s, u"category"_s, u"dess"_s, path});
    QCOMPARE(shown.status, 0);
    QCOMPARE(shown.err, QByteArray());
    QCOMPARE(
        shown.out,
        "    2 Apple pie                    Desserts         Orchard Lane Almanac       12\n"
        "    3 Crème brûlée                 Desserts         Hollowmere Kitchen Book   219\n"_ba);

    const Outcome raw = run({u"find"_s, u"--raw"_s, u"category"_s, u"dess"_s, path});
    QCOMPARE(raw.out, numberedLine(2, Pie) + '\n' + numberedLine(3, Brulee) + '\n');
}

void TestOqxCommands::findWithoutMatch() {
    FixtureDir dir;
    const Outcome result =
        run({u"find"_s, u"source"_s, u"zzz"_s, dir.write(u"a.oqx"_s, indexBytes({Pie, Crust}))});
    QCOMPARE(result.status, 1);
    QCOMPARE(result.out, QByteArray());
    QCOMPARE(result.err, "NO matches found!\n"_ba);
}

void TestOqxCommands::sortDropsMarkedAndOrders_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QList<QByteArray>>("expected");

    // Byte order puts B (0x42) before Z (0x5A) and small a (0x61) after both, so apple comes last.
    QTest::newRow("recipe ascending")
        << QStringList{u"recipe"_s} << QList<QByteArray>{Banana, Zucchini, LowerApple};
    QTest::newRow("recipe descending") << QStringList{u"--descending"_s, u"recipe"_s}
                                       << QList<QByteArray>{LowerApple, Zucchini, Banana};
    QTest::newRow("category, ties by source")
        << QStringList{u"category"_s} << QList<QByteArray>{Banana, LowerApple, Zucchini};
    // Descending reaches the ties too: source B comes first, then, for the two items of source A,
    // page 3 before page 2.
    QTest::newRow("source descending, ties by page")
        << QStringList{u"source"_s, u"--descending"_s}
        << QList<QByteArray>{LowerApple, Banana, Zucchini};
}

void TestOqxCommands::sortDropsMarkedAndOrders() {
    QFETCH(QStringList, options);
    QFETCH(QList<QByteArray>, expected);
    FixtureDir dir;
    // The marked item stands among the others and must be gone from the output whatever the order
    // asked for.
    const QByteArray input = indexBytes({LowerApple, marked(Aubergine), Zucchini, Banana});
    // + binds tighter than <<, so command and options are joined first and the path becomes the
    // last argument. The rows give --descending both before and after the field.
    const Outcome result = run(QStringList{u"sort"_s} + options << dir.write(u"a.oqx"_s, input));
    QCOMPARE(result.err, QByteArray());
    QCOMPARE(result.status, 0);
    QCOMPARE(result.out, indexBytes(expected));
}

void TestOqxCommands::sortWritesTheOutputFile() {
    FixtureDir dir;
    const QString input = dir.write(u"a.oqx"_s, indexBytes({Pie, LeekSoup, Oeufs, Crust, Brulee}));
    const QString output = dir.path(u"sorted.oqx"_s);
    const Outcome result = run({u"sort"_s, u"recipe"_s, input, u"-o"_s, output});
    QCOMPARE(result.err, QByteArray());
    QCOMPARE(result.status, 0);
    QCOMPARE(result.out,
             "Wrote 4 items to " + output.toUtf8() + ", dropped 1 marked for deletion\n");
    const QByteArray written = readAll(output);
    // An item takes 75 bytes plus CR and LF, which makes 77, so four items fill 308 bytes.
    QCOMPARE(written.size(), 77 * 4);
    // Oeufs comes last because its first byte, 0x8C, is greater than any ASCII letter, which holds
    // only when bytes are compared as unsigned.
    QCOMPARE(written, indexBytes({Pie, Brulee, Crust, Oeufs}));
    QCOMPARE(run({u"check"_s, output}).out, "SORTED.OQX contains 4 items!\n"_ba);
}

void TestOqxCommands::sortCanReplaceItsInput() {
    FixtureDir dir;
    const QString path = dir.write(u"a.oqx"_s, indexBytes({Pie, Crust, Brulee}));
    // The same path is read and written, so the input has to be read whole before the output
    // replaces it.
    const Outcome result = run({u"sort"_s, u"--descending"_s, u"recipe"_s, path, u"-o"_s, path});
    QCOMPARE(result.status, 0);
    QCOMPARE(readAll(path), indexBytes({Crust, Brulee, Pie}));
}

void TestOqxCommands::sortWritesNothingWhenEveryItemIsMarked() {
    FixtureDir dir;
    const QString input = dir.write(u"gone.oqx"_s, indexBytes({LeekSoup, marked(Pie)}));
    const QString output = dir.path(u"out.oqx"_s);
    const Outcome result = run({u"sort"_s, u"recipe"_s, input, u"-o"_s, output});
    QCOMPARE(result.status, 1);
    QCOMPARE(result.out, QByteArray());
    QCOMPARE(result.err,
             "oqx: " + input.toUtf8() + ": every item is marked for deletion, nothing written\n");
    QVERIFY(!QFile::exists(output));
}

// The program reads such files without a word; a command that wrote what it read (a sort
// or a rename onto the file itself, an export, a merge) would lose the items it did not read.
void TestOqxCommands::writingCommandsRefuseAFileNotReadWhole_data() {
    QTest::addColumn<QStringList>("args");  // FILE: the index; OUT: a new file beside it
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("message");  // PATH: the index's path
    const QByteArray unended = indexBytes({Pie, Crust}) + Brulee;
    QByteArray many;
    // 16005 items are 5 more than can be held. Each has its line end, so the number is the only
    // thing amiss.
    for (int i = 0; i < 16005; ++i) many += (i % 2 ? Pie : Crust) + "\r\n";
    // Ends in "not " so that each command below can add its own word: sorted, exported, merged or
    // renamed.
    const QByteArray notAllOf =
        "oqx: PATH: not all of it can be read (more than 16000 items, or a last line without "
        "a line end); not "_ba;
    const struct {
        const char* name;
        QStringList args;
        QByteArray message;
    } commands[] = {
        {"sort onto itself",
         {u"sort"_s, u"recipe"_s, u"FILE"_s, u"-o"_s, u"FILE"_s},
         notAllOf + "sorted\n"},
        {"sort to standard output", {u"sort"_s, u"recipe"_s, u"FILE"_s}, notAllOf + "sorted\n"},
        {"export to a file", {u"export"_s, u"FILE"_s, u"-o"_s, u"OUT"_s}, notAllOf + "exported\n"},
        {"export to standard output", {u"export"_s, u"FILE"_s}, notAllOf + "exported\n"},
        {"merge",
         {u"merge"_s, u"FILE"_s, u"-o"_s, u"OUT"_s},
         notAllOf + "merged\noqx: nothing written\n"},
        {"rename in place",
         {u"rename"_s, u"category"_s, u"Baking"_s, u"Pastry"_s, u"FILE"_s, u"--in-place"_s},
         notAllOf + "renamed\noqx: nothing written\n"},
        {"rename to a file",
         {u"rename"_s, u"category"_s, u"Baking"_s, u"Pastry"_s, u"FILE"_s, u"-o"_s, u"OUT"_s},
         notAllOf + "renamed\noqx: nothing written\n"},
        {"rename to standard output",
         {u"rename"_s, u"category"_s, u"Baking"_s, u"Pastry"_s, u"FILE"_s},
         notAllOf + "renamed\noqx: nothing written\n"},
    };
    // Each of the 8 commands meets both kinds of file, which makes 16 rows. They share the large
    // array, as a QByteArray copies its bytes only when one of the copies is changed.
    for (const auto& c : commands) {
        QTest::addRow("%s, last line without line end", c.name) << c.args << unended << c.message;
        QTest::addRow("%s, more items than the store takes", c.name) << c.args << many << c.message;
    }
}

void TestOqxCommands::writingCommandsRefuseAFileNotReadWhole() {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, message);
    FixtureDir dir;
    const QString path = dir.write(u"a.oqx"_s, bytes);
    // Changes the fetched list in place and returns it, which allows the chain. The word is
    // replaced wherever it occurs, so FILE given twice, as in the sort onto itself, becomes the
    // path both times.
    args.replaceInStrings(u"FILE"_s, path).replaceInStrings(u"OUT"_s, dir.path(u"out"_s));
    const Outcome result = run(args);
    QCOMPARE(result.status, 1);
    QCOMPARE(result.err, message.replace("PATH", path.toUtf8()));
    QCOMPARE(result.out, QByteArray());
    // This is what the refusal is for: a file given as its own output still has the items that
    // were not read.
    QCOMPARE(readAll(path), bytes);
    // Nothing written beside it either: no output, no backup, no temporary file.
    QCOMPARE(
        QDir(dir.path(QString())).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList{u"a.oqx"_s});
}

void TestOqxCommands::sortReportsAnUnwritableOutput() {
    FixtureDir dir;
    const QString input = dir.write(u"a.oqx"_s, indexBytes({Pie, Crust}));
    // The folders in this path do not exist, so creating the output fails even for root.
    const QString output = dir.path(u"no/such/dir/out.oqx"_s);
    const Outcome result = run({u"sort"_s, u"recipe"_s, input, u"-o"_s, output});
    QCOMPARE(result.status, 2);
    QCOMPARE(result.out, QByteArray());
    QVERIFY2(result.err.startsWith(QByteArray("oqx: " + output.toUtf8() + ": cannot be written: ")),
             result.err.constData());
}

void TestOqxCommands::helpAndUsageErrors() {
    const Outcome help = run({u"--help"_s});
    QCOMPARE(help.status, 0);
    QCOMPARE(help.err, QByteArray());
    // Each word has to occur somewhere in the help; on a failure the message is the word that is
    // missing.
    for (const char* command : {"check", "list", "find", "sort", "merge", "rename", "duplicates",
                                "--raw", "--descending", "-o", "-r", "--in-place"})
        QVERIFY2(help.out.contains(command), command);

    const Outcome findHelp = run({u"find"_s, u"--help"_s});
    QCOMPARE(findHelp.status, 0);
    QVERIFY(findHelp.out.startsWith(
        "usage: oqx find [--raw] [-r] recipe|category|source QUERY FILE...\n"));

    // "oqx help COMMAND" is the command's own help.
    const Outcome helpFind = run({u"help"_s, u"find"_s});
    QCOMPARE(helpFind.status, 0);
    QCOMPARE(helpFind.out, findHelp.out);
    QCOMPARE(run({u"help"_s}).out, help.out);

    // No folder or file is set up for this run: the unknown field is reported before a.oqx would
    // be opened.
    const Outcome wrong = run({u"find"_s, u"title"_s, u"pie"_s, u"a.oqx"_s});
    QCOMPARE(wrong.status, 2);
    QCOMPARE(wrong.out, QByteArray());
    QCOMPARE(wrong.err,
             "oqx: unknown field 'title' (recipe, category or source)\n"
             "usage: oqx find [--raw] [-r] recipe|category|source QUERY FILE...\n"
             "Try 'oqx --help' for more.\n"_ba);
}

// Whichever command reads it, and however many files it reads, a missing file is named
// in the one form "oqx: FILE: reason".
void TestOqxCommands::aMissingFileHasOneMessage_data() {
    QTest::addColumn<QStringList>("args");  // NONE: the missing file; GOOD: a good one
    const QStringList commands[] = {
        {u"check"_s, u"NONE"_s},
        {u"list"_s, u"NONE"_s},
        {u"sort"_s, u"recipe"_s, u"NONE"_s},
        {u"export"_s, u"NONE"_s},
        {u"import"_s, u"NONE"_s},
        {u"find"_s, u"recipe"_s, u"pie"_s, u"NONE"_s},
        {u"find"_s, u"recipe"_s, u"pie"_s, u"GOOD"_s, u"NONE"_s},
        {u"merge"_s, u"GOOD"_s, u"NONE"_s, u"-o"_s, u"out.oqx"_s},
        {u"rename"_s, u"category"_s, u"a"_s, u"b"_s, u"NONE"_s},
        {u"duplicates"_s, u"GOOD"_s, u"NONE"_s},
    };
    for (const QStringList& args : commands)
        QTest::addRow("%s", qPrintable(args.join(u' '))) << args;
}

void TestOqxCommands::aMissingFileHasOneMessage() {
    QFETCH(QStringList, args);
    FixtureDir dir;
    const QString none = dir.path(u"none.oqx"_s);
    args.replaceInStrings(u"NONE"_s, none)
        .replaceInStrings(u"GOOD"_s, dir.write(u"good.oqx"_s, indexBytes({Pie})));
    const Outcome result = run(args);
    // Only the first line is compared, because some commands go on with a closing line of their
    // own.
    QCOMPARE(result.err.split('\n').front(), "oqx: " + none.toUtf8() + ": there is no such file");
    // The exact status depends on the command, since find with a good file beside the missing one
    // can still print matches. Anything from 2 up is accepted.
    QVERIFY(result.status >= 2);
}

// "-" is standard input wherever a file is read, once, and never a file to rewrite.
void TestOqxCommands::standardInputOnlyWhereItCanBeRead_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("err");
    QTest::newRow("no standard input in this run")
        << QStringList{u"list"_s, u"-"_s} << "oqx: -: standard input is not open\n"_ba;
    // What has been read from a stream is gone, so a second - is refused as a usage error, with
    // the command's usage after the message.
    QTest::newRow("read twice") << QStringList{u"merge"_s, u"-"_s, u"-"_s, u"-o"_s, u"out.oqx"_s}
                                << "oqx: standard input (-) can be read only once\n"
                                   "usage: oqx merge [-r] FILE... -o OUT\n"
                                   "Try 'oqx --help' for more.\n"_ba;
    QTest::newRow("rewritten in place")
        << QStringList{u"rename"_s, u"category"_s, u"a"_s, u"b"_s, u"-"_s, u"--in-place"_s}
        << "oqx: --in-place cannot rewrite standard input (-)\n"
           "usage: oqx rename [-r] category|source OLD NEW FILE... [-o OUT | --in-place]\n"
           "Try 'oqx --help' for more.\n"_ba;
}

void TestOqxCommands::standardInputOnlyWhereItCanBeRead() {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, err);
    const Outcome result = run(args);
    QCOMPARE(result.err, err);
    QCOMPARE(result.status, 2);
}

QTEST_GUILESS_MAIN(TestOqxCommands)
#include "tst_oqxcommands.moc"
