// SPDX-License-Identifier: GPL-3.0-or-later
// Reading an index file: the Read command, the load with its meter and the outcome reports.

#include <QDir>
#include <QProcess>
#include <QTest>

#include "CommandFixture.h"
#include "TestDevices.h"
#include "commands/LoadIndexFile.h"
#include "commands/ReadCommand.h"
#include "commands/WriteCommand.h"
#include "files/IndexFileOnDisk.h"

using namespace quorvel;
using namespace quorvel::testing;

namespace {
// Start shared by the meter's transcript lines. What follows it is the percentage, then " | " and
// the title, so a test can add the rest or cut the prefix off to get the number.
const QString meterPrefix = QStringLiteral("meter 0 84 552 24 dark red/light grey/blue ");
}

// Every test builds its own CommandFixture, so no store, session or transcript carries over from
// one row to the next. The commands run against f.app, and what they show or sound is read back
// from f.rec as lines of text.
class ReadCommandTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startUpModeShowsNotices_data();
    void startUpModeShowsNotices();
    void statusModeOutcomes_data();
    void statusModeOutcomes();
    void meterCountsItemsUpToTheBadOne();
    void readRefusedWhileItemsHeld_data();
    void readRefusedWhileItemsHeld();
    void cancelledDialog();
    void chosenFileIsLoaded();
    void unreadableFileIsReported_data();
    void unreadableFileIsReported();
    void readBrokenOffLeavesNothingToSave();
};

// Start-up reads the default file and answers in message boxes.
void ReadCommandTest::startUpModeShowsNotices_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("sound");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    // The file is written as Quorvel.oqx and reported in capitals. The count column also tells the
    // test whether the session should still have a path afterwards.
    QTest::newRow("12 items") << indexFileOf(12) << "WAVE_1"
                              << "QUORVEL.OQX contains 12 items!" << 12;
    QTest::newRow("one item") << indexFileOf(1) << "WAVE_1"
                              << "QUORVEL.OQX contains 1 items!" << 1;
    // A file of no bytes has a message of its own, apart from the one for bad lines.
    QTest::newRow("empty") << QByteArray() << "WAVE_2"
                           << "QUORVEL.OQX is empty!" << 0;
    // Two bytes are not an empty file: they make one line of 0 characters where an item has 75, so
    // this counts as corrupted.
    QTest::newRow("only a line end") << QByteArray("\r\n") << "WAVE_2"
                                     << "QUORVEL.OQXis either corrupted or not an OQX-file!" << 0;
}

void ReadCommandTest::startUpModeShowsNotices() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, sound);
    QFETCH(QString, text);
    QFETCH(int, count);
    CommandFixture f;
    f.initialise();
    f.writeFile(QStringLiteral("Quorvel.oqx"), bytes);
    // Set beforehand so that the check for false below shows the load resetting it, in the rows
    // that load nothing as well.
    f.app.session.modified = true;

    loadIndexFile(f.app, LoadMode::MessageBox, f.app.session.file.path());

    // The whole list is compared, so a second sound would fail the test as surely as a wrong one.
    QCOMPARE(f.rec.lines(QStringLiteral("sound")), QStringList{QStringLiteral("sound ") + sound});
    QCOMPARE(f.rec.lines(QStringLiteral("box")),
             QStringList{QStringLiteral("box Notice | QuorvelW - Read | ") + text +
                         QStringLiteral(" -> Ok")});
    // In this mode the outcome goes to the box alone; the status line stays untouched.
    QVERIFY(f.rec.lines(QStringLiteral("show-status")).isEmpty());
    QCOMPARE(f.app.store.itemCount(), count);
    QCOMPARE(f.app.session.modified, false);
    // Comparing two truth values covers both cases: with 12 items the path must still be there,
    // with 0 it must have been cleared.
    QCOMPARE(f.app.session.file.path().isEmpty(), count == 0);
}

void ReadCommandTest::statusModeOutcomes_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("expected");
    const QString title = QStringLiteral("Read/Verify ... NOTES.OQX");
    // Two items give four meter lines: the opening 0, then 0 of 2 passed (0), 1 of 2 passed (50),
    // and the closing 100.
    QTest::newRow("accepted")
        << indexFileOf(2)
        << QStringList{QStringLiteral("cursor wait"),
                       meterPrefix + QStringLiteral("0 | ") + title,
                       meterPrefix + QStringLiteral("0 | ") + title,
                       meterPrefix + QStringLiteral("50 | ") + title,
                       meterPrefix + QStringLiteral("100 | ") + title,
                       QStringLiteral("cursor arrow"),
                       QStringLiteral("redraw"),
                       QStringLiteral("sound WAVE_1"),
                       QStringLiteral("show-status blue 35 | NOTES.OQX contains 2 items!")};
    // A line takes 77 bytes, 75 characters and its line end. The second starts at byte 77, so byte
    // 80 is its fourth character. The first item still gets its meter value of 0; the short one
    // gets none, and the meter goes straight to 100.
    QByteArray shortLine = indexFileOf(2);
    shortLine.remove(80, 1);  // the second line has 74 characters
    QTest::newRow("a 74-character line")
        << shortLine
        << QStringList{
               QStringLiteral("cursor wait"),
               meterPrefix + QStringLiteral("0 | ") + title,
               meterPrefix + QStringLiteral("0 | ") + title,
               meterPrefix + QStringLiteral("100 | ") + title,
               QStringLiteral("cursor arrow"),
               QStringLiteral("redraw"),
               QStringLiteral("sound WAVE_2"),
               QStringLiteral(
                   "show-status red 35 | NOTES.OQXis either corrupted or not an OQX-file!")};
    // With no item to pass, the meter shows just its opening 0 and closing 100.
    QTest::newRow("zero length") << QByteArray()
                                 << QStringList{
                                        QStringLiteral("cursor wait"),
                                        meterPrefix + QStringLiteral("0 | ") + title,
                                        meterPrefix + QStringLiteral("100 | ") + title,
                                        QStringLiteral("cursor arrow"),
                                        QStringLiteral("redraw"),
                                        QStringLiteral("sound WAVE_2"),
                                        QStringLiteral("show-status red 35 | NOTES.OQX is empty!")};
}

void ReadCommandTest::statusModeOutcomes() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expected);
    CommandFixture f;
    f.initialise();
    f.writeFile(QStringLiteral("notes.oqx"), bytes);
    // The session must name the same file as the path handed to the load below; after initialise
    // it still stands at the default one.
    f.app.session.file.chosen(f.dirPath(), QStringLiteral("notes.oqx"));

    loadIndexFile(f.app, LoadMode::StatusLine, f.pathOf(QStringLiteral("notes.oqx")));

    // The full transcript fixes the order too: the cursor is an arrow again and the window redrawn
    // before the sound and the status text. It also shows that setting up the fixture leaves no
    // lines behind.
    QCOMPARE(f.rec.transcript, expected);
}

// The meter gets 0, one value per item passed (0 for the first), then 100.
void ReadCommandTest::meterCountsItemsUpToTheBadOne() {
    CommandFixture f;
    f.initialise();
    QByteArray bytes = indexFileOf(5);
    // Three whole lines take 3 * 77 = 231 bytes, so byte 241 lies inside the fourth. Items 1 to 3
    // stay good, and item 5 merely moves along by one byte.
    bytes.insert(3 * 77 + 10, 'x');  // item 4 has 76 characters
    f.writeFile(QStringLiteral("Quorvel.oqx"), bytes);

    loadIndexFile(f.app, LoadMode::StatusLine, f.app.session.file.path());

    QStringList percents;
    // Cutting the prefix from a line leaves, say, "20 | Read/Verify ...", and its first word is
    // the percentage.
    for (const QString& line : f.rec.lines(QStringLiteral("meter")))
        percents << line.mid(meterPrefix.size()).section(QLatin1Char(' '), 0, 0);
    // The opening 0 comes first, then items 1 to 3 give 0/5, 1/5 and 2/5, that is 0, 20 and 40.
    // Item 4 is refused before its 60 is shown, and 100 closes the meter.
    QCOMPARE(percents, (QStringList{"0", "0", "20", "40", "100"}));
    // The three good items before the bad line are dropped as well: a file is taken whole or not
    // at all.
    QCOMPARE(f.app.store.itemCount(), 0);
    QVERIFY(f.app.session.file.path().isEmpty());
}

void ReadCommandTest::readRefusedWhileItemsHeld_data() {
    QTest::addColumn<bool>("modified");
    QTest::addColumn<QString>("text");
    QTest::newRow("unchanged") << false << "Data in memory! CLEAR it...";
    // The leading space belongs to the text and is compared with it.
    QTest::newRow("unsaved") << true << " WRITE then CLEAR it...";
}

void ReadCommandTest::readRefusedWhileItemsHeld() {
    QFETCH(bool, modified);
    QFETCH(QString, text);
    CommandFixture f;
    f.initialise();
    f.fill({QStringLiteral("Apple pie")});
    // Set after the fill, so the row's value stands whatever filling the store does to the flag.
    f.app.session.modified = modified;

    // A title other than Read's, so that the last check can tell a title put back from one left
    // behind.
    f.runUnderTitle(QStringLiteral("Size"));

    readCommand(f.app);

    // No file-select line may appear: the refusal comes before the dialog is opened.
    QCOMPARE(f.rec.transcript, (QStringList{QStringLiteral("sound WAVE_2"),
                                            QStringLiteral("show-status dark red 35 | ") + text}));
    QCOMPARE(f.app.store.itemCount(), 1);
    QCOMPARE(f.app.session.modified, modified);
    QCOMPARE(f.app.session.commandTitle(), QStringLiteral("Size"));  // Read's ended with it
}

void ReadCommandTest::cancelledDialog() {
    CommandFixture f;
    f.initialise();
    const QString path = f.app.session.file.path();
    f.runUnderTitle(QStringLiteral("Size"));  // an earlier command's: Read names itself
    // The answer the dialog will give: an empty name means cancelled, though the user had already
    // moved to another folder.
    f.rec.velkit.fileChoices = {FileChoice{QStringLiteral("/elsewhere/"), QString()}};

    readCommand(f.app);

    // The dialog is titled Read although "Size" was set before. No "cursor wait" follows, so the
    // load was not started.
    QCOMPARE(
        f.rec.transcript,
        (QStringList{QStringLiteral("file-select Read | ") + f.dirPath() +
                         QStringLiteral(" | QuorvelW - Read | oqx | 552 | 30 -> /elsewhere/ | "),
                     QStringLiteral("sound WAVE_2"),
                     QStringLiteral("show-status red 35 | Nothing marked orREAD aborted!")}));
    QVERIFY(f.app.session.file.name().isEmpty());
    // The folder browsed to is remembered even after a cancel, while the path of the current file
    // stays as it was. Folder and path may therefore disagree here.
    QCOMPARE(f.app.session.file.folder(), QStringLiteral("/elsewhere/"));
    QCOMPARE(f.app.session.file.path(), path);
}

// Any file is read and judged by its lines alone, whatever its extension.
void ReadCommandTest::chosenFileIsLoaded() {
    CommandFixture f;
    f.initialise();
    f.writeFile(QStringLiteral("list.txt"), indexFileOf(3));
    // Unsaved changes with an empty store do not stop Read: the refusal depends on items being
    // held. The load then resets the flag.
    f.app.session.modified = true;
    f.rec.velkit.fileChoices = {FileChoice{f.dirPath(), QStringLiteral("list.txt")}};

    readCommand(f.app);

    QCOMPARE(f.rec.transcript.last(),
             QStringLiteral("show-status blue 35 | LIST.TXT contains 3 items!"));
    QCOMPARE(f.app.store.itemCount(), 3);
    QCOMPARE(f.app.session.file.path(), f.pathOf(QStringLiteral("list.txt")));
    // The message shows the name in capitals, but the session must keep the spelling on disk,
    // where case can matter.
    QCOMPARE(f.app.session.file.name(), QStringLiteral("list.txt"));
    QCOMPARE(f.app.session.modified, false);
}

void ReadCommandTest::unreadableFileIsReported_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("error");
    QTest::newRow("missing") << "missing"
                             << "Error #53/GONE.OQX cannot be opened: there is no such file.";
    QTest::newRow("directory")
        << "directory"
        << "Error #58/GONE.OQX is not a file that can be read (a folder, pipe or device).";
    QTest::newRow("fifo")
        << "fifo"
        << "Error #58/GONE.OQX is not a file that can be read (a folder, pipe or device).";
}

// A file that cannot be read ends in the error report, never blocks, and leaves an empty
// store whose count matches what it holds.
void ReadCommandTest::unreadableFileIsReported() {
    QFETCH(QString, kind);
    QFETCH(QString, error);
    CommandFixture f;
    f.initialise();
    const QString path = f.pathOf(QStringLiteral("gone.oqx"));
    if (kind == QLatin1String("directory")) QVERIFY(QDir().mkdir(path));
    // Opening a pipe for reading normally waits for a writer, and none comes here, so a plain open
    // would hang this row.
    if (kind == QLatin1String("fifo"))
        QCOMPARE(QProcess::execute(QStringLiteral("mkfifo"), {path}), 0);
    f.rec.velkit.fileChoices = {FileChoice{f.dirPath(), QStringLiteral("gone.oqx")}};
    // A value unlike the fixture's folder, so the last check shows that Read sets the start
    // directory even when the file cannot be read.
    f.app.session.startDirectory = QStringLiteral("/old/");

    readCommand(f.app);

    // The first line, the dialog's, is left out. No meter line follows: the failure comes before
    // the meter is drawn. Here the redraw precedes the arrow cursor, and the report is a box
    // although Read otherwise answers in the status line.
    QCOMPARE(f.rec.transcript.mid(1),
             (QStringList{QStringLiteral("cursor wait"), QStringLiteral("redraw"),
                          QStringLiteral("cursor arrow"), QStringLiteral("sound WAVE_2"),
                          QStringLiteral("box Notice | QuorvelW - Read | ") + error +
                              QStringLiteral(" -> Ok")}));
    QCOMPARE(f.app.store.itemCount(), 0);
    QVERIFY(f.app.session.file.name().isEmpty());
    QCOMPARE(f.app.session.startDirectory, f.dirPath());
}

// A disk that fails after some records: the lines read so far must not stay behind, or
// Write would save them over the complete file.
void ReadCommandTest::readBrokenOffLeavesNothingToSave() {
    CommandFixture f;
    f.initialise();
    // The complete file on disk, which the last check compares byte for byte. The load itself
    // reads from the device below instead.
    f.writeFile(QStringLiteral("notes.oqx"), indexFileOf(20));
    // Replacing the opener lets the open succeed and the reading fail later. The last argument, 77
    // * 7 + 3 = 542, lies three bytes into the eighth line, so seven whole items come before it.
    f.app.openIndexFile = [](const QString&) {
        return OpenedIndexFile{std::make_unique<PiecewiseDevice>(indexFileOf(20), 100, 77 * 7 + 3),
                               Outcome()};
    };
    f.rec.velkit.fileChoices = {FileChoice{f.dirPath(), QStringLiteral("notes.oqx")}};

    readCommand(f.app);

    QCOMPARE(f.rec.lines(QStringLiteral("box")),
             QStringList{QStringLiteral(
                 "box Notice | QuorvelW - Read | Error #57/Reading NOTES.OQX broke off: "
                 "Input/output error. -> Ok")});
    // Both must be cleared: items left in the store together with the path would let Write replace
    // 20 items with the first few.
    QCOMPARE(f.app.store.itemCount(), 0);
    QCOMPARE(f.app.session.file.path(), QString());

    // Clears Read's lines so that the comparison below sees Write's alone.
    f.rec.clearTranscript();
    writeCommand(f.app);
    QCOMPARE(f.rec.transcript,
             (QStringList{QStringLiteral("sound WAVE_2"),
                          QStringLiteral("show-status dark red 35 | Write - No data in memory!"),
                          QStringLiteral("cursor arrow")}));
    QCOMPARE(f.readFile(QStringLiteral("notes.oqx")), indexFileOf(20));
}

// An application object without a window system is enough, because the fixture records dialogs,
// sounds and meter as text.
QTEST_GUILESS_MAIN(ReadCommandTest)
#include "tst_readcommand.moc"
