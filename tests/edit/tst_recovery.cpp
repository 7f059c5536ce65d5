// SPDX-License-Identifier: GPL-3.0-or-later
// The recovery copy seen from the commands: kept after every change to the items and
// only then, gone when the changes are written or dropped, and offered back when the
// index is read again.

#include <QDir>
#include <QFile>
#include <QTest>

#include "CommandFixture.h"
#include "commands/DateText.h"
#include "commands/LoadIndexFile.h"
#include "commands/ReadCommand.h"
#include "commands/Recovery.h"
#include "commands/RecoveryKeeper.h"
#include "commands/WriteCommand.h"
#include "edit/InputCommand.h"
#include "edit/SortCommand.h"
#include "shell/ShellCommands.h"
#include "shell/StartUp.h"

using namespace quorvel;
using namespace quorvel::testing;

class RecoveryTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void changingCommandsKeepACopy();
    void refusedInputKeepsNone_data();
    void refusedInputKeepsNone();
    void writeRemovesTheCopy();
    void droppingTheChangesRemovesTheCopy_data();
    void droppingTheChangesRemovesTheCopy();
    void readOffersTheCopy_data();
    void readOffersTheCopy();
    void fileChangedSinceTheCopy();
    void damagedCopyIsNamedAndKept();
    void copyLargerThanTheStoreIsNamedAndKept();
    void startUpOffersACopyWithoutItsFile();
};

namespace {

// A command fixture whose App keeps recovery copies in a folder of the temporary dir.
struct RecoveryFixture {
    CommandFixture f;
    RecoveryKeeper keeper{f.dirPath() + QStringLiteral("state/quorvel/recovery/")};

    RecoveryFixture() {
        f.initialise();
        f.app.recovery = &keeper;
    }
    // Reads NAME (with n items) as start-up or Read does, then forgets the transcript.
    void read(const QString& name, int n) {
        f.writeFile(name, indexFileOf(n));
        f.app.session.file.chosen(f.dirPath(), name);
        loadIndexFile(f.app, LoadMode::StatusLine, f.pathOf(name));
        f.rec.clearTranscript();
    }
    // The program ended without writing: the next run starts with an empty store.
    void nextRun() {
        keeper.waitUntilWritten();
        f.app.store.clearAll();
        f.app.session.begin(f.dirPath());
        f.rec.clearTranscript();
    }
    QString copyName() const { return recoveryNameFor(f.app.session.file.path()); }
    // The copy of the current file as it is on disk once the keeper is done; empty if none.
    QByteArray copyOnDisk() {
        keeper.waitUntilWritten();
        QFile copy(recoveryCopyPath(keeper.folder(), copyName()));
        return copy.open(QIODevice::ReadOnly) ? copy.readAll() : QByteArray();
    }
    QStringList folderEntries() {
        keeper.waitUntilWritten();
        return QDir(keeper.folder()).entryList(QDir::Files | QDir::Hidden);
    }
    void typeItem(const QString& recipe) {
        f.rec.itemWindows.typing = {{{ItemControl::RecipeField, recipe}}};
        f.rec.itemWindows.events = {buttonPressed(ItemControl::Ok)};
        enterItem(f.app);
    }
};

}  // namespace

void RecoveryTest::changingCommandsKeepACopy() {
    RecoveryFixture r;
    r.read(QStringLiteral("Quorvel.oqx"), 3);
    QVERIFY(r.folderEntries().isEmpty());  // reading changes nothing

    r.typeItem(QStringLiteral("Zucchini bread"));
    QCOMPARE(r.f.app.store.itemCount(), 4);
    QCOMPARE(r.copyOnDisk(), indexFileBytes(r.f.app.store));

    r.f.rec.ui.popupAnswers = {3};  // descending
    sortCommand(r.f.app, FieldKind::Recipe);
    QCOMPARE(r.f.app.store.itemLine(1).left(14), QByteArray("Zucchini bread"));
    QCOMPARE(r.copyOnDisk(), indexFileBytes(r.f.app.store));

    // The note says which file the items belong to and what it was when read.
    const std::vector<FoundRecovery> found = findRecoveryCopies(r.keeper.folder());
    QCOMPARE(found.size(), std::size_t(1));
    QVERIFY(found[0].note);
    QCOMPARE(found[0].note->originalPath, r.f.pathOf(QStringLiteral("Quorvel.oqx")));
    QCOMPARE(found[0].note->itemCount, 4);
    QVERIFY(found[0].note->original == FileIdentity::of(r.f.pathOf(QStringLiteral("Quorvel.oqx"))));
}

void RecoveryTest::refusedInputKeepsNone_data() {
    QTest::addColumn<QString>("recipe");
    QTest::newRow("blank Recipe") << QStringLiteral("   ");
    QTest::newRow("repeated item") << QStringLiteral("Recipe 2");
}

void RecoveryTest::refusedInputKeepsNone() {
    QFETCH(QString, recipe);
    RecoveryFixture r;
    r.f.writeFile(QStringLiteral("Quorvel.oqx"), QByteArray());
    r.f.app.store.clearAll();
    for (int i = 1; i <= 3; ++i) r.f.app.store.append(item(QStringLiteral("Recipe %1").arg(i)));
    r.f.rec.itemWindows.typing = {{{ItemControl::RecipeField, recipe},
                                   {ItemControl::CategoryField, QStringLiteral("Cat")},
                                   {ItemControl::SourceField, QStringLiteral("Book")},
                                   {ItemControl::PageField, QStringLiteral("1")}}};
    r.f.rec.itemWindows.events = {buttonPressed(ItemControl::Ok)};
    enterItem(r.f.app);
    QCOMPARE(r.f.app.store.itemCount(), 3);
    QVERIFY(r.folderEntries().isEmpty());
}

void RecoveryTest::writeRemovesTheCopy() {
    RecoveryFixture r;
    r.read(QStringLiteral("Quorvel.oqx"), 3);
    r.typeItem(QStringLiteral("Zucchini bread"));
    QVERIFY(!r.copyOnDisk().isEmpty());
    r.f.rec.velkit.fileChoices = {FileChoice{r.f.dirPath(), QStringLiteral("Quorvel.oqx")}};
    r.f.rec.ui.boxAnswers = {Answer::No};  // no backup

    writeCommand(r.f.app);

    QCOMPARE(r.f.readFile(QStringLiteral("Quorvel.oqx")), indexFileBytes(r.f.app.store));
    QVERIFY(r.folderEntries().isEmpty());
}

void RecoveryTest::droppingTheChangesRemovesTheCopy_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("kept");
    QTest::newRow("quit, Yes") << QStringLiteral("quit") << Answer::Yes << false;
    QTest::newRow("quit, No") << QStringLiteral("quit") << Answer::No << true;
    QTest::newRow("Klear, Yes") << QStringLiteral("klear") << Answer::Yes << false;
    QTest::newRow("Klear, No") << QStringLiteral("klear") << Answer::No << true;
}

void RecoveryTest::droppingTheChangesRemovesTheCopy() {
    QFETCH(QString, how);
    QFETCH(Answer, answer);
    QFETCH(bool, kept);
    RecoveryFixture r;
    r.read(QStringLiteral("Quorvel.oqx"), 3);
    r.typeItem(QStringLiteral("Zucchini bread"));
    const QByteArray before = r.copyOnDisk();
    r.f.rec.ui.boxAnswers = {answer};
    if (how == QStringLiteral("quit"))
        confirmQuit(r.f.app, true);
    else
        klearQuestion(r.f.app);
    QCOMPARE(r.folderEntries().isEmpty(), !kept);
    if (kept) QCOMPARE(r.copyOnDisk(), before);
}

void RecoveryTest::readOffersTheCopy_data() {
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<int>("items");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QString>("after");  // the line after the question, if any
    QTest::newRow("Yes") << Answer::Yes << 4 << true << true
                         << QStringLiteral(
                                "show-status blue 35 | Unsaved changes restored: 4 items in "
                                "memory, not yet written!");
    QTest::newRow("No") << Answer::No << 3 << false << false << QString();
    QTest::newRow("Cancel") << Answer::Cancel << 3 << false << true << QString();
}

void RecoveryTest::readOffersTheCopy() {
    QFETCH(Answer, answer);
    QFETCH(int, items);
    QFETCH(bool, modified);
    QFETCH(bool, kept);
    QFETCH(QString, after);
    RecoveryFixture r;
    r.read(QStringLiteral("Quorvel.oqx"), 3);
    r.typeItem(QStringLiteral("Zucchini bread"));
    const QByteArray copy = r.copyOnDisk();
    r.nextRun();  // which reads the same file
    r.f.rec.ui.boxAnswers = {answer};

    loadIndexFile(r.f.app, LoadMode::StatusLine, r.f.pathOf(QStringLiteral("Quorvel.oqx")));
    offerRecoveryCopy(r.f.app, LoadMode::StatusLine);

    const QStringList& t = r.f.rec.transcript;
    const qsizetype notice =
        t.indexOf(QStringLiteral("show-status blue 35 | QUORVEL.OQX contains 3 items!"));
    QVERIFY(notice >= 0);
    const QString date = formatDate(QDate::currentDate());
    QCOMPARE(t.at(notice + 1), QStringLiteral("sound WAVE_2"));
    QVERIFY2(t.at(notice + 2)
                 .startsWith(QStringLiteral(
                                 "box ThreeWay | QuorvelW | Unsaved changes to QUORVEL.OQX from ") +
                             date),
             qPrintable(t.at(notice + 2)));
    QVERIFY2(t.at(notice + 2)
                 .endsWith(QStringLiteral(" were found (4 items). Restore them? -> ") +
                           answerName(answer)),
             qPrintable(t.at(notice + 2)));
    if (!after.isEmpty()) QCOMPARE(t.mid(notice + 3).last(), after);
    QCOMPARE(r.f.app.store.itemCount(), items);
    QCOMPARE(r.f.app.session.modified, modified);
    QCOMPARE(r.folderEntries().isEmpty(), !kept);
    if (answer == Answer::Yes) {
        QCOMPARE(indexFileBytes(r.f.app.store), copy);
        QCOMPARE(r.f.app.session.file.path(), r.f.pathOf(QStringLiteral("Quorvel.oqx")));
        // Writing the restored items ends with the copy gone.
        r.f.rec.velkit.fileChoices = {FileChoice{r.f.dirPath(), QStringLiteral("Quorvel.oqx")}};
        r.f.rec.ui.boxAnswers = {Answer::No};
        writeCommand(r.f.app);
        QCOMPARE(r.f.readFile(QStringLiteral("Quorvel.oqx")), copy);
        QVERIFY(r.folderEntries().isEmpty());
    }
}

void RecoveryTest::fileChangedSinceTheCopy() {
    RecoveryFixture r;
    r.read(QStringLiteral("Quorvel.oqx"), 3);
    r.typeItem(QStringLiteral("Zucchini bread"));
    r.keeper.waitUntilWritten();
    // Another program rewrites the file before the next run (same size: only the digest
    // and the time tell).
    QByteArray other = indexFileOf(3);
    other[0] = 'X';
    r.f.writeFile(QStringLiteral("Quorvel.oqx"), other);
    r.nextRun();
    r.f.rec.ui.boxAnswers = {Answer::Cancel};

    loadIndexFile(r.f.app, LoadMode::StatusLine, r.f.pathOf(QStringLiteral("Quorvel.oqx")));
    offerRecoveryCopy(r.f.app, LoadMode::StatusLine);

    const QStringList boxes = r.f.rec.lines(QStringLiteral("box"));
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes[0].endsWith(QStringLiteral(
                 " were found (4 items). QUORVEL.OQX has changed on disk since they were made. "
                 "Restore them? -> Cancel")),
             qPrintable(boxes[0]));
}

void RecoveryTest::damagedCopyIsNamedAndKept() {
    RecoveryFixture r;
    r.read(QStringLiteral("Quorvel.oqx"), 3);
    r.typeItem(QStringLiteral("Zucchini bread"));
    r.keeper.waitUntilWritten();
    const QString copyPath = recoveryCopyPath(r.keeper.folder(), r.copyName());
    QFile copy(copyPath);
    QVERIFY(copy.open(QIODevice::WriteOnly | QIODevice::Truncate));
    copy.write("half a line");
    copy.close();
    r.nextRun();

    loadIndexFile(r.f.app, LoadMode::StatusLine, r.f.pathOf(QStringLiteral("Quorvel.oqx")));
    offerRecoveryCopy(r.f.app, LoadMode::StatusLine);

    QCOMPARE(
        r.f.rec.lines(QStringLiteral("box")),
        QStringList{QStringLiteral("box Notice | QuorvelW | The recovery copy ") + copyPath +
                    QStringLiteral(" cannot be used: the copy is damaged. It is kept. -> Ok")});
    QCOMPARE(r.f.app.store.itemCount(), 3);
    QVERIFY(!r.f.app.session.modified);
    QVERIFY(QFile::exists(copyPath));
}

void RecoveryTest::copyLargerThanTheStoreIsNamedAndKept() {
    // A run with less memory than the one that made the copy has room for fewer items.
    RecoveryFixture r;
    r.f.initialise(2 * 75 * 1002);  // room for 1000 items
    QCOMPARE(r.f.app.store.capacity(), 1000);
    r.read(QStringLiteral("Quorvel.oqx"), 3);
    RecoveryNote note;
    note.originalPath = r.f.app.session.file.path();
    note.original = r.f.app.session.file.identity();
    note.savedAt = QDateTime::currentDateTimeUtc();
    note.itemCount = 1001;
    r.keeper.keep(r.copyName(), indexFileOf(1001), note);
    r.nextRun();

    loadIndexFile(r.f.app, LoadMode::StatusLine, r.f.pathOf(QStringLiteral("Quorvel.oqx")));
    offerRecoveryCopy(r.f.app, LoadMode::StatusLine);

    QCOMPARE(r.f.rec.lines(QStringLiteral("box")),
             QStringList{QStringLiteral("box Notice | QuorvelW | The recovery copy ") +
                         recoveryCopyPath(r.keeper.folder(), r.copyName()) +
                         QStringLiteral(" cannot be used: it holds 1001 items, more than the 1000 "
                                        "there is room for. It is kept. -> Ok")});
    QCOMPARE(r.f.app.store.itemCount(), 3);
    QVERIFY(!r.f.app.session.modified);
    QVERIFY(QFile::exists(recoveryCopyPath(r.keeper.folder(), r.copyName())));
}

void RecoveryTest::startUpOffersACopyWithoutItsFile() {
    RecoveryFixture r;
    r.read(QStringLiteral("Desserts.oqx"), 2);
    r.typeItem(QStringLiteral("Zucchini bread"));
    r.keeper.waitUntilWritten();
    QFile::remove(r.f.pathOf(QStringLiteral("Desserts.oqx")));
    // The next run starts with nothing to read; the copy is offered under its own name.
    r.nextRun();
    r.f.rec.ui.boxAnswers = {Answer::Yes};

    offerOtherRecoveryCopies(r.f.app);

    const QStringList boxes = r.f.rec.lines(QStringLiteral("box"));
    QCOMPARE(boxes.size(), 2);
    QVERIFY2(boxes[0].contains(QStringLiteral(
                 " were found (3 items). DESSERTS.OQX no longer exists. Restore them? -> Yes")),
             qPrintable(boxes[0]));
    QCOMPARE(boxes[1], QStringLiteral("box Notice | QuorvelW | Unsaved changes restored: 3 "
                                      "items in memory, not yet written! -> Ok"));
    QCOMPARE(r.f.app.store.itemCount(), 3);
    QVERIFY(r.f.app.session.modified);
    QCOMPARE(r.f.app.session.file.path(), r.f.pathOf(QStringLiteral("Desserts.oqx")));
}

QTEST_GUILESS_MAIN(RecoveryTest)
#include "tst_recovery.moc"
