// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up in its fixed order and every way of quitting.

#include <QDir>
#include <QTest>

#include "CommandFixture.h"
#include "shell/StartUp.h"

using namespace quorvel;
using namespace quorvel::testing;
using namespace Qt::StringLiterals;

// Drives startUp and confirmQuit against the recording doubles of CommandFixture and compares what
// they leave behind: the transcript of sounds, cursors, boxes and host calls in order, and the
// state of the store and the session. A start-up test first puts files into the fixture's folder
// and sets host properties or answers, then calls startUp, because everything is looked up during
// that call. The quitting test skips startUp and prepares store and session by hand. Fixtures are
// local to a test run, so no test depends on another.
class StartUpTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsTheDefaultFileBeforeTheWindow();
    void withoutDefaultFileSaysNothing();
    // Qt Test pairs a slot with the one of the same name plus _data: that one fills the table and
    // the plain one runs once per row, so both names must change together.
    void defaultFileLetterCaseAside_data();
    void defaultFileLetterCaseAside();
    void readsTheFileGivenInstead();
    void reportsAGivenFileThatIsMissing();
    void mouseWarning_data();
    void mouseWarning();
    void windowHeight_data();
    void windowHeight();
    void quitting_data();
    void quitting();
};

void StartUpTest::readsTheDefaultFileBeforeTheWindow() {
    CommandFixture f;
    f.writeFile(QStringLiteral("Quorvel.oqx"), indexFileOf(12));
    // The cast comes before the shift because 24 * 2^30 is 25,769,803,776, more than a 32-bit int
    // holds.
    f.rec.host.freeMemory = qint64(24) << 30;  // 24 GiB: clamped, still 16000

    // The callback writes into the same transcript as the doubles, so its place in the order of
    // start-up can be compared like any other entry.
    const bool started =
        startUp(f.app, 1080, [&] { f.rec.transcript << QStringLiteral("main window"); });

    QVERIFY(started);
    const QString title = QStringLiteral(" | Read/Verify ... QUORVEL.OQX");
    QCOMPARE(f.rec.transcript.first(), QStringLiteral("cursor arrow"));
    // Entries 1 to 3 follow the arrow cursor. What is recorded between these and the last four
    // entries is left open.
    QCOMPARE(f.rec.transcript.mid(1, 3),
             (QStringList{QStringLiteral("sound WAVE_1"),
                          QStringLiteral("about Quorvel v6.0#QuorvelW | [Max Recipes: 16000]"),
                          QStringLiteral("cursor wait")}));
    // The notice is answered before the callback runs, so "main window" has to be the very last
    // entry.
    QCOMPARE(
        f.rec.transcript.mid(f.rec.transcript.size() - 4),
        (QStringList{
            QStringLiteral("redraw"), QStringLiteral("sound WAVE_1"),
            QStringLiteral("box Notice | QuorvelW - Read | QUORVEL.OQX contains 12 items! -> Ok"),
            QStringLiteral("main window")}));
    QCOMPARE(f.app.store.itemCount(), 12);
    const Session& session = f.app.session;
    QCOMPARE(session.modified, false);
    QCOMPARE(session.startDirectory, f.dirPath());
    // The notice shows the name in capitals, but the session keeps the path as it is written on
    // disk.
    QCOMPARE(session.file.path(), f.pathOf(QStringLiteral("Quorvel.oqx")));
    QCOMPARE(f.app.display.mainHeight, 480);
    QCOMPARE(f.app.display.dateText, QStringLiteral("Mon, Dec 21/26"));
}

void StartUpTest::withoutDefaultFileSaysNothing() {
    CommandFixture f;
    // 1 MiB free gives 6000 recipes in the about box, where 24 GiB gave 16000 above.
    f.rec.host.freeMemory = 1048576;

    QVERIFY(startUp(f.app, 768, {}));

    // The whole transcript is compared: no wait cursor, no error box and no notice may follow the
    // about box. The session still gets the default path, although nothing was read from it.
    QCOMPARE(f.rec.transcript,
             (QStringList{QStringLiteral("cursor arrow"), QStringLiteral("sound WAVE_1"),
                          QStringLiteral("about Quorvel v6.0#QuorvelW | [Max Recipes: 6000]")}));
    QCOMPARE(f.app.store.itemCount(), 0);
    QCOMPARE(f.app.session.file.path(), f.pathOf(QStringLiteral("Quorvel.oqx")));
    QCOMPARE(f.app.session.commandTitle(), QStringLiteral("Read"));
}

// The rows fix the choice of the default file: the exact name wins, otherwise a name differing
// only in letter case is taken if there is just one such file, and folders do not count. Rows with
// two names that differ only in case need a file system that tells them apart.
void StartUpTest::defaultFileLetterCaseAside_data() {
    QTest::addColumn<QStringList>("files");  // name=items; no "=" makes a folder
    QTest::addColumn<QString>("read");       // the file read, or none
    QTest::addColumn<int>("items");
    QTest::newRow("a folder of that name") << QStringList{u"Quorvel.oqx"_s} << QString() << 0;
    QTest::newRow("copied from an old disk")
        << QStringList{u"QUORVEL.OQX=12"_s} << u"QUORVEL.OQX"_s << 12;
    QTest::newRow("the exact name first")
        << QStringList{u"QUORVEL.OQX=3"_s, u"Quorvel.oqx=12"_s} << u"Quorvel.oqx"_s << 12;
    // Neither name is the exact one, and the differing counts, 3 and 12, would show if one of them
    // were read anyway.
    QTest::newRow("several: none chosen")
        << QStringList{u"QUORVEL.OQX=3"_s, u"quorvel.OQX=12"_s} << QString() << 0;
    QTest::newRow("a folder and a file")
        << QStringList{u"Quorvel.oqx"_s, u"QUORVEL.OQX=3"_s} << u"QUORVEL.OQX"_s << 3;
    QTest::newRow("another name") << QStringList{u"Quorvel.oqx.bak=3"_s} << QString() << 0;
}

void StartUpTest::defaultFileLetterCaseAside() {
    QFETCH(QStringList, files);
    QFETCH(QString, read);
    QFETCH(int, items);
    CommandFixture f;
    for (const QString& file : files) {
        // "QUORVEL.OQX=12" splits into two parts and becomes a file of 12 items; "Quorvel.oqx" has
        // no "=", stays one part and becomes a folder.
        const QStringList parts = file.split(u'=');
        if (parts.size() == 2)
            f.writeFile(parts[0], indexFileOf(parts[1].toInt()));
        else
            QVERIFY(QDir(f.dirPath()).mkdir(parts[0]));
    }

    QVERIFY(startUp(f.app, 768, {}));

    const QString about = u"about Quorvel v6.0#QuorvelW | [Max Recipes: 16000]"_s;
    // An empty name in the row means that no file is expected to be read.
    if (read.isEmpty()) {
        // Silent: nothing but the about box.
        QCOMPARE(f.rec.transcript.mid(1), (QStringList{u"sound WAVE_1"_s, about}));
        QCOMPARE(f.app.session.file.path(), f.pathOf(u"Quorvel.oqx"_s));
    } else {
        // Capitals make the notice read alike for names that differ only in case, so the path, the
        // name and the item count checked below tell which file was really read.
        QCOMPARE(f.rec.transcript.last(), u"box Notice | QuorvelW - Read | "_s + read.toUpper() +
                                              u" contains "_s + QString::number(items) +
                                              u" items! -> Ok"_s);
        QCOMPARE(f.app.session.file.path(), f.pathOf(read));
        QCOMPARE(f.app.session.file.name(), read);
    }
    QCOMPARE(f.app.store.itemCount(), items);
}

// quorvel FILE: that file, not the start folder's Quorvel.oqx, and its folder is where
// the next file dialog opens.
void StartUpTest::readsTheFileGivenInstead() {
    CommandFixture f;
    // The decoy has 12 items and the file asked for has 3, so the count shows which one was read.
    f.writeFile(u"Quorvel.oqx"_s, indexFileOf(12));
    QVERIFY(QDir(f.dirPath()).mkdir(u"kitchen"_s));
    f.writeFile(u"kitchen/Cakes.oqx"_s, indexFileOf(3));

    QVERIFY(startUp(f.app, 768, {}, f.pathOf(u"kitchen/Cakes.oqx"_s)));

    QCOMPARE(f.rec.transcript.last(),
             u"box Notice | QuorvelW - Read | CAKES.OQX contains 3 items! -> Ok"_s);
    QCOMPARE(f.app.store.itemCount(), 3);
    const Session& session = f.app.session;
    QCOMPARE(session.file.path(), f.pathOf(u"kitchen/Cakes.oqx"_s));
    QCOMPARE(session.file.name(), u"Cakes.oqx"_s);
    QCOMPARE(session.file.folder(), f.pathOf(u"kitchen/"_s));
    // The two directories part here: startDirectory moves to the folder of the given file, while
    // initialDirectory stays at the fixture's folder.
    QCOMPARE(session.startDirectory, f.pathOf(u"kitchen/"_s));
    QCOMPARE(session.initialDirectory, f.dirPath());
    QCOMPARE(session.commandTitle(), u"Read"_s);
}

// Unlike the default file, a file asked for by name is reported when it is not there.
void StartUpTest::reportsAGivenFileThatIsMissing() {
    CommandFixture f;
    // A readable default file is present on purpose: the count of 0 at the end proves that it does
    // not stand in for the missing one.
    f.writeFile(u"Quorvel.oqx"_s, indexFileOf(12));

    // A missing file is reported but does not stop the start, so startUp still returns true.
    QVERIFY(startUp(f.app, 768, {}, f.pathOf(u"Gone.oqx"_s)));

    QCOMPARE(f.rec.transcript.mid(f.rec.transcript.size() - 2),
             (QStringList{u"sound WAVE_2"_s,
                          u"box Notice | QuorvelW - Read | Error #53/GONE.OQX cannot be opened: "
                          "there is no such file. -> Ok"_s}));
    QCOMPARE(f.app.store.itemCount(), 0);
}

void StartUpTest::mouseWarning_data() {
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("started");
    QTest::newRow("ok goes on") << Answer::Ok << true;
    QTest::newRow("cancel ends") << Answer::Cancel << false;
}

void StartUpTest::mouseWarning() {
    QFETCH(Answer, answer);
    QFETCH(bool, started);
    CommandFixture f;
    f.rec.host.pointingDevice = false;
    // The answer is queued before startUp, since the box is shown and answered inside that call.
    f.rec.ui.boxAnswers = {answer};
    bool windowMade = false;

    // Both the result and the callback follow the answer: after Cancel, startUp returns false and
    // the callback has not run.
    QCOMPARE(startUp(f.app, 768, [&] { windowMade = true; }), started);

    QCOMPARE(
        f.rec.transcript.mid(0, 3),
        (QStringList{
            QStringLiteral("cursor arrow"), QStringLiteral("beep"),
            QStringLiteral("box StartupWarning | QuorvelW | QuorvelWworks best with a mouse! -> ") +
                answerName(answer)}));
    QCOMPARE(windowMade, started);
}

// The heights fit 94% of the screen, rounded down and capped at 480: 510 gives 479.4, so 479, and
// 511 gives 480.34, the first to reach the cap. 1080 would give 1015 without it.
void StartUpTest::windowHeight_data() {
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("height");
    QTest::newRow("480") << 480 << 451;
    QTest::newRow("510") << 510 << 479;
    QTest::newRow("511") << 511 << 480;
    QTest::newRow("1080") << 1080 << 480;
}

void StartUpTest::windowHeight() {
    QFETCH(int, screen);
    QFETCH(int, height);
    QCOMPARE(DisplaySettings::mainHeightFor(screen), height);
}

void StartUpTest::quitting_data() {
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<QStringList>("expected");
    // The order matters: the window closes, the directory is set back, and only then comes the
    // exit.
    const QStringList ends{QStringLiteral("close-main-window"),
                           QStringLiteral("set-directory /start/"), QStringLiteral("exit")};
    QStringList flashes;
    // A refusal adds ten pairs of flash and wait, 20 entries that take ten ticks together.
    for (int i = 0; i < 10; ++i) flashes << QStringLiteral("flash") << QStringLiteral("wait 1");
    const QString dataQuestion = QStringLiteral(
        "box Question | QuorvelW | DATA modified && NOT saved!\r\nAre you sure? -> ");
    const QString quitQuestion =
        QStringLiteral("box Question | QuorvelW | Quit! Are you sure? -> ");
    const QString cue = QStringLiteral("sound WAVE_1");

    QTest::newRow("right click, nothing modified")
        << false << false << QList<Answer>{} << (QStringList{cue} + ends);
    QTest::newRow("right click, modified, no")
        << true << false << QList<Answer>{Answer::No}
        << (QStringList{cue, dataQuestion + QStringLiteral("No")} + flashes);
    QTest::newRow("alt+f4, nothing modified, yes")
        << false << true << QList<Answer>{Answer::Yes}
        << (QStringList{cue, quitQuestion + QStringLiteral("Yes")} + ends);
    // With both flags set only the question about the data is asked; it takes the place of the
    // plain one, so a single answer is enough.
    QTest::newRow("esc, modified, yes")
        << true << true << QList<Answer>{Answer::Yes}
        << (QStringList{cue, dataQuestion + QStringLiteral("Yes")} + ends);
    QTest::newRow("exit, no") << false << true << QList<Answer>{Answer::No}
                              << (QStringList{cue, quitQuestion + QStringLiteral("No")} + flashes);
}

void StartUpTest::quitting() {
    QFETCH(bool, modified);
    QFETCH(bool, confirm);
    QFETCH(QList<Answer>, answers);
    QFETCH(QStringList, expected);
    CommandFixture f;
    // Store and session are set up without startUp, so the transcript holds nothing but the
    // quitting and can be compared whole.
    f.app.store.initialise(8388608);
    f.app.session.begin(QStringLiteral("/start/"));
    // Where the file dialogs start has moved since (an error report, a directory change):
    // quitting still goes back to the directory of start-up.
    f.app.session.startDirectory = QStringLiteral("/elsewhere/");
    f.app.session.modified = modified;
    f.rec.ui.boxAnswers = answers;

    confirmQuit(f.app, confirm);

    QCOMPARE(f.rec.transcript, expected);
    QCOMPARE(f.rec.host.exitRequested, expected.last() == QLatin1String("exit"));
    // Quitting takes no ticks; a refusal takes ten, one for each "wait 1" of the flashing.
    QCOMPARE(f.rec.elapsedTicks(), f.rec.host.exitRequested ? 0 : 10);
}

QTEST_GUILESS_MAIN(StartUpTest)
#include "tst_startup.moc"
