// SPDX-License-Identifier: GPL-3.0-or-later
// What a shelf may hold besides index files: a pipe, links that loop, names that are not
// UTF-8, folders that cannot be read, files that are no index at all, and the output
// among the inputs. Each gets its word, nothing blocks, and nothing is half written.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTest>

#include "OqxInProcess.h"
#include "OqxShelfFixture.h"
#include "files/NativePath.h"

using namespace quorvel;
using namespace quorvel::oqx;
using namespace quorvel::oqx::testing;
using namespace Qt::StringLiterals;

namespace {

// Runs oqx in-process on shelves that each hold something awkward and compares output, error text
// and exit status exactly. The shelf tests share one path: make a ShelfDir, put the two good
// files, add the odd entry, then let runOnShelf append the folder to the row's command and
// compare. Their rows come from helpers that the _data slots call, so a change to the good files
// changes the expected matches there too. The output tests name files directly and check that a
// refusal leaves the bytes on disk alone.
const QByteArray Pie = item("Apple pie", "Desserts", "Orchard Lane Almanac", "12");
// Differs from Pie in letter case alone: a search for pie finds both, and duplicates puts them in
// one group.
const QByteArray LoudPie = item("APPLE PIE", "Desserts", "Orchard Lane Almanac", "12");
const QByteArray Soup = item("Leek soup", "Soups", "Saltgrass Quarterly", "40");

// The shelf's own files, and the commands that read a shelf, each with what it prints
// when the two good files are all it reads.
struct ShelfCommand {
    QStringList args;
    QByteArray out;
};

const QByteArray MergedReport =
    "shelf/a.oqx: 1 item taken, 0 repeats and 0 marked for deletion dropped\n"
    "shelf/b.oqx: 1 item taken, 1 repeat and 0 marked for deletion dropped\n"
    "Wrote 2 items to out.oqx, dropped 1 repeat and 0 marked for deletion\n";

void putGoodFiles() {
    ShelfDir::put(u"shelf/a.oqx"_s, indexBytes({Pie}));
    ShelfDir::put(u"shelf/b.oqx"_s, indexBytes({LoudPie, Soup}));
}

// The names and their order must fit two places: addShelfCommands streams values in this order,
// and runOnShelf fetches them by name.
void addShelfColumns() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<int>("status");
}

// find and duplicates skip what they cannot read (status 3); merge writes nothing (2).
void addShelfCommands(const char* what) {
    QTest::addRow("find, %s", what)
        << QStringList{u"find"_s, u"-r"_s, u"recipe"_s, u"pie"_s}
        << match("shelf/a.oqx", 1, Pie) + match("shelf/b.oqx", 1, LoudPie) << 3;
    QTest::addRow("duplicates, %s", what)
        << QStringList{u"duplicates"_s, u"-r"_s}
        << match("shelf/a.oqx", 1, Pie) + match("shelf/b.oqx", 1, LoudPie) << 3;
    // Unlike the two above, merge is all or nothing here: no output and status 2, although both
    // good files can be read.
    QTest::addRow("merge, %s", what)
        << QStringList{u"merge"_s, u"-r"_s, u"-o"_s, u"out.oqx"_s} << QByteArray() << 2;
}

// Needs err to end in a line feed and to hold at least count lines. For three lines a, b, c and a
// count of 2, the split gives a, b, c and an empty entry; that one goes, and b and c are joined
// again.
QByteArray lastLines(const QByteArray& err, int count) {
    QList<QByteArray> lines = err.split('\n');
    lines.removeLast();  // after the last line end
    return lines.mid(lines.size() - count).join('\n') + '\n';
}

}  // namespace

// Qt Test runs the private slots in declared order and fills a test's table from the slot of the
// same name ending in _data. The helpers under plain private are no slots, so they do not run as
// tests.
class TestOqxBadInput : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aPipeAmongTheFilesIsNotOpened_data() { aPipeAmongTheFiles(); }
    void aPipeAmongTheFilesIsNotOpened();
    void linksThatLoopAreNamed_data() { loopingLinks(); }
    void linksThatLoopAreNamed();
    void anUnreadableFolderIsNamed_data() { unreadableFolder(); }
    void anUnreadableFolderIsNamed();
    void filesThatAreNoIndexAreNamed_data() { noIndex(); }
    void filesThatAreNoIndexAreNamed();
    void namesThatAreNotUtf8AreShownByteForByte();
    void theOutputAmongTheInputsIsRefused_data();
    void theOutputAmongTheInputsIsRefused();
    void aWriteProtectedOutputIsLeftAsItIs_data();
    void aWriteProtectedOutputIsLeftAsItIs();

private:
    void aPipeAmongTheFiles() {
        addShelfColumns();
        addShelfCommands("a pipe");
    }
    void loopingLinks() {
        addShelfColumns();
        addShelfCommands("looping links");
    }
    void unreadableFolder() {
        addShelfColumns();
        addShelfCommands("an unreadable folder");
    }
    void noIndex() {
        addShelfColumns();
        addShelfCommands("files that are no index");
    }
    // Call it once the shelf is laid out. The argument holds the expected error lines in the order
    // the walk meets them; the closing line, which depends on the command, is added inside.
    void runOnShelf(const QByteArray& expectedErr);
};

// Runs the row's command on "shelf" and compares everything; merge writes nothing.
void TestOqxBadInput::runOnShelf(const QByteArray& problems) {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, out);
    QFETCH(int, status);
    const Outcome result = run(args << u"shelf"_s);
    QCOMPARE(result.out, out);
    QCOMPARE(result.status, status);
    if (args.front() == u"merge"_s) {
        QCOMPARE(result.err, problems + "oqx: not every file could be read; nothing written\n");
        QVERIFY(!QFile::exists(u"out.oqx"_s));
    } else if (args.front() == u"find"_s) {
        QCOMPARE(result.err, problems);
    } else {
        // Pie and LoudPie are the 2 items of the group; Soup has no twin and is not counted.
        QCOMPARE(result.err, problems + "2 items in 1 group\n");
    }
}

void TestOqxBadInput::aPipeAmongTheFilesIsNotOpened() {
    ShelfDir dir;
    // Has to come before mkfifo, which fails while the shelf folder does not exist.
    putGoodFiles();
    // Opening a pipe for reading waits for a writer: the test would hang here.
    QCOMPARE(::mkfifo("shelf/pipe.oqx", 0600), 0);
    runOnShelf("oqx: shelf/pipe.oqx: not a file that can be read (a pipe, device or socket)\n");
}

void TestOqxBadInput::linksThatLoopAreNamed() {
    ShelfDir dir;
    putGoodFiles();
    // A relative target is looked up from the link's own folder, so this link points at itself and
    // opening it can only fail.
    QCOMPARE(::symlink("loop.oqx", "shelf/loop.oqx"), 0);
    // Creates the sub folder for the next link; being empty, the file adds neither a match nor a
    // message.
    ShelfDir::put(u"shelf/sub/c.oqx"_s, QByteArray());
    // Leads from shelf/sub back to shelf; a walk that simply followed it would go on through
    // sub/up/sub/up.
    QCOMPARE(::symlink("..", "shelf/sub/up"), 0);
    // Must cause no message and no second match: counted again, Pie would make the group 3 items
    // instead of 2.
    QCOMPARE(::symlink("a.oqx", "shelf/z.oqx"), 0);  // a second name of a file read already
    runOnShelf(
        "oqx: shelf/loop.oqx: a link that loops\n"
        "oqx: shelf/sub/up: a folder already walked (a link leads back to it)\n");
}

void TestOqxBadInput::anUnreadableFolderIsNamed() {
    if (::geteuid() == 0) QSKIP("root reads a folder whatever its permissions");
    ShelfDir dir;
    putGoodFiles();
    // Holds a pie, so reading it after all would show as an extra match.
    ShelfDir::put(u"shelf/locked/c.oqx"_s, indexBytes({Pie}));
    QCOMPARE(::chmod("shelf/locked", 0), 0);
    // A failed comparison returns from runOnShelf alone, so the chmod after this call still runs
    // and gives the folder its permissions back for the clean-up.
    runOnShelf("oqx: shelf/locked: Permission denied\n");
    ::chmod("shelf/locked", 0700);
}

void TestOqxBadInput::filesThatAreNoIndexAreNamed() {
    ShelfDir dir;
    putGoodFiles();
    QByteArray binary;
    // Makes 1024 bytes without a line feed, so the file is one line: where i * 7 modulo 256 is 10,
    // first at i = 38 (266 - 256), a 0 goes in instead. The message still says 261, where counting
    // a line's characters stops.
    for (int i = 0; i < 1024; ++i) binary += char(i * 7 % 256 == '\n' ? 0 : i * 7);
    ShelfDir::put(u"shelf/c.oqx"_s, binary);
    ShelfDir::put(u"shelf/d.oqx"_s, "Recipe,Category,Source,Page\r\nApple pie,Desserts,,12\r\n");
    QFETCH(QStringList, args);
    // Kept apart from runOnShelf because merge ends with 1 here, not with the 2 of its row, and
    // says "not merged" instead of "skipped".
    if (args.front() == u"merge"_s) {
        // Readable, so merge reads them: each is named, and nothing is written.
        const Outcome result = run(args << u"shelf"_s);
        QCOMPARE(result.status, 1);
        QCOMPARE(result.out, QByteArray());
        QCOMPARE(lastLines(result.err, 3),
                 "oqx: shelf/c.oqx: corrupted or not an index file: line 1 has 261 characters, "
                 "not 75; not merged\n"
                 "oqx: shelf/d.oqx: corrupted or not an index file: line 1 has 27 characters, not "
                 "75; not merged\n"
                 "oqx: nothing written\n"_ba);
        QVERIFY(!QFile::exists(u"out.oqx"_s));
        return;
    }
    QByteArray problems =
        "oqx: shelf/c.oqx: corrupted or not an index file: line 1 has 261 characters, not 75; "
        "skipped\n"
        "oqx: shelf/d.oqx: corrupted or not an index file: line 1 has 27 characters, not 75; "
        "skipped\n";
    runOnShelf(problems);
}

void TestOqxBadInput::namesThatAreNotUtf8AreShownByteForByte() {
    ShelfDir dir;
    const QString name = decodeNativePath("shelf/caf\xE9.oqx");
    ShelfDir::put(u"shelf/a.oqx"_s, indexBytes({Pie}));
    // System calls take the name byte for byte. O_EXCL makes this fail if the file exists, so what
    // is written below is its whole content.
    const int fd = ::open("shelf/caf\xE9.oqx", O_WRONLY | O_CREAT | O_EXCL, 0644);
    QVERIFY(fd >= 0);
    const QByteArray bytes = indexBytes({LoudPie});
    QCOMPARE(::write(fd, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
    ::close(fd);

    const Outcome shown = run({u"find"_s, u"-r"_s, u"recipe"_s, u"pie"_s, u"shelf"_s});
    QCOMPARE(shown.out, match("shelf/a.oqx", 1, Pie) + match("shelf/caf\\xe9.oqx", 1, LoudPie));
    QCOMPARE(shown.status, 0);
    const Outcome raw = run({u"find"_s, u"--raw"_s, u"-r"_s, u"recipe"_s, u"pie"_s, u"shelf"_s});
    QCOMPARE(raw.out, match("shelf/a.oqx", 1, Pie) + match("shelf/caf\xE9.oqx", 1, LoudPie));

    // Merged and renamed by its own name, which the safe save cannot write in place.
    const Outcome merged = run({u"merge"_s, u"-r"_s, u"shelf"_s, u"-o"_s, u"out.oqx"_s});
    QCOMPARE(merged.status, 0);
    // LoudPie repeats Pie but for case, so the merge keeps the first one read, from a.oqx.
    QCOMPARE(readAll(u"out.oqx"_s), indexBytes({Pie}));
    const Outcome renamed =
        run({u"rename"_s, u"category"_s, u"desserts"_s, u"Sweets"_s, name, u"--in-place"_s});
    QCOMPARE(renamed.err,
             "oqx: shelf/caf\\xe9.oqx: a name that is not UTF-8 cannot be written\n"
             "oqx: nothing written\n"_ba);
    QCOMPARE(renamed.status, 2);
    ::unlink("shelf/caf\xE9.oqx");  // the temporary folder's clean-up cannot name it
}

void TestOqxBadInput::theOutputAmongTheInputsIsRefused_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("err");
    QTest::newRow("merge into one of its files")
        << QStringList{u"merge"_s, u"a.oqx"_s, u"b.oqx"_s, u"-o"_s, u"b.oqx"_s}
        << "oqx: b.oqx: one of the files to merge; nothing written\n"_ba;
    // link.oqx leads to b.oqx, so comparing names would not show the clash; what counts is the
    // file behind the name.
    QTest::newRow("merge into a link to one of its files")
        << QStringList{u"merge"_s, u"a.oqx"_s, u"b.oqx"_s, u"-o"_s, u"link.oqx"_s}
        << "oqx: link.oqx: one of the files to merge; nothing written\n"_ba;
    QTest::newRow("merge into a file of a folder walked")
        << QStringList{u"merge"_s, u"-r"_s, u"."_s, u"-o"_s, u"./a.oqx"_s}
        << "oqx: ./a.oqx: one of the files to merge; nothing written\n"_ba;
    QTest::newRow("rename into its own file")
        << QStringList{u"rename"_s, u"category"_s, u"soups"_s,  u"Broths"_s,
                       u"a.oqx"_s,  u"-o"_s,       u"./a.oqx"_s}
        << "oqx: ./a.oqx: the file renamed in; give --in-place to rewrite it (with a backup); "
           "nothing written\n"_ba;
    QTest::newRow("export onto its index")
        << QStringList{u"export"_s, u"a.oqx"_s, u"-o"_s, u"./a.oqx"_s}
        << "oqx: ./a.oqx: the index exported; nothing written\n"_ba;
    QTest::newRow("export onto a link to its index")
        << QStringList{u"export"_s, u"b.oqx"_s, u"--output=link.oqx"_s}
        << "oqx: link.oqx: the index exported; nothing written\n"_ba;
    // a.oqx holds an index and no CSV text, yet the message expected is about the clash, not the
    // content.
    QTest::newRow("import onto its CSV")
        << QStringList{u"import"_s, u"a.oqx"_s, u"-o"_s, u"a.oqx"_s}
        << "oqx: a.oqx: the CSV imported; nothing written\n"_ba;
}

void TestOqxBadInput::aWriteProtectedOutputIsLeftAsItIs_data() {
    QTest::addColumn<QStringList>("args");
    QTest::newRow("sort onto itself")
        << QStringList{u"sort"_s, u"recipe"_s, u"out.oqx"_s, u"-o"_s, u"out.oqx"_s};
    QTest::newRow("sort") << QStringList{u"sort"_s, u"recipe"_s, u"a.oqx"_s, u"-o"_s, u"out.oqx"_s};
    QTest::newRow("merge") << QStringList{u"merge"_s, u"a.oqx"_s, u"b.oqx"_s, u"-o"_s,
                                          u"out.oqx"_s};
    QTest::newRow("rename") << QStringList{u"rename"_s, u"category"_s, u"soups"_s,  u"Broths"_s,
                                           u"a.oqx"_s,  u"-o"_s,       u"out.oqx"_s};
    QTest::newRow("export") << QStringList{u"export"_s, u"a.oqx"_s, u"-o"_s, u"out.oqx"_s};
    QTest::newRow("import") << QStringList{u"import"_s, u"a.csv"_s, u"-o"_s, u"out.oqx"_s};
}

// An ordinary user's own 0444 file in a folder they may write: a rename would replace it,
// but it is meant to stay as it is, as GNU sort -o leaves it. Root may write it, so this
// runs once more as nobody (tst_oqxbadinput_unprivileged).
void TestOqxBadInput::aWriteProtectedOutputIsLeftAsItIs() {
    QFETCH(QStringList, args);
    if (::geteuid() == 0) QSKIP("root may write any file; the unprivileged run shows the case");
    ShelfDir dir;
    ShelfDir::put(u"a.oqx"_s, indexBytes({Soup}));
    ShelfDir::put(u"b.oqx"_s, indexBytes({Pie}));
    ShelfDir::put(u"a.csv"_s, "Recipe,Category,Source,Page\r\nLeek soup,Soups,Saltgrass,40\r\n");
    const QByteArray kept = indexBytes({Pie, Soup});
    ShelfDir::put(u"out.oqx"_s, kept);
    // Comes after the content is written, since an ordinary user could not open the file for
    // writing afterwards.
    QCOMPARE(::chmod("out.oqx", 0444), 0);
    const Outcome result = run(args);
    QCOMPARE(result.err, "oqx: out.oqx: write-protected; left as it is\n"_ba);
    QCOMPARE(result.status, 1);
    QCOMPARE(readAll(u"out.oqx"_s), kept);
    // The 4 are a.oqx, b.oqx, a.csv and out.oqx, whichever of them the row uses.
    QCOMPARE(QDir().entryList(QDir::Files).size(), 4);  // nothing left beside it
}

void TestOqxBadInput::theOutputAmongTheInputsIsRefused() {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, err);
    ShelfDir dir;
    ShelfDir::put(u"a.oqx"_s, indexBytes({Soup}));
    ShelfDir::put(u"b.oqx"_s, indexBytes({Pie}));
    QCOMPARE(::symlink("b.oqx", "link.oqx"), 0);
    const Outcome result = run(args);
    QCOMPARE(result.err, err);
    QCOMPARE(result.out, QByteArray());
    QCOMPARE(result.status, 2);
    QCOMPARE(readAll(u"a.oqx"_s), indexBytes({Soup}));
    QCOMPARE(readAll(u"b.oqx"_s), indexBytes({Pie}));
}

// Starts a QCoreApplication, so no display is needed. The .moc file is included after it because
// the class with Q_OBJECT is defined in this source file, not in a header.
QTEST_GUILESS_MAIN(TestOqxBadInput)
#include "tst_oqxbadinput.moc"
