// SPDX-License-Identifier: GPL-3.0-or-later
// The recovery copy seen from the commands, over runs and beside other programs: kept
// after every change to the items and only then, each program's own, gone only when its
// own program writes the changes or drops them at the quit question, and offered back
// when the index is read again, or at start-up when it is gone. No confirmed item is
// lost: a kept copy is never written over, and one that cannot be used is moved aside.

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <memory>
#include <thread>

#include "CommandFixture.h"
#include "commands/DateText.h"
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
    void theCopyIsInPlaceWhenTheFormReturns();
    void droppingTheChanges_data();
    void droppingTheChanges();
    void klearKeepsTheCopyUntilWrite();
    void readOffersTheCopy_data();
    void readOffersTheCopy();
    void cancelKeepsTheCopyForNextTime();
    void deletedIndexIsOfferedAtStartUp();
    void twoProgramsOnOneIndex();
    void offerFromAnotherFolderWritesThere();
    void restoredChangesStillAskBeforeReplacingAChangedFile();
    void orphanIsNotOfferedOverUnsavedChanges();
    void unusableCopyIsMovedAside_data();
    void unusableCopyIsMovedAside();
    void locksWithoutACopyAreQuiet();
    void capacity_data();
    void capacity();
    void failingSavesAreTold_data();
    void failingSavesAreTold();
};

namespace {

// A folder of index files with the state folder in it, shared by the programs of a test.
struct Desk {
    QTemporaryDir dir;
    QString folder() const { return dir.path() + u'/'; }
    QString path(const QString& name) const { return folder() + name; }
    QString state() const { return folder() + u"state/quorvel/recovery/"_qs; }
    void write(const QString& name, const QByteArray& bytes) const {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
    }
    QByteArray read(const QString& name) const {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The copies in the state folder (names, without extensions).
    QStringList copies() const { return recoveryNames(state()); }
    QByteArray copyBytes(const QString& name) const {
        QFile file(recoveryCopyPath(state(), name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// One running program on the desk: an App on the recording ports with its own keeper.
struct Program {
    CommandFixture f;
    std::unique_ptr<RecoveryKeeper> keeper;

    explicit Program(const Desk& desk, qint64 freeMemory = 8388608)
        : keeper(std::make_unique<RecoveryKeeper>(desk.state())) {
        f.rec.host.directory = desk.folder();
        f.rec.host.freeMemory = freeMemory;
        f.app.recovery = keeper.get();
    }
    ~Program() { kill(); }

    // Starts as the program does; the answers are for the offers.
    void start(QList<Answer> answers = {}) {
        f.rec.ui.boxAnswers = std::move(answers);
        QVERIFY(startUp(f.app, 768, {}));
    }
    void type(const QString& recipe) {
        f.rec.itemWindows.typing = {{{ItemControl::RecipeField, recipe},
                                     {ItemControl::CategoryField, QStringLiteral("Cat")},
                                     {ItemControl::SourceField, QStringLiteral("Book")},
                                     {ItemControl::PageField, QStringLiteral("1")}}};
        f.rec.itemWindows.events = {buttonPressed(ItemControl::Ok)};
        enterItem(f.app);
    }
    // Write to NAME in FOLDER; answers for the questions on the way.
    void write(const QString& folder, const QString& name, QList<Answer> answers) {
        f.rec.velkit.fileChoices = {FileChoice{folder, name}};
        f.rec.ui.boxAnswers = std::move(answers);
        writeCommand(f.app);
    }
    // The program ends without a word: its copies stay, its locks are let go.
    void kill() {
        f.app.recovery = nullptr;
        keeper.reset();
    }
    QString copy() const { return f.app.session.file.recoveryName(); }
    QStringList boxes() const { return f.rec.lines(QStringLiteral("box")); }
    void settle() { keeper->waitUntilWritten(); }
};

// The start of an offer's question for a copy of path, made today.
QString offerOf(const QString& path) {
    return QStringLiteral("box ThreeWay | QuorvelW | Unsaved changes to ") + path +
           QStringLiteral(" from ") + formatDate(QDate::currentDate()) + u' ';
}

// Checks that box is the offer for path with `items` items and the rest of its text.
void checkOffer(const QString& box, const QString& path, int items, const QString& rest) {
    QVERIFY2(box.startsWith(offerOf(path)), qPrintable(box));
    QVERIFY2(box.endsWith(QStringLiteral(" were found (") + QString::number(items) +
                          QStringLiteral(" items).") + rest),
             qPrintable(box));
}

// A desk whose Quorvel.oqx holds 3 items, and a run that typed `typed` items into it and
// was killed.
// `answers` are for the copies already there.
void leaveTypedItems(Desk& desk, int typed, const QString& file = QStringLiteral("Quorvel.oqx"),
                     QList<Answer> answers = {}) {
    desk.write(file, indexFileOf(3));
    Program run(desk);
    run.start(std::move(answers));
    if (file != QStringLiteral("Quorvel.oqx")) {
        run.f.rec.velkit.fileChoices = {FileChoice{desk.folder(), file}};
        readCommand(run.f.app);
    }
    for (int k = 1; k <= typed; ++k) run.type(QStringLiteral("Typed %1").arg(k));
}

}  // namespace

void RecoveryTest::changingCommandsKeepACopy() {
    Desk desk;
    desk.write(QStringLiteral("Quorvel.oqx"), indexFileOf(3));
    Program p(desk);
    p.start();
    QVERIFY(desk.copies().isEmpty());  // reading changes nothing

    p.type(QStringLiteral("Zucchini bread"));
    QCOMPARE(p.f.app.store.itemCount(), 4);
    p.settle();
    QCOMPARE(desk.copies(), QStringList{p.copy()});
    QCOMPARE(desk.copyBytes(p.copy()), indexFileBytes(p.f.app.store));

    p.f.rec.ui.popupAnswers = {3};  // descending
    sortCommand(p.f.app, FieldKind::Recipe);
    QCOMPARE(p.f.app.store.itemLine(1).left(14), QByteArray("Zucchini bread"));
    p.settle();
    QCOMPARE(desk.copies(), QStringList{p.copy()});  // the same copy, brought up to date
    QCOMPARE(desk.copyBytes(p.copy()), indexFileBytes(p.f.app.store));

    // The note says which file the items belong to and what it was when read.
    const Expected<RecoveryNote> note = readRecoveryNote(desk.state(), p.copy());
    QVERIFY2(note, qPrintable(note.error().words()));
    QCOMPARE(note->originalPath, desk.path(QStringLiteral("Quorvel.oqx")));
    QCOMPARE(note->itemCount, 4);
    QVERIFY(note->original == FileIdentity::of(desk.path(QStringLiteral("Quorvel.oqx"))));
    QVERIFY(p.boxes().filter(QStringLiteral("recovery")).isEmpty());  // nothing to tell
}

void RecoveryTest::refusedInputKeepsNone_data() {
    QTest::addColumn<QString>("recipe");
    QTest::newRow("blank Recipe") << QStringLiteral("   ");
    // With "Cat", "Book" and "1" typed in the other fields, this repeats the second item in the
    // store.
    QTest::newRow("repeated item") << QStringLiteral("Recipe 2");
}

void RecoveryTest::refusedInputKeepsNone() {
    QFETCH(QString, recipe);
    Desk desk;
    Program p(desk);
    p.start();
    for (int i = 1; i <= 3; ++i) p.f.app.store.append(item(QStringLiteral("Recipe %1").arg(i)));
    p.f.rec.itemWindows.typing = {{{ItemControl::RecipeField, recipe},
                                   {ItemControl::CategoryField, QStringLiteral("Cat")},
                                   {ItemControl::SourceField, QStringLiteral("Book")},
                                   {ItemControl::PageField, QStringLiteral("1")}}};
    p.f.rec.itemWindows.events = {buttonPressed(ItemControl::Ok)};
    enterItem(p.f.app);
    QCOMPARE(p.f.app.store.itemCount(), 3);
    p.settle();
    QVERIFY(desk.copies().isEmpty());
}

void RecoveryTest::theCopyIsInPlaceWhenTheFormReturns() {
    // A disk that takes a while: the form still returns only once the item is in the copy,
    // so that a kill right after the confirmation loses nothing.
    Desk desk;
    desk.write(QStringLiteral("Quorvel.oqx"), indexFileOf(3));
    Program p(desk);
    p.keeper->setBeforeEachSave([] { std::this_thread::sleep_for(std::chrono::milliseconds(60)); });
    p.start();
    p.type(QStringLiteral("Zucchini bread"));
    QCOMPARE(desk.copyBytes(p.copy()), indexFileBytes(p.f.app.store));
}

void RecoveryTest::droppingTheChanges_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("kept");
    QTest::newRow("quit, Yes") << QStringLiteral("quit") << Answer::Yes << false;
    QTest::newRow("quit, No") << QStringLiteral("quit") << Answer::No << true;
    // Klear leaves the changes counted as not written: the copy stays for the quit question.
    QTest::newRow("Klear, Yes") << QStringLiteral("klear") << Answer::Yes << true;
    QTest::newRow("Klear, No") << QStringLiteral("klear") << Answer::No << true;
}

void RecoveryTest::droppingTheChanges() {
    QFETCH(QString, how);
    QFETCH(Answer, answer);
    QFETCH(bool, kept);
    Desk desk;
    desk.write(QStringLiteral("Quorvel.oqx"), indexFileOf(3));
    Program p(desk);
    p.start();
    p.type(QStringLiteral("Zucchini bread"));
    p.settle();
    const QString copy = p.copy();
    const QByteArray before = desk.copyBytes(copy);
    p.f.rec.ui.boxAnswers = {answer};
    if (how == QStringLiteral("quit"))
        confirmQuit(p.f.app, true);
    else
        klearQuestion(p.f.app);
    p.settle();
    QCOMPARE(desk.copies().isEmpty(), !kept);
    if (kept) QCOMPARE(desk.copyBytes(copy), before);
}

void RecoveryTest::klearKeepsTheCopyUntilWrite() {
    Desk desk;
    desk.write(QStringLiteral("Quorvel.oqx"), indexFileOf(3));
    Program p(desk);
    p.start();
    p.type(QStringLiteral("Zucchini bread"));
    p.settle();
    const QString cleared = p.copy();
    const QByteArray clearedBytes = desk.copyBytes(cleared);
    p.f.rec.ui.boxAnswers = {Answer::Yes};
    klearQuestion(p.f.app);
    QVERIFY(p.f.app.session.modified);
    // The next item starts a copy of its own: the cleared items' copy is not written over.
    p.type(QStringLiteral("Apple pie"));
    p.settle();
    QVERIFY(p.copy() != cleared);
    QCOMPARE(desk.copies().size(), 2);
    QCOMPARE(desk.copyBytes(cleared), clearedBytes);
    QCOMPARE(desk.copyBytes(p.copy()), item(QStringLiteral("Apple pie")) + "\r\n");
    // A successful Write takes both.
    p.write(desk.folder(), QStringLiteral("Pies.oqx"), {});
    p.settle();
    QCOMPARE(desk.read(QStringLiteral("Pies.oqx")), item(QStringLiteral("Apple pie")) + "\r\n");
    QVERIFY(desk.copies().isEmpty());
}

void RecoveryTest::readOffersTheCopy_data() {
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<int>("items");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QString>("after");  // the line after the question, if any
    QTest::newRow("Yes") << Answer::Yes << 4 << true << true
                         << QStringLiteral(
                                "show-status blue 35 | Unsaved changes restored: 4 items, not "
                                "yet written!");
    QTest::newRow("No") << Answer::No << 3 << false << false << QString();
    QTest::newRow("Cancel") << Answer::Cancel << 3 << false << true << QString();
}

void RecoveryTest::readOffersTheCopy() {
    QFETCH(Answer, answer);
    QFETCH(int, items);
    QFETCH(bool, modified);
    QFETCH(bool, kept);
    QFETCH(QString, after);
    Desk desk;
    leaveTypedItems(desk, 1, QStringLiteral("Desserts.oqx"));
    const QString name = desk.copies().value(0);
    const QByteArray copy = desk.copyBytes(name);
    Program p(desk);
    p.start();
    p.f.rec.clearTranscript();
    p.f.rec.velkit.fileChoices = {FileChoice{desk.folder(), QStringLiteral("Desserts.oqx")}};
    p.f.rec.ui.boxAnswers = {answer};

    readCommand(p.f.app);

    const QStringList& t = p.f.rec.transcript;
    const qsizetype notice =
        t.indexOf(QStringLiteral("show-status blue 35 | DESSERTS.OQX contains 3 items!"));
    QVERIFY2(notice >= 0, qPrintable(t.join(u'\n')));
    QCOMPARE(t.at(notice + 1), QStringLiteral("sound WAVE_2"));
    checkOffer(t.at(notice + 2), desk.folder() + QStringLiteral("DESSERTS.OQX"), 4,
               QStringLiteral(" Restore them? -> ") + answerName(answer));
    if (!after.isEmpty()) QCOMPARE(t.mid(notice + 3).last(), after);
    QCOMPARE(p.f.app.store.itemCount(), items);
    QCOMPARE(p.f.app.session.modified, modified);
    p.settle();
    QCOMPARE(desk.copies().isEmpty(), !kept);
    if (answer == Answer::Yes) {
        QCOMPARE(indexFileBytes(p.f.app.store), copy);
        QCOMPARE(p.f.app.session.file.path(), desk.path(QStringLiteral("Desserts.oqx")));
        QCOMPARE(p.copy(), name);  // this program's own now
        // Writing the restored items ends with the copy gone.
        p.write(desk.folder(), QStringLiteral("Desserts.oqx"), {Answer::No});
        p.settle();
        QCOMPARE(desk.read(QStringLiteral("Desserts.oqx")), copy);
        QVERIFY(desk.copies().isEmpty());
    }
}

void RecoveryTest::cancelKeepsTheCopyForNextTime() {
    Desk desk;
    leaveTypedItems(desk, 3);
    const QString first = desk.copies().value(0);
    const QByteArray firstBytes = desk.copyBytes(first);
    {
        // Cancel: kept for next time; this run's item goes to a copy of its own.
        Program second(desk);
        second.start({Answer::Cancel});
        second.type(QStringLiteral("After cancel"));
        second.settle();
        QCOMPARE(desk.copies().size(), 2);
        QCOMPARE(desk.copyBytes(first), firstBytes);
    }
    QCOMPARE(desk.copyBytes(first), firstBytes);
    // Both are offered next time, the older first, each with its path, time and count.
    Program third(desk);
    third.start({Answer::Cancel, Answer::Yes});
    const QStringList boxes = third.boxes();
    QCOMPARE(boxes.size(), 4);  // the read, two offers, the word that they were restored
    const QString path = desk.folder() + QStringLiteral("QUORVEL.OQX");
    checkOffer(boxes[1], path, 6, QStringLiteral(" Restore them? -> Cancel"));
    checkOffer(boxes[2], path, 4, QStringLiteral(" Restore them? -> Yes"));
    QCOMPARE(third.f.app.store.itemCount(), 4);
    QCOMPARE(third.f.app.store.itemLine(4), item(QStringLiteral("After cancel")));
    QCOMPARE(desk.copyBytes(first), firstBytes);
    third.kill();
    // Once one is restored, the other waits for the next time.
    Program fourth(desk);
    fourth.start({Answer::Yes});
    QCOMPARE(fourth.boxes().size(), 3);
    checkOffer(fourth.boxes()[1], path, 6, QStringLiteral(" Restore them? -> Yes"));
    QCOMPARE(desk.copies().size(), 2);
}

void RecoveryTest::deletedIndexIsOfferedAtStartUp() {
    Desk desk;
    leaveTypedItems(desk, 2);
    const QByteArray copy = desk.copyBytes(desk.copies().value(0));
    QVERIFY(QFile::remove(desk.path(QStringLiteral("Quorvel.oqx"))));
    Program p(desk);
    p.start({Answer::Yes});
    const QStringList boxes = p.boxes();
    QCOMPARE(boxes.size(), 2);
    checkOffer(boxes[0], desk.folder() + QStringLiteral("QUORVEL.OQX"), 5,
               QStringLiteral(" QUORVEL.OQX no longer exists. Restore them? -> Yes"));
    QCOMPARE(boxes[1], QStringLiteral("box Notice | QuorvelW | Unsaved changes restored: 5 "
                                      "items, not yet written! -> Ok"));
    QCOMPARE(indexFileBytes(p.f.app.store), copy);
    // The next item adds to that copy, and Write puts it where it was.
    p.type(QStringLiteral("One more"));
    p.settle();
    QCOMPARE(desk.copies().size(), 1);
    QCOMPARE(desk.copyBytes(p.copy()), indexFileBytes(p.f.app.store));
    p.write(desk.folder(), QStringLiteral("Quorvel.oqx"), {});
    QCOMPARE(desk.read(QStringLiteral("Quorvel.oqx")), indexFileBytes(p.f.app.store));
}

void RecoveryTest::twoProgramsOnOneIndex() {
    Desk desk;
    desk.write(QStringLiteral("Quorvel.oqx"), indexFileOf(3));
    Program a(desk);
    Program b(desk);
    a.start();
    b.start();
    a.type(QStringLiteral("A one"));
    a.type(QStringLiteral("A two"));
    b.type(QStringLiteral("B one"));
    a.settle();
    b.settle();
    QVERIFY(a.copy() != b.copy());
    QCOMPARE(desk.copies().size(), 2);
    {
        // A third program started now is not asked about the copies of the live ones.
        Program c(desk);
        c.start();
        QCOMPARE(c.boxes().size(), 1);  // the read
    }
    // B writes: its own copy goes, A's stays whole.
    const QString aCopy = a.copy();
    b.write(desk.folder(), QStringLiteral("Quorvel.oqx"), {Answer::No});
    b.settle();
    QCOMPARE(desk.copies(), QStringList{aCopy});
    QCOMPARE(desk.copyBytes(aCopy), indexFileBytes(a.f.app.store));
    // A is killed; the next program offers its items, the file having changed since.
    a.kill();
    Program d(desk);
    d.start({Answer::Yes});
    const QStringList boxes = d.boxes();
    QCOMPARE(boxes.size(), 3);
    checkOffer(boxes[1], desk.folder() + QStringLiteral("QUORVEL.OQX"), 5,
               QStringLiteral(" QUORVEL.OQX has changed on disk since they were made. Restore "
                              "them? -> Yes"));
    QCOMPARE(d.f.app.store.itemLine(5), item(QStringLiteral("A two")));
}

void RecoveryTest::offerFromAnotherFolderWritesThere() {
    // A copy of an index in another folder, which is gone; this folder has its own.
    Desk desk;
    QVERIFY(QDir().mkpath(desk.path(QStringLiteral("old"))));
    leaveTypedItems(desk, 1, QStringLiteral("old/Quorvel.oqx"));
    QVERIFY(QFile::remove(desk.path(QStringLiteral("old/Quorvel.oqx"))));
    desk.write(QStringLiteral("Quorvel.oqx"), indexFileOf(7));
    Program p(desk);
    p.start({Answer::Yes});
    const QStringList boxes = p.boxes();
    QCOMPARE(boxes.size(), 3);
    checkOffer(boxes[1], desk.folder() + QStringLiteral("old/QUORVEL.OQX"), 4,
               QStringLiteral(" QUORVEL.OQX no longer exists. Restore them? -> Yes"));
    QCOMPARE(p.f.app.session.file.path(), desk.path(QStringLiteral("old/Quorvel.oqx")));
    // Write's dialog opens in that folder, and what it writes there is the copy's.
    p.f.rec.clearTranscript();
    p.write(desk.folder() + QStringLiteral("old/"), QStringLiteral("Quorvel.oqx"), {});
    QVERIFY2(p.f.rec.transcript.value(0).startsWith(QStringLiteral("file-select Write | ") +
                                                    desk.folder() + QStringLiteral("old/ | ")),
             qPrintable(p.f.rec.transcript.value(0)));
    QCOMPARE(desk.read(QStringLiteral("old/Quorvel.oqx")), indexFileBytes(p.f.app.store));
    QCOMPARE(desk.read(QStringLiteral("Quorvel.oqx")), indexFileOf(7));
}

void RecoveryTest::restoredChangesStillAskBeforeReplacingAChangedFile() {
    Desk desk;
    leaveTypedItems(desk, 1);
    // Another program rewrites the file before the next run (same size: only the digest
    // and the time tell).
    QByteArray other = indexFileOf(3);
    other[0] = 'X';
    desk.write(QStringLiteral("Quorvel.oqx"), other);
    Program p(desk);
    p.start({Answer::Yes});
    QVERIFY(p.f.app.session.modified);
    p.f.rec.clearTranscript();
    p.write(desk.folder(), QStringLiteral("Quorvel.oqx"), {Answer::No, Answer::No});
    QCOMPARE(p.boxes(),
             (QStringList{QStringLiteral("box ThreeWay | QuorvelW - Write | QUORVEL.OQX already "
                                         "exists! Back it up? -> No"),
                          QStringLiteral("box QuestionNo | QuorvelW - Write | QUORVEL.OQX has "
                                         "changed on disk since it was read! Replace it anyway? "
                                         "-> No")}));
    QCOMPARE(desk.read(QStringLiteral("Quorvel.oqx")), other);
    p.settle();
    QCOMPARE(desk.copies(), QStringList{p.copy()});  // nothing written: the copy stays
}

void RecoveryTest::orphanIsNotOfferedOverUnsavedChanges() {
    Desk desk;
    leaveTypedItems(desk, 1, QStringLiteral("Gone.oqx"));
    QVERIFY(QFile::remove(desk.path(QStringLiteral("Gone.oqx"))));
    leaveTypedItems(desk, 2, QStringLiteral("Quorvel.oqx"), {Answer::Cancel});
    QCOMPARE(desk.copies().size(), 2);
    Program p(desk);
    p.start({Answer::Yes});  // the copy of Quorvel.oqx; Gone.oqx's is not asked about
    QCOMPARE(p.boxes().size(), 3);
    QCOMPARE(p.f.app.store.itemCount(), 5);
    QCOMPARE(p.f.app.session.file.path(), desk.path(QStringLiteral("Quorvel.oqx")));
    QCOMPARE(desk.copies().size(), 2);  // kept for the next time
}

void RecoveryTest::unusableCopyIsMovedAside_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("why");
    QTest::newRow("damaged copy") << QStringLiteral("copy")
                                  << QStringLiteral("the copy is damaged");
    QTest::newRow("planted path") << QStringLiteral("path")
                                  << QStringLiteral(
                                         "its note names the file by a path that is not "
                                         "plain: /tmp/../etc/Quorvel.oqx");
    // A copy whose lock no one can hold is not restored: another program could take it too.
    QTest::newRow("lock planted as a link") << QStringLiteral("lock")
                                            << QStringLiteral("its lock cannot be taken: ") +
                                                   QString::fromLocal8Bit(std::strerror(ELOOP));
}

void RecoveryTest::unusableCopyIsMovedAside() {
    QFETCH(QString, fault);
    QFETCH(QString, why);
    Desk desk;
    leaveTypedItems(desk, 2);
    const QString name = desk.copies().value(0);
    const QString copyPath = recoveryCopyPath(desk.state(), name);
    QByteArray planted;
    QString shownPath = copyPath;
    if (fault == QStringLiteral("lock")) {
        planted = desk.copyBytes(name);
        const QString lock = recoveryLockPath(desk.state(), name);
        QVERIFY(QFile::remove(lock));
        QVERIFY(QFile::link(desk.path(QStringLiteral("nowhere")), lock));
    } else if (fault == QStringLiteral("copy")) {
        planted = "half a line";
        QFile copy(copyPath);
        QVERIFY(copy.open(QIODevice::WriteOnly | QIODevice::Truncate));
        copy.write(planted);
    } else {
        planted = desk.copyBytes(name);
        QFile note(recoveryNotePath(desk.state(), name));
        QVERIFY(note.open(QIODevice::ReadOnly));
        QByteArray text = note.readAll();
        note.close();
        const QByteArray was =
            "original=" + desk.path(QStringLiteral("Quorvel.oqx")).toUtf8().toPercentEncoding();
        QVERIFY(text.contains(was));
        const QByteArray walking =
            "original=" + QByteArray("/tmp/../etc/Quorvel.oqx").toPercentEncoding();
        text.replace(was, walking);
        QVERIFY(note.open(QIODevice::WriteOnly | QIODevice::Truncate));
        note.write(text);
    }
    Program p(desk);
    p.start();
    const QString movedTo = unusableFolder(desk.state()) + name + QStringLiteral(".oqx");
    const QStringList boxes = p.boxes();
    QCOMPARE(boxes.size(), 2);  // the read, and this
    QCOMPARE(boxes.last(), QStringLiteral("box Notice | QuorvelW | The recovery copy ") +
                               shownPath + QStringLiteral(" cannot be used: ") + why +
                               QStringLiteral(". It is kept as ") + movedTo +
                               QStringLiteral(". -> Ok"));
    QCOMPARE(p.f.app.store.itemCount(), 3);
    QVERIFY(!p.f.app.session.modified);
    // This run's changes never touch it, and the next run does not ask again.
    p.type(QStringLiteral("Zucchini bread"));
    p.settle();
    QFile kept(movedTo);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), planted);
    QStringList left = desk.copies();
    if (fault == QStringLiteral("lock")) QVERIFY(left.removeOne(name));  // the planted link stays
    QCOMPARE(left, QStringList{p.copy()});
    p.kill();
    Program next(desk);
    next.start({Answer::Cancel});
    QCOMPARE(next.boxes().size(), 2);  // the read and this run's copy
}

void RecoveryTest::locksWithoutACopyAreQuiet() {
    // A program killed before its first save left its lock; something else left a link of
    // a lock's name. Neither is a copy to ask about, at this start or the next.
    Desk desk;
    desk.write(QStringLiteral("Quorvel.oqx"), indexFileOf(3));
    QVERIFY(QDir().mkpath(desk.state()));
    QVERIFY(QFile::link(desk.path(QStringLiteral("nowhere")),
                        desk.state() + QStringLiteral("odd.lock")));
    {
        QFile stale(recoveryLockPath(desk.state(), QStringLiteral("stale")));
        QVERIFY(stale.open(QIODevice::WriteOnly));
    }
    for (int run = 0; run < 2; ++run) {
        Program p(desk);
        p.start();
        QCOMPARE(p.boxes().size(), 1);  // the read
    }
    QVERIFY(!QFile::exists(recoveryLockPath(desk.state(), QStringLiteral("stale"))));
}

void RecoveryTest::capacity_data() {
    QTest::addColumn<qint64>("freeMemory");
    QTest::addColumn<int>("items");
    QTest::addColumn<bool>("offered");
    QTest::newRow("room for exactly as many") << qint64(2 * 75 * 1002) << 1000 << true;
    QTest::newRow("one more than there is room for") << qint64(2 * 75 * 1002) << 1001 << false;
    QTest::newRow("a full store") << qint64(8388608) << 16000 << true;
}

void RecoveryTest::capacity() {
    // A run with less memory than the one that made the copy has room for fewer items.
    QFETCH(qint64, freeMemory);
    QFETCH(int, items);
    QFETCH(bool, offered);
    Desk desk;
    desk.write(QStringLiteral("Quorvel.oqx"), indexFileOf(3));
    {
        RecoveryKeeper earlier(desk.state());
        RecoveryNote note;
        note.originalPath = desk.path(QStringLiteral("Quorvel.oqx"));
        note.original = FileIdentity::of(note.originalPath);
        note.savedAt = QDateTime::currentDateTimeUtc();
        note.itemCount = items;
        earlier.keep(QStringLiteral("earlier"), indexFileOf(items), note);
    }
    Program p(desk, freeMemory);
    p.start({Answer::Yes});
    const QStringList boxes = p.boxes();
    if (offered) {
        QCOMPARE(boxes.size(), 3);
        checkOffer(boxes[1], desk.folder() + QStringLiteral("QUORVEL.OQX"), items,
                   QStringLiteral(" Restore them? -> Yes"));
        QCOMPARE(p.f.app.store.itemCount(), items);
        return;
    }
    p.f.rec.ui.boxAnswers.clear();
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes[1], QStringLiteral("box Notice | QuorvelW | The recovery copy ") +
                           recoveryCopyPath(desk.state(), QStringLiteral("earlier")) +
                           QStringLiteral(" cannot be used: it holds 1001 items, more than the "
                                          "1000 there is room for. It is kept as ") +
                           unusableFolder(desk.state()) + QStringLiteral("earlier.oqx. -> Ok"));
    QCOMPARE(p.f.app.store.itemCount(), 3);
}

void RecoveryTest::failingSavesAreTold_data() {
    QTest::addColumn<QString>("blocker");
    QTest::addColumn<QString>("why");
    QTest::newRow("a file where the folder goes")
        << QStringLiteral("file") << QStringLiteral("it is not a folder");
    QTest::newRow("a link planted as the folder")
        << QStringLiteral("link") << QStringLiteral("it is a link");
}

void RecoveryTest::failingSavesAreTold() {
    QFETCH(QString, blocker);
    QFETCH(QString, why);
    Desk desk;
    desk.write(QStringLiteral("Quorvel.oqx"), indexFileOf(3));
    QVERIFY(QDir().mkpath(desk.path(QStringLiteral("state/quorvel"))));
    const QString folder = desk.state().chopped(1);
    if (blocker == QStringLiteral("file")) {
        QFile file(folder);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else {
        QVERIFY(QDir().mkpath(desk.path(QStringLiteral("elsewhere"))));
        QVERIFY(QFile::link(desk.path(QStringLiteral("elsewhere")), folder));
    }
    Program p(desk);
    p.start();
    p.f.rec.clearTranscript();
    p.type(QStringLiteral("One"));
    p.settle();
    p.type(QStringLiteral("Two"));  // still failing: not said again
    p.settle();
    QCOMPARE(p.boxes(),
             QStringList{QStringLiteral("box Notice | QuorvelW | Unsaved changes are no longer "
                                        "being kept for recovery: the folder ") +
                         desk.state() + QStringLiteral(" cannot be used: ") + why +
                         QStringLiteral(". WRITE them to keep them! -> Ok")});
    QVERIFY(QDir(desk.path(QStringLiteral("elsewhere"))).isEmpty());  // nothing went through it
    QVERIFY(QFile::remove(folder));
    p.f.rec.clearTranscript();
    p.type(QStringLiteral("Three"));
    QCOMPARE(p.f.rec.lines(QStringLiteral("show-status")),
             QStringList{QStringLiteral(
                 "show-status blue 35 | Unsaved changes are being kept for recovery again.")});
    p.settle();
    QCOMPARE(desk.copyBytes(p.copy()), indexFileBytes(p.f.app.store));
    p.type(QStringLiteral("Four"));
    QVERIFY(p.f.rec.lines(QStringLiteral("show-status")).size() == 1);
}

QTEST_GUILESS_MAIN(RecoveryTest)
#include "tst_recovery.moc"
