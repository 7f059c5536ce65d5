// SPDX-License-Identifier: GPL-3.0-or-later
// The built oqx executable: exit statuses, the split between standard output and error,
// the query taken from a UTF-8 command line, file names that are not UTF-8, binary output
// of sort, the owner of the file sort writes, and a file swapped for a pipe while read.

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <atomic>
#include <thread>

#include "OqxFixture.h"

using namespace quorvel;
using namespace quorvel::oqx::testing;
using namespace Qt::StringLiterals;

namespace {

// Runs the built oqx as a separate process, to check what calls within the test program cannot
// show: real exit codes, separate output channels, pipes, file owners and memory limits. The
// helpers start a program, wait with a time limit and return its status, output and messages as a
// Finished; status -1 marks a run that did not end normally or in time. Most tests write index or
// CSV files into a folder of their own, run a command on them and compare the result with the
// bytes expected. Tests that change owners need root and skip themselves otherwise.
struct Finished {
    int status;
    QByteArray out;
    QByteArray err;
};

// OQX_EXECUTABLE is a macro that the build has to define as the path of the program.
const QString Oqx = QString::fromUtf8(OQX_EXECUTABLE);

// A run that takes longer than the limit is killed and has status -1.
Finished run(const QString& program, const QStringList& args, int limitMs = 60000) {
    QProcess process;
    process.start(program, args);
    // waitForFinished is also false when the program could not be started, and a crash shows in
    // exitStatus, so all three cases end up as -1.
    if (!process.waitForFinished(limitMs) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        // Waiting again after the kill lets the process end before its QProcess is destroyed.
        process.waitForFinished();
        return {-1, {}, process.errorString().toUtf8()};
    }
    // QProcess collects both channels while it waits, so a program that prints a lot does not
    // block on a full pipe.
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

Finished runOqx(const QStringList& args) {
    return run(Oqx, args);
}

// oqx with input written to its standard input, a pipe, which is then closed.
Finished runOqxOn(const QByteArray& input, const QStringList& args) {
    QProcess process;
    process.start(Oqx, args);
    // The bytes are buffered and go out during the wait below.
    process.write(input);
    // The channel closes once the buffered bytes are written. Without the end of file, a command
    // that reads to the end would wait for more input until the limit.
    process.closeWriteChannel();
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return {-1, {}, "did not finish within a minute"};
    }
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// The defaulted comparison covers owner, group and mode together, so one QCOMPARE checks all
// three.
struct Ownership {
    uint owner;
    uint group;
    uint mode;
    bool operator==(const Ownership&) const = default;
};

Ownership ownershipOf(const QString& path) {
    struct stat status {};
    // A file that cannot be examined gives zeros, which cannot equal the 1000, 1001 and 0660 the
    // tests look for.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) return {0, 0, 0};
    // The mask drops the file type and keeps the permission, set-id and sticky bits: 0100660 of a
    // regular file becomes 0660.
    return {uint(status.st_uid), uint(status.st_gid), uint(status.st_mode & 07777)};
}

void setOwnership(const QString& path, const Ownership& wanted) {
    const QByteArray native = QFile::encodeName(path);
    // A failing QCOMPARE returns from this helper only; the calling test goes on, already marked
    // as failed. Giving a file to another owner takes root, which callers check first.
    QCOMPARE(::chown(native.constData(), wanted.owner, wanted.group), 0);
    QCOMPARE(::chmod(native.constData(), wanted.mode), 0);
}

const QByteArray Pie = item("Apple pie", "Desserts", "Orchard Lane Almanac", "12");
// Stored in Windows-1252, one byte per accented letter. The last e stands in a literal of its own
// since it is a hexadecimal digit and would be read into the escape before it.
const QByteArray Brulee = item(
    "Cr\xE8me br\xFBl\xE9"
    "e",
    "Desserts", "Hollowmere Kitchen Book", "219");

}  // namespace

// The slots share nothing but the constants above, so each can be run alone by naming it on the
// command line.
class TestOqxProcess : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void exitStatuses_data();
    void exitStatuses();
    void takesTheQueryAsUtf8();
    void sortWritesRawBytesToStandardOutput();
    void opensANameThatIsNotUtf8();
    void writingKeepsTheOwnerOfTheOutput_data();
    void writingKeepsTheOwnerOfTheOutput();
    void importNeverWaitsOnAPipe();
    void importOfBadRowsStaysWithinAMemoryLimit_data();
    void importOfBadRowsStaysWithinAMemoryLimit();
    void sortRefusesToTakeAnotherUsersFile();
    void renameInPlaceHoldsOneFileAtATime();
    void aFileSwappedForAPipeNeverHangs();
    void readsStandardInputAsAFile_data();
    void readsStandardInputAsAFile();
    void standardInputIsReadNoFurtherThanAFile_data();
    void standardInputIsReadNoFurtherThanAFile();
};

// Only the presence of output and messages is checked here, not their text. In these rows 0 is
// success, 1 a negative answer and 2 a usage error or a file that is not there.
void TestOqxProcess::exitStatuses_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("hasOutput");
    QTest::addColumn<bool>("hasError");

    QTest::newRow("check accepted") << QStringList{u"check"_s, u"good.oqx"_s} << 0 << true << false;
    // For an empty file, check gives its verdict as output, while list has nothing to output and
    // explains itself in the messages; both end with 1.
    QTest::newRow("check empty") << QStringList{u"check"_s, u"empty.oqx"_s} << 1 << true << false;
    QTest::newRow("check missing") << QStringList{u"check"_s, u"none.oqx"_s} << 2 << false << true;
    QTest::newRow("list empty") << QStringList{u"list"_s, u"empty.oqx"_s} << 1 << false << true;
    QTest::newRow("find match") << QStringList{u"find"_s, u"recipe"_s, u"pie"_s, u"good.oqx"_s} << 0
                                << true << false;
    QTest::newRow("find no match")
        << QStringList{u"find"_s, u"recipe"_s, u"zzz"_s, u"good.oqx"_s} << 1 << false << true;
    QTest::newRow("usage error") << QStringList{u"list"_s} << 2 << false << true;
    QTest::newRow("unknown command") << QStringList{u"merge"_s} << 2 << false << true;
    QTest::newRow("help") << QStringList{u"--help"_s} << 0 << true << false;
    QTest::newRow("command help") << QStringList{u"sort"_s, u"--help"_s} << 0 << true << false;
}

void TestOqxProcess::exitStatuses() {
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(bool, hasOutput);
    QFETCH(bool, hasError);
    FixtureDir dir;
    dir.write(u"good.oqx"_s, indexBytes({Pie, Brulee}));
    dir.write(u"empty.oqx"_s, {});
    for (QString& arg : args) {
        // Bare names in the rows become paths in the test's folder. none.oqx is turned into a path
        // too, but never written, which makes it the missing file.
        if (arg.endsWith(u".oqx"_s)) arg = dir.path(arg);
    }
    const Finished result = runOqx(args);
    QCOMPARE(result.status, status);
    QCOMPARE(!result.out.isEmpty(), hasOutput);
    QCOMPARE(!result.err.isEmpty(), hasError);
}

void TestOqxProcess::takesTheQueryAsUtf8() {
    FixtureDir dir;
    const QString path = dir.write(u"good.oqx"_s, indexBytes({Pie, Brulee}));
    // The query arrives with û as the two bytes C3 BB, while the index stores the single byte FB,
    // so it matches only if oqx brings both to one encoding.
    const Finished result = runOqx({u"find"_s, u"recipe"_s, u"brûlée"_s, path});
    QCOMPARE(result.status, 0);
    // With a single file given, the item number stands alone in front, without a file name, and
    // the item is shown as UTF-8.
    QCOMPARE(
        result.out,
        "    2 Crème brûlée                 Desserts         Hollowmere Kitchen Book   219\n"_ba);
}

void TestOqxProcess::sortWritesRawBytesToStandardOutput() {
    FixtureDir dir;
    const QString path = dir.write(u"good.oqx"_s, indexBytes({Brulee, Pie}));
    const Finished result = runOqx({u"sort"_s, u"recipe"_s, path});
    QCOMPARE(result.status, 0);
    // The accented bytes come out as stored, E8, FB and E9, so the output is itself an index file
    // and not text for a terminal.
    QCOMPARE(result.out, indexBytes({Pie, Brulee}));
}

// Such names come from old DOS disks; the message shows the byte escaped.
void TestOqxProcess::opensANameThatIsNotUtf8() {
    FixtureDir dir;
    // The path is put together as bytes: a lone DC is not valid UTF-8 and would not survive a trip
    // through QString.
    const QByteArray folder = QFile::encodeName(dir.path(u""_s)) + '/';
    const QByteArray name = folder +
                            "K\xdc"
                            "CHE.OQX";
    {
        FILE* stream = std::fopen(name.constData(), "wb");
        QVERIFY(stream);
        const QByteArray bytes = indexBytes({Pie, Brulee});
        QCOMPARE(std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream),
                 size_t(bytes.size()));
        // Closing flushes the buffered bytes, so oqx finds the whole file.
        std::fclose(stream);
    }
    // The shell hands over the bytes as they are; QProcess could not.
    const Finished result =
        run(u"/bin/sh"_s, {u"-c"_s, u"exec \"$0\" check \"$1$(printf 'K\\334CHE.OQX')\""_s, Oqx,
                           QString::fromUtf8(folder)});
    ::unlink(name.constData());
    // The file has been removed by now, ahead of the comparisons, because a failing one leaves the
    // method. In the script octal 334 is the byte DC, $0 is oqx and $1 the folder; exec makes the
    // status that of oqx itself.
    QCOMPARE(result.err, QByteArray());
    // The message gives the name without its folder, and the byte as the four characters \xdc.
    QCOMPARE(result.out, "K\\xdcCHE.OQX contains 2 items!\n"_ba);
    QCOMPARE(result.status, 0);
}

void TestOqxProcess::writingKeepsTheOwnerOfTheOutput_data() {
    QTest::addColumn<QStringList>("command");
    QTest::addColumn<QByteArray>("input");
    QTest::newRow("sort") << QStringList{u"sort"_s, u"recipe"_s} << indexBytes({Brulee, Pie});
    QTest::newRow("export") << QStringList{u"export"_s} << indexBytes({Pie});
    QTest::newRow("import")
        << QStringList{u"import"_s}
        << "Recipe,Category,Source,Page\r\nApple pie,Desserts,Orchard Lane Almanac,12\r\n"_ba;
}

// Root or a group member writing a shared file hands it to nobody.
void TestOqxProcess::writingKeepsTheOwnerOfTheOutput() {
    QFETCH(QStringList, command);
    QFETCH(QByteArray, input);
    // The effective user counts, since that is the one chown checks.
    if (::geteuid() != 0) QSKIP("Handing a file to another owner needs root");
    FixtureDir dir;
    const QString in = dir.write(u"in"_s, input);
    // The output must exist beforehand, or there would be no owner to keep.
    const QString output = dir.write(u"Shared.out"_s, "OLD");
    // Neither number is root's 0, so a file newly made by root and left as it is would be noticed.
    const Ownership shared{1000, 1001, 0660};
    setOwnership(output, shared);

    const Finished result = runOqx(QStringList(command) << in << u"-o"_s << output);

    QCOMPARE(result.status, 0);
    // Proves that the file was really written; an untouched one would keep its owner too.
    QVERIFY(readAll(output) != "OLD");
    QCOMPARE(ownershipOf(output), shared);
}

// A CSV that is a pipe is refused at once, as an index file is.
void TestOqxProcess::importNeverWaitsOnAPipe() {
    FixtureDir dir;
    const QString pipe = dir.path(u"rows.csv"_s);
    // Nobody ever opens this pipe for writing, so a plain blocking open for reading would not
    // return.
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // Five seconds are ample for a refusal; a run that waits is killed and fails on status -1.
    const Finished result = run(Oqx, {u"import"_s, pipe}, 5000);
    QCOMPARE(result.status, 2);
    QCOMPARE(result.err, "oqx: " + pipe.toUtf8() +
                             ": not a file that can be read (a folder, pipe or device)\n");
}

void TestOqxProcess::importOfBadRowsStaysWithinAMemoryLimit_data() {
    QTest::addColumn<QByteArray>("row");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("last");
    constexpr int Bytes = 2 * 1024 * 1024;
    // A blank line is one byte, so the count of refused rows equals the bytes: 2097152.
    QTest::newRow("2 MiB of blank lines")
        << "\n"_ba << 1 << u"oqx: %1 rows refused; nothing written"_s.arg(Bytes);
    // Four bytes a row make 2097152 / 4 = 524288 rows.
    QTest::newRow("2 MiB of rows of two fields")
        << "x,y\n"_ba << 1 << u"oqx: %1 rows refused; nothing written"_s.arg(Bytes / 4);
    // A row is 21 bytes, and 2097152 / 21 gives 99864 whole rows. The first is written and the
    // other 99863 are skipped as repeats. The count fills %1 here; %2 is left for the path, known
    // only in the test.
    QTest::newRow("one row repeated for 2 MiB")
        << "Soup,Starters,Book,1\n"_ba << 0
        << u"Wrote 1 item to %2, skipped %1 rows"_s.arg(Bytes / 21 - 1);
}

// Refusals and warnings are printed as found and then counted, so that a CSV full of bad
// rows (the file may be 64 MiB) needs no memory per row: the run fits a limit of 128 MiB of
// address space, where holding a message per row took gigabytes.
void TestOqxProcess::importOfBadRowsStaysWithinAMemoryLimit() {
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("the address sanitizer reserves more address space than the limit");
#endif
    QFETCH(QByteArray, row);
    QFETCH(int, status);
    QFETCH(QString, last);
    FixtureDir dir;
    QByteArray csv = "Recipe,Category,Source,Page\n";
    // The division rounds down, so the file ends with a whole row.
    csv += row.repeated(2 * 1024 * 1024 / row.size());
    const QString path = dir.write(u"rows.csv"_s, csv);
    const QString out = dir.path(u"index.oqx"_s);
    QProcess process;
    // The modifier runs in the child between fork and exec, so the limit binds oqx and not the
    // test program.
    process.setChildProcessModifier([] {
        // 128 << 20 is 134217728 bytes, set as both the soft and the hard limit.
        const rlimit limit{128u << 20, 128u << 20};
        ::setrlimit(RLIMIT_AS, &limit);
    });
    process.start(Oqx, {u"import"_s, path, u"-o"_s, out});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    const QStringList said = QString::fromUtf8(process.readAllStandardError()).split(u'\n');
    const QString told = QString::fromUtf8(process.readAllStandardOutput());
    QCOMPARE(process.exitCode(), status);
    // Splitting at line ends leaves an empty string after the last one. Success gives 100 listed
    // messages, the count and that empty string, 102 in all; a refusal adds its closing line for
    // 103. The check also keeps the indexes below within range.
    QCOMPARE(said.size(), 100 + (status == 0 ? 2 : 3));  // the listed, the count, the end
    QVERIFY2(said[100].startsWith(u"oqx: "_s) && said[100].endsWith(u" more messages not listed"_s),
             qPrintable(said[100]));
    if (status == 0) {
        // With -o the closing line goes to standard output, hence one message fewer on this side.
        QCOMPARE(told, last.arg(out) + u'\n');
    } else {
        QCOMPARE(said[101], last);
        // When every row is refused, not even an empty index may be left behind.
        QVERIFY(!QFile::exists(out));
    }
}

// Every file is checked before any is written, but only one is held at a time: 300 small
// files fit in a limit that 300 stores of 16000 items (1.3 MB each) would not.
void TestOqxProcess::renameInPlaceHoldsOneFileAtATime() {
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("the address sanitizer reserves more address space than the limit");
#endif
    FixtureDir dir;
    const QByteArray soup = item("Leek soup", "Soups", "Saltgrass Quarterly", "40");
    // Differs from soup in the category alone, which is the field the command renames.
    const QByteArray broth = item("Leek soup", "Broths", "Saltgrass Quarterly", "40");
    // The old category is given in lower case although the files hold "Soups", so the match has to
    // ignore case.
    QStringList args{u"rename"_s, u"category"_s, u"soups"_s, u"Broths"_s, u"--in-place"_s};
    for (int n = 0; n < 300; ++n)
        args << dir.write(u"f%1.oqx"_s.arg(n), indexBytes({Pie, soup, Brulee}));
    QProcess process;
    // The limit is set in the child alone. 300 stores of 1.3 MB would need about 390 MB against
    // the 128 MiB allowed.
    process.setChildProcessModifier([] {
        const rlimit limit{128u << 20, 128u << 20};
        ::setrlimit(RLIMIT_AS, &limit);
    });
    process.start(Oqx, args);
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.readAllStandardError(), QByteArray());
    QCOMPARE(process.exitCode(), 0);
    // Steps of 37 sample nine files, from f0 to f296, so both ends of the list are covered.
    for (int n = 0; n < 300; n += 37) {
        QCOMPARE(readAll(dir.path(u"f%1.oqx"_s.arg(n))), indexBytes({Pie, broth, Brulee}));
        // The backup takes the place of the .oqx ending and holds the bytes from before the
        // renaming.
        QCOMPARE(readAll(dir.path(u"f%1.bak"_s.arg(n))), indexBytes({Pie, soup, Brulee}));
    }
}

// A user who may write another user's file but not hand it back is refused, the file
// unchanged, rather than locking its owner out.
void TestOqxProcess::sortRefusesToTakeAnotherUsersFile() {
    if (::geteuid() != 0) QSKIP("Running as a second user needs root");
    FixtureDir dir;
    // The second user must be able to create files in the folder; otherwise the refusal could come
    // from the folder's mode and not from the owner.
    QCOMPARE(::chmod(QFile::encodeName(dir.path(u""_s)).constData(), 0777), 0);
    const QString input = dir.write(u"in.oqx"_s, indexBytes({Brulee, Pie}));
    const QString output = dir.write(u"Shared.oqx"_s, indexBytes({Pie}));
    const Ownership shared{1000, 1001, 0660};
    setOwnership(output, shared);
    // Readable by everyone, so the second user does not fail on the input.
    QCOMPARE(::chmod(QFile::encodeName(input).constData(), 0644), 0);

    // User 1002 belongs to group 1001 and may therefore write the file through its 0660 mode, but
    // without root cannot give a new copy back to user 1000.
    const Finished result =
        run(u"setpriv"_s, {u"--reuid=1002"_s, u"--regid=1002"_s, u"--groups=1001"_s, Oqx, u"sort"_s,
                           u"recipe"_s, input, u"-o"_s, output});

    QCOMPARE(result.status, 2);
    QCOMPARE(result.err, "oqx: " + output.toUtf8() +
                             ": cannot be written: It belongs to another user or group, and a "
                             "saved copy could not keep "
                             "its owner\n");
    // Contents, owner and mode must all be as they were before the attempt.
    QCOMPARE(readAll(output), indexBytes({Pie}));
    QCOMPARE(ownershipOf(output), shared);
    // Just the input and the output remain: no temporary copy or backup, hidden or not.
    QCOMPARE(QDir(dir.path(u""_s)).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

// A second process keeps swapping the file for a pipe. Opening the pipe by name after
// looking at the path would wait for a writer for ever; every run must end at once.
void TestOqxProcess::aFileSwappedForAPipeNeverHangs() {
    FixtureDir dir;
    // The file and the pipe keep names of their own, so that further hard links to them can be
    // made as often as needed.
    const QString fileSource = dir.write(u"file"_s, indexBytes({Pie, Brulee}));
    const QByteArray file = QFile::encodeName(fileSource);
    const QByteArray pipe = QFile::encodeName(dir.path(u"pipe"_s));
    const QByteArray staged = QFile::encodeName(dir.path(u"staged"_s));
    const QString path = dir.path(u"x.oqx"_s);
    const QByteArray target = QFile::encodeName(path);
    QCOMPARE(::mkfifo(pipe.constData(), 0600), 0);
    // The path starts out as the file, which is why the first swap below is to the pipe.
    QCOMPARE(::link(file.constData(), target.constData()), 0);

    // Written by the test and read by the swapping thread, hence atomic.
    std::atomic<bool> stop = false;
    std::thread swapper([&] {
        // Each turn links the next source under a staging name and renames it over the path, which
        // replaces it in one step, so the path never goes missing. The alternation matters: a
        // rename between two links to the same file does nothing and would leave the staging name
        // in place, making the next link fail.
        for (bool toPipe = true; !stop; toPipe = !toPipe) {
            ::link(toPipe ? pipe.constData() : file.constData(), staged.constData());
            ::rename(staged.constData(), target.constData());
        }
    });
    int hung = 0;
    QList<int> statuses;
    for (int run = 0; run < 150 && hung == 0; ++run) {
        // The loop counter hides the helper of the same name, so the call needs the leading
        // colons.
        const Finished result = ::run(Oqx, {u"check"_s, path}, 5000);
        if (result.status == -1)
            ++hung;
        else
            statuses.append(result.status);
    }
    // Stopping and joining come before the first comparison: a failing one returns, and destroying
    // a thread not yet joined ends the program.
    stop = true;
    swapper.join();

    QCOMPARE(hung, 0);
    // 0 means that the run met the file and 2 that it met the pipe. A 1 would mean that check took
    // what it read for a bad index.
    for (int status : statuses)
        QVERIFY2(status == 0 || status == 2, qPrintable(QString::number(status)));
}

// cat FILE | oqx COMMAND -: a pipe is read as the file would be.
void TestOqxProcess::readsStandardInputAsAFile_data() {
    QTest::addColumn<QStringList>("args");  // OTHER: an index file of one item
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");

    const QByteArray index = indexBytes({Pie, Brulee});
    QTest::newRow("check") << QStringList{u"check"_s, u"-"_s} << index << 0
                           << "- contains 2 items!\n"_ba << QByteArray();
    // The line end is not counted, so "short" has 5 characters. The verdict goes to the output and
    // the reason to the messages.
    QTest::newRow("check, corrupted")
        << QStringList{u"check"_s, u"-"_s} << "short\r\n"_ba << 1
        << "-is either corrupted or not an OQX-file!\n"_ba
        << "oqx: -: corrupted or not an index file: line 1 has 5 characters, not 75\n"_ba;
    QTest::newRow("list, raw") << QStringList{u"list"_s, u"--raw"_s, u"-"_s} << index << 0
                               << numberedLine(1, Pie) + '\n' + numberedLine(2, Brulee) + '\n'
                               << QByteArray();
    // Both recipes contain an e, so two matches come from the pipe, named "-", and one from the
    // file. OTHER also stands in the expected output, where the test puts in the same path.
    QTest::newRow("find among files")
        << QStringList{u"find"_s, u"--raw"_s, u"recipe"_s, u"e"_s, u"-"_s, u"OTHER"_s} << index << 0
        << "-:1:" + Pie + "\n-:2:" + Brulee + "\nOTHER:1:" + Pie + '\n'
        << QByteArray();
    QTest::newRow("sort") << QStringList{u"sort"_s, u"--descending"_s, u"recipe"_s, u"-"_s} << index
                          << 0 << indexBytes({Brulee, Pie}) << QByteArray();
    // Without -o the index itself takes standard output, so the closing line moves to the messages
    // and names no file.
    QTest::newRow("import")
        << QStringList{u"import"_s, u"-"_s}
        << "Recipe,Category,Source,Page\r\nApple pie,Desserts,Orchard Lane Almanac,12\r\n"_ba << 0
        << indexBytes({Pie}) << "Wrote 1 item, skipped 0 rows\n"_ba;
}

void TestOqxProcess::readsStandardInputAsAFile() {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, input);
    QFETCH(int, status);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    FixtureDir dir;
    const QString other = dir.write(u"other.oqx"_s, indexBytes({Pie}));
    // Replaces the word inside any argument that contains it, so no other argument may include
    // OTHER.
    args.replaceInStrings(u"OTHER"_s, other);
    const Finished result = runOqxOn(input, args);
    QCOMPARE(result.err, err);
    // replace changes the array it is called on, so a copy of the fetched column is used.
    QCOMPARE(result.out, QByteArray(out).replace("OTHER", other.toUtf8()));
    QCOMPARE(result.status, status);
}

// A pipe that never ends is read as far as a file would be, then oqx stops.
void TestOqxProcess::standardInputIsReadNoFurtherThanAFile_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("err");
    // 16000 lines of "y": the store is full, the check finds line 1 wrong.
    QTest::newRow("an index") << u"check -"_s << 1
                              << "oqx: -: corrupted or not an index file: line 1 has 1 character, "
                                 "not 75\n"_ba;
    // Each line of "y" is just two bytes, but the size limit ends the read before any row is
    // judged.
    QTest::newRow("a CSV") << u"import -"_s << 2 << "oqx: -: larger than 64 MiB\n"_ba;
}

void TestOqxProcess::standardInputIsReadNoFurtherThanAFile() {
    QFETCH(QString, command);
    QFETCH(int, status);
    QFETCH(QByteArray, err);
    // The shell gives the status of the last command in the pipeline, which is oqx. The command is
    // pasted into the script so that "check -" splits into two words. yes writes without end, so a
    // read with no limit would run until the helper kills it and returns -1.
    const Finished result =
        run(u"sh"_s, {u"-c"_s, u"yes | \"$0\" "_s % command % u" >/dev/null"_s, Oqx});
    QCOMPARE(result.err, err);
    QCOMPARE(result.status, status);
}

QTEST_GUILESS_MAIN(TestOqxProcess)
#include "tst_oqxprocess.moc"
