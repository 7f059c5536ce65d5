// SPDX-License-Identifier: GPL-3.0-or-later
// The six file utilities as the user sees and hears them: the dialogs they open, where, and
// what the status line says afterwards.

#include <QTest>

#include "CommandFixture.h"
#include "commands/ReadCommand.h"
#include "shell/Dispatcher.h"
#include "shell/StartUp.h"
#include "utils/FormatSize.h"
#include "utils/UtilityCommands.h"

using namespace quorvel;
using namespace quorvel::testing;

// Drives the utility commands through the dispatcher, with a recorder standing in for the dialogs,
// the sounds and the status line. A test queues the dialog answers first, dispatches a command by
// its number, then compares what was recorded. Comparing the whole transcript also checks the
// order of the effects and fails on an extra one; where one kind of entry matters, lines() picks
// it out. Each _data slot feeds its namesake row by row.
class UtilityCommandsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void formatSizeTruncatesToKOrM_data();
    void formatSizeTruncatesToKOrM();
    void driveNames_data();
    void driveNames();
    void freeSpaceReportsTheChosenVolume_data();
    void freeSpaceReportsTheChosenVolume();
    void cancelledFreeSpaceKeepsTheOfferedVolume();
    void chosenVolumeIsOfferedNextButQuittingRestoresTheStartUpOne();
    void changeDirectorySetsWhereTheNextDialogsStart();
    void fileUtilitiesShowTheirTitleWhileTheDialogRuns_data();
    void fileUtilitiesShowTheirTitleWhileTheDialogRuns();
};

namespace {

// A fixture started in its temporary directory, with the utilities installed.
struct UtilityFixture : CommandFixture {
    // Start-up has already run when a test sets its roots, answers or directories, so those
    // settings reach the command under test and not the start-up code.
    UtilityFixture() {
        initialise();
        installUtilityCommands(app);
    }
};

}  // namespace

void UtilityCommandsTest::formatSizeTruncatesToKOrM_data() {
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("nothing") << qint64(0) << "0K";
    QTest::newRow("under one K") << qint64(1023) << "0K";
    QTest::newRow("one K") << qint64(1024) << "1K";
    // The unit is chosen on whole K. 3072000 / 1024 is 3000 and stays in K; one K more gives 3001,
    // and 3001 / 1024 = 2.93 is cut to 2M, not rounded up to 3M.
    QTest::newRow("k = 3000 stays in K") << qint64(3072000) << "3000K";
    QTest::newRow("k = 3001 goes to M") << qint64(3073024) << "2M";
    // One more than a signed 32-bit number can hold, so a byte count squeezed into an int would
    // fail here.
    QTest::newRow("past 2 GiB") << qint64(2147483648) << "2048M";
    QTest::newRow("100 GB") << qint64(100000000000) << "95367M";
}

void UtilityCommandsTest::formatSizeTruncatesToKOrM() {
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(formatSize(bytes), text);
}

void UtilityCommandsTest::driveNames_data() {
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("name");
    // The root keeps its slash, since without it no name would be left; the other rows lose
    // theirs, and a drive letter loses its colon too.
    QTest::newRow("root of all") << "/"
                                 << "/";
    QTest::newRow("mounted folder") << "/home/"
                                    << "/home";
    QTest::newRow("drive letter") << "C:/"
                                  << "C";
}

void UtilityCommandsTest::driveNames() {
    QFETCH(QString, root);
    QFETCH(QString, name);
    QCOMPARE(driveName(root), name);
}

void UtilityCommandsTest::freeSpaceReportsTheChosenVolume_data() {
    QTest::addColumn<QString>("volume");
    QTest::addColumn<QString>("bytes");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty disk") << "/"
                                << "0"
                                << "Drive /: 0K (0 bytes)";
    // 2000000 / 1024 = 1953.1, cut to 1953K; the exact count follows in brackets, so nothing is
    // lost by the cut.
    QTest::newRow("two million") << "/media/usb/"
                                 << "2000000"
                                 << "Drive /media/usb: 1953K (2000000 bytes)";
    QTest::newRow("large disk, no wrap at 32 bits") << "/home/"
                                                    << "100000000000"
                                                    << "Drive /home: 95367M (100000000000 bytes)";
}

void UtilityCommandsTest::freeSpaceReportsTheChosenVolume() {
    QFETCH(QString, volume);
    QFETCH(QString, bytes);
    QFETCH(QString, message);
    UtilityFixture f;
    f.rec.velkit.freeSpaceAnswers = {volume};
    f.rec.velkit.freeSpaceBytes = {bytes};

    dispatchCommand(f.app, 20);  // Free Space

    // The path before the arrow is the volume offered, the one after it the answer. The offer is
    // "/" in each row, because it comes from where the session stands and not from the queued
    // answer.
    QCOMPARE(f.rec.transcript,
             (QStringList{"free-space Disk Free Space | 552 | 72 | / -> " + volume + " | " + bytes,
                          "sound WAVE_1", "show-status blue 35 | " + message}));
}

void UtilityCommandsTest::cancelledFreeSpaceKeepsTheOfferedVolume() {
    UtilityFixture f;
    // The start directory lies under both roots, and the longer one must be offered: a match on
    // "/" alone is not enough.
    f.rec.host.volumeRoots = {"/", f.dirPath()};  // the program started on a volume of its own
    f.rec.velkit.freeSpaceAnswers = {std::nullopt, f.dirPath()};
    // One size is enough for two dialogs, because a cancelled one is recorded as "none" with no
    // byte count.
    f.rec.velkit.freeSpaceBytes = {"4096"};

    dispatchCommand(f.app, 20);  // Free Space
    dispatchCommand(f.app, 20);  // Free Space

    // Both dialogs must begin with this same text; that is how the test sees that cancelling did
    // not change the offer.
    const QString offered = "free-space Disk Free Space | 552 | 72 | " + f.dirPath();
    QCOMPARE(
        f.rec.transcript,
        (QStringList{
            offered + " -> none", "sound WAVE_2", "show-status dark red 35 | NO drive selected!",
            offered + " -> " + f.dirPath() + " | 4096", "sound WAVE_1",
            "show-status blue 35 | Drive " + driveName(f.dirPath()) + ": 4K (4096 bytes)"}));
}

void UtilityCommandsTest::chosenVolumeIsOfferedNextButQuittingRestoresTheStartUpOne() {
    UtilityFixture f;
    // The temporary directory is not under /media/usb/, so the first offer is "/" and the second
    // can come only from the choice made in between.
    f.rec.host.volumeRoots = {"/", "/media/usb/"};
    f.rec.velkit.freeSpaceAnswers = {QString("/media/usb/"), std::nullopt};
    f.rec.velkit.freeSpaceBytes = {"1024"};

    dispatchCommand(f.app, 20);  // Free Space
    dispatchCommand(f.app, 20);  // Free Space again: offers the USB volume, is cancelled
    confirmQuit(f.app, false);

    const QStringList asked = f.rec.lines("free-space");
    QCOMPARE(asked, (QStringList{"free-space Disk Free Space | 552 | 72 | / -> /media/usb/ | 1024",
                                 "free-space Disk Free Space | 552 | 72 | /media/usb/ -> none"}));
    // One entry in the whole run: choosing a volume leaves the program's own directory alone, and
    // quitting sets it to the start-up one.
    QCOMPARE(f.rec.lines("set-directory"), QStringList{"set-directory " + f.dirPath()});
}

void UtilityCommandsTest::changeDirectorySetsWhereTheNextDialogsStart() {
    UtilityFixture f;
    // The spaces are deliberate. The recorder shows the answer as typed, while the status line and
    // the session must hold the trimmed path.
    f.rec.velkit.directoryAnswers = {"  /food/  "};
    f.rec.velkit.fileChoices = {FileChoice{"/food/", QString()}};  // Read, then cancelled

    dispatchCommand(f.app, 25);  // Directory [Change]
    QCOMPARE(f.rec.transcript,
             (QStringList{"choose-directory " + f.dirPath() + " | 552 | 72 ->   /food/  ", "redraw",
                          "show-status blue 35 | Path: /food/"}));
    // Two directories are kept apart: the one where dialogs start follows the command, the initial
    // one still names where the program began.
    QCOMPARE(f.app.session.startDirectory, "/food/");
    QCOMPARE(f.app.session.initialDirectory, f.dirPath());

    // Emptied so that entry 0 is the Read dialog. value(0) gives an empty string when nothing was
    // recorded, so the check then fails with a message instead of reading past the end.
    f.rec.clearTranscript();
    readCommand(f.app);
    QVERIFY2(f.rec.transcript.value(0).startsWith("file-select Read | /food/ | "),
             qPrintable(f.rec.transcript.value(0)));
    QVERIFY(f.rec.lines("set-directory").isEmpty());  // the program's own directory stays
}

void UtilityCommandsTest::fileUtilitiesShowTheirTitleWhileTheDialogRuns_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("copy or move") << 21 << "Copy/Move File(s)"
                                  << "copy-files";
    QTest::newRow("kill") << 22 << "Kill File(s)"
                          << "kill-files";
    QTest::newRow("rename") << 23 << "ReName File"
                            << "rename-file";
    QTest::newRow("make folder") << 24 << "Create a Folder"
                                 << "make-folder";
}

void UtilityCommandsTest::fileUtilitiesShowTheirTitleWhileTheDialogRuns() {
    QFETCH(int, command);
    QFETCH(QString, title);
    QFETCH(QString, dialog);
    UtilityFixture f;
    // The start directory and the chosen file's folder differ, so the checks below can tell which
    // one the dialog was given and that the file's folder has moved to it.
    f.app.session.startDirectory = "/recipes/";
    f.app.session.file.chosen("/elsewhere/", "Quorvel.oqx");
    // Leaves an earlier title in the session; the last check needs it to see that the utility's
    // own title does not stay behind.
    f.runUnderTitle("Read");

    dispatchCommand(f.app, command);

    // The library does the work and reports in its own dialog; the command adds nothing.
    QCOMPARE(f.rec.transcript, (QStringList{"sound WAVE_1", "status black | " + title,
                                            dialog + " /recipes/ | 552 | 72", "clear-status"}));
    QCOMPARE(f.app.session.file.folder(), "/recipes/");
    QCOMPARE(f.app.session.commandTitle(), "Read");
}

// Runs on a QCoreApplication, where no widget can be created, so the dialogs must come from the
// recorder.
QTEST_GUILESS_MAIN(UtilityCommandsTest)
#include "tst_utilitycommands.moc"
