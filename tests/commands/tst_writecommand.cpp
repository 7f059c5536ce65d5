// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the index: the questions in their order, the forced extension, the backup and
// the read-back; and that a failing write never loses what is on disk.

#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include "CommandFixture.h"
#include "StoreHelpers.h"
#include "commands/ReadCommand.h"
#include "commands/WriteCommand.h"
#include "files/IndexFileOnDisk.h"

using namespace quorvel;
using namespace quorvel::testing;

// Runs writeCommand against a CommandFixture and checks the recorded transcript, the files left on
// disk and the session state. A test typically fills the store, queues the dialog choice and the
// box answers, and then calls the command, which takes them while it runs; a further command needs
// them queued again. Tests about a file that changed on disk call readCommand first, so that the
// session knows what the file held. Where permission bits matter, the command runs in a forked
// child that has given up root, and the result comes back as its exit code.
class WriteCommandTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void emptyStoreOpensNoDialog();
    void unmodifiedStoreAsksFirst_data();
    void unmodifiedStoreAsksFirst();
    void cancelledDialog();
    void extensionIsForced_data();
    void extensionIsForced();
    void newFileIsWrittenAndReadBack();
    void existingFileBackup_data();
    void existingFileBackup();
    void backupQuestionCancelled();
    void fileChangedSinceReadIsAskedAbout_data();
    void fileChangedSinceReadIsAskedAbout();
    void changeWhileAQuestionIsOpen_data();
    void changeWhileAQuestionIsOpen();
    void anotherFileIsNotTakenForTheOneRead();
    void aChangeWhileTheFileIsReadIsAskedAbout();
    void aFileNotReadWholeIsSaidAndAskedAbout_data();
    void aFileNotReadWholeIsSaidAndAskedAbout();
    void failedWriteKeepsTheFileInHand();
    void backupOfALinkedFileKeepsTheOldContent();
    void backupNameTakenByAFolder();
    void writeHandsNothingToTheSaver_data();
    void writeHandsNothingToTheSaver();
    void notARegularFileIsRefused_data();
    void notARegularFileIsRefused();
    void readOnlyDirectoryKeepsTheOldFile();
    void writeProtectedFileIsRefused();
    void fullDiskKeepsTheOldFileAndBackup();
};

namespace {

// A store of n modified items, as after typing them in.
void typedItems(CommandFixture& f, int n) {
    f.initialise();
    QStringList recipes;
    for (int i = 1; i <= n; ++i) recipes << QStringLiteral("Recipe %1").arg(i);
    f.fill(recipes);
    // The flag is set by hand. With it false, Write starts with the "has NOT been modified"
    // question instead of the file dialog, as unmodifiedStoreAsksFirst shows.
    f.app.session.modified = true;
}

// Builds the transcript line of one file dialog. The part before the arrow is what was asked for,
// starting in the fixture's folder; the part after it is what was chosen. A cancelled dialog has
// an empty name, so its line ends right after the last separator.
QString fileSelect(const CommandFixture& f, const QString& dir, const QString& name) {
    return QStringLiteral("file-select Write | ") + f.dirPath() +
           QStringLiteral(" | QuorvelW - Write | oqx | 552 | 30 -> ") + dir +
           QStringLiteral(" | ") + name;
}

}  // namespace

void WriteCommandTest::emptyStoreOpensNoDialog() {
    CommandFixture f;
    f.initialise();

    writeCommand(f.app);

    // The whole transcript is compared, so this also proves that no file-select line was recorded:
    // an empty store ends the command before the dialog.
    QCOMPARE(f.rec.transcript,
             (QStringList{QStringLiteral("sound WAVE_2"),
                          QStringLiteral("show-status dark red 35 | Write - No data in memory!"),
                          QStringLiteral("cursor arrow")}));
}

void WriteCommandTest::unmodifiedStoreAsksFirst_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("question");
    // The question puts the name, in upper case, in front of a fixed text. With an empty name that
    // text is all there is, which is why the second row expects a leading space.
    QTest::newRow("named") << "Quorvel.oqx"
                           << "QUORVEL.OQX has NOT been modified! Save anyways?";
    QTest::newRow("no name") << ""
                             << " has NOT been modified! Save anyways?";
}

void WriteCommandTest::unmodifiedStoreAsksFirst() {
    QFETCH(QString, name);
    QFETCH(QString, question);
    CommandFixture f;
    typedItems(f, 2);
    f.app.session.modified = false;
    // The name goes straight into the session, with no Read before it, because the question takes
    // it from there.
    f.app.session.file.chosen(f.dirPath(), name);
    // No ends the command. The comparison below covers the full transcript, so a file dialog
    // opened after this answer would fail the test.
    f.rec.ui.boxAnswers = {Answer::No};

    writeCommand(f.app);

    QCOMPARE(f.rec.transcript, (QStringList{QStringLiteral("sound WAVE_2"),
                                            QStringLiteral("box Question | QuorvelW - Write | ") +
                                                question + QStringLiteral(" -> No")}));
}

void WriteCommandTest::cancelledDialog() {
    CommandFixture f;
    typedItems(f, 2);
    // Kept aside because a cancel empties the name but must leave the path of the file in hand as
    // it was.
    const QString path = f.app.session.file.path();
    // A folder with an empty name stands for a dialog that was cancelled.
    f.rec.velkit.fileChoices = {FileChoice{f.dirPath(), QString()}};

    writeCommand(f.app);

    QCOMPARE(f.rec.transcript,
             (QStringList{fileSelect(f, f.dirPath(), QString()), QStringLiteral("sound WAVE_2"),
                          QStringLiteral("show-status red 35 | Nothing marked orWRITE aborted!"),
                          QStringLiteral("cursor arrow")}));
    QVERIFY(f.app.session.file.name().isEmpty());
    QCOMPARE(f.app.session.file.path(), path);
    QCOMPARE(f.app.session.modified, true);
}

void WriteCommandTest::extensionIsForced_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    // What follows the last dot is replaced by oqx, and a name without a dot gets it appended. The
    // rest keeps its case, so LIST.TXT becomes LIST.oqx, and in a.b.oqx the first dot is left
    // alone.
    QTest::newRow("txt") << "notes.txt"
                         << "notes.oqx";
    QTest::newRow("no dot") << "Quorvel"
                            << "Quorvel.oqx";
    QTest::newRow("upper case") << "LIST.TXT"
                                << "LIST.oqx";
    QTest::newRow("two dots") << "a.b.oqx"
                              << "a.b.oqx";
}

void WriteCommandTest::extensionIsForced() {
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    CommandFixture f;
    typedItems(f, 1);
    f.rec.velkit.fileChoices = {FileChoice{f.dirPath(), chosen}};

    writeCommand(f.app);

    QCOMPARE(f.app.session.file.name(), written);
    // One item takes 77 bytes: a line of 75 and the two bytes of its CR LF.
    QCOMPARE(f.readFile(written).size(), 77);
    // The chosen name must not appear as a file of its own. The second half of the condition lets
    // the "two dots" row through, where the chosen name is also the name written.
    QVERIFY(!QFile::exists(f.pathOf(chosen)) || chosen == written);
}

// n items make a file of 77 x n bytes; the read-back reports n items and clears modified.
void WriteCommandTest::newFileIsWrittenAndReadBack() {
    CommandFixture f;
    typedItems(f, 3);
    quorvel::testing::markForDeletion(f.app.store, 2);  // marked items are written like any other
    // Taken from the store before the command runs, so the expected bytes cannot depend on what
    // Write and its read-back do to the store. Three items give 3 x 77 = 231 bytes.
    const QByteArray expected = f.app.store.itemLine(1) + "\r\n" + f.app.store.itemLine(2) +
                                "\r\n" + f.app.store.itemLine(3) + "\r\n";
    f.rec.velkit.fileChoices = {FileChoice{f.dirPath(), QStringLiteral("notes.txt")}};

    writeCommand(f.app);

    // Entry 0 is the file dialog, so this starts right after it. The status already says NOTES.OQX
    // although notes.txt was chosen: the extension is forced before writing is announced.
    QCOMPARE(f.rec.transcript.mid(1, 2),
             (QStringList{QStringLiteral("cursor wait"),
                          QStringLiteral("status dark red | Writing ...NOTES.OQX")}));
    QCOMPARE(f.rec.transcript.mid(f.rec.transcript.size() - 3),
             (QStringList{QStringLiteral("sound WAVE_1"),
                          QStringLiteral("show-status blue 35 | NOTES.OQX contains 3 items!"),
                          QStringLiteral("cursor arrow")}));
    QCOMPARE(f.readFile(QStringLiteral("notes.oqx")), expected);
    QCOMPARE(f.app.store.itemCount(), 3);
    QCOMPARE(f.app.session.modified, false);
    QCOMPARE(f.app.session.file.path(), f.pathOf(QStringLiteral("notes.oqx")));

    f.rec.clearTranscript();
    readCommand(f.app);  // the store is saved now: Read asks to clear, not to write
    QCOMPARE(f.rec.transcript.last(),
             QStringLiteral("show-status dark red 35 | Data in memory! CLEAR it..."));
}

void WriteCommandTest::existingFileBackup_data() {
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QByteArray>("backupAfter");
    QTest::newRow("yes replaces the older backup") << Answer::Yes << QByteArray("OLD FILE");
    QTest::newRow("no leaves the backup alone") << Answer::No << QByteArray("OLDER BACKUP");
}

void WriteCommandTest::existingFileBackup() {
    QFETCH(Answer, answer);
    QFETCH(QByteArray, backupAfter);
    CommandFixture f;
    typedItems(f, 2);
    f.writeFile(QStringLiteral("Quorvel.oqx"), "OLD FILE");
    f.writeFile(QStringLiteral("Quorvel.bak"), "OLDER BACKUP");
    f.rec.velkit.fileChoices = {FileChoice{f.dirPath(), QStringLiteral("Quorvel.oqx")}};
    f.rec.ui.boxAnswers = {answer};

    writeCommand(f.app);

    // Entry 0 is the dialog. The order matters: the question comes before the wait cursor, so the
    // user is not asked anything under a busy pointer.
    QCOMPARE(
        f.rec.transcript.mid(1, 4),
        (QStringList{
            QStringLiteral("sound WAVE_2"),
            QStringLiteral(
                "box ThreeWay | QuorvelW - Write | QUORVEL.OQX already exists! Back it up? -> ") +
                answerName(answer),
            QStringLiteral("cursor wait"),
            QStringLiteral("status dark red | Writing ...QUORVEL.OQX")}));
    // With Yes the backup holds the content from before this Write, which shows that it is made
    // before the new file takes the name. With No the older backup must survive untouched.
    QCOMPARE(f.readFile(QStringLiteral("Quorvel.bak")), backupAfter);
    QCOMPARE(f.readFile(QStringLiteral("Quorvel.oqx")).size(), 2 * 77);
    QCOMPARE(QDir(f.dirPath()).entryList(QDir::Files).size(), 2);  // nothing left behind
    QCOMPARE(f.app.session.modified, false);
}

void WriteCommandTest::backupQuestionCancelled() {
    CommandFixture f;
    typedItems(f, 2);
    f.writeFile(QStringLiteral("Quorvel.oqx"), "OLD FILE");
    f.rec.velkit.fileChoices = {FileChoice{f.dirPath(), QStringLiteral("Quorvel.oqx")}};
    f.rec.ui.boxAnswers = {Answer::Cancel};

    writeCommand(f.app);

    // The three entries are the dialog, the sound and the box. Cancel therefore ends the command
    // without a status line, and the checks below show that neither the file nor a backup was
    // written.
    QCOMPARE(f.rec.transcript.size(), 3);
    QCOMPARE(f.readFile(QStringLiteral("Quorvel.oqx")), QByteArray("OLD FILE"));
    QVERIFY(!QFile::exists(f.pathOf(QStringLiteral("Quorvel.bak"))));
    QCOMPARE(f.app.session.modified, true);
}

namespace {

// What happens to the file between Read and Write. Appended and SameSize alter its bytes.
// SavedAgainAndMovedIn puts equal bytes under the name as a new file, and Touched moves only the
// modification time; these two, like None, must not lead to the changed-on-disk question.
enum class Change { Appended, SameSize, SavedAgainAndMovedIn, Touched, None };

// The answer is part of the line, so this constant fits only the tests that answer No to the
// backup question.
const QString backupAsked = QStringLiteral(
    "box ThreeWay | QuorvelW - Write | QUORVEL.OQX already exists! Back it up? -> No");

// The answer is part of the line here too. The same question answered Yes and then No gives two
// different entries, which changeWhileAQuestionIsOpen relies on.
QString changedAsked(Answer answer) {
    return QStringLiteral(
               "box QuestionNo | QuorvelW - Write | QUORVEL.OQX has changed on disk "
               "since it was read! Replace it anyway? -> ") +
           answerName(answer);
}

// Reads Quorvel.oqx of n items with Read and types one more item.
QByteArray readAndType(CommandFixture& f, int n) {
    f.initialise();
    const QByteArray read = indexFileOf(n);
    f.writeFile(QStringLiteral("Quorvel.oqx"), read);
    f.rec.velkit.fileChoices = {FileChoice{f.dirPath(), QStringLiteral("Quorvel.oqx")}};
    readCommand(f.app);
    // QCOMPARE normally leaves the calling function with a plain return, which a function
    // returning bytes cannot do. qFatal stops the program instead, since no later check would mean
    // anything without the items.
    if (f.app.store.itemCount() != n) qFatal("the index was not read");
    f.app.store.append(item(QStringLiteral("Typed")));
    f.app.session.modified = true;
    // Drops the lines recorded by Read, so that the callers compare only what Write adds.
    f.rec.clearTranscript();
    return read;
}

// What another program leaves in a file that held `read`.
QByteArray changed(const QByteArray& read, Change change, int atItem) {
    QByteArray bytes = read;
    if (change == Change::Appended) bytes += item(QStringLiteral("Theirs")) + "\r\n";
    // Items count from 1 and take 77 bytes each, so item 1000 starts at 999 x 77 = 76,923 and the
    // byte replaced is 76,926. An offset of 3 stays inside the line and away from its CR LF, so
    // the number of items does not change.
    if (change == Change::SameSize) bytes[qsizetype(atItem - 1) * 77 + 3] = 'X';
    return bytes;
}

}  // namespace

void WriteCommandTest::fileChangedSinceReadIsAskedAbout_data() {
    QTest::addColumn<int>("items");
    QTest::addColumn<Change>("change");
    QTest::addColumn<int>("atItem");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<Answer>("answer");
    QTest::newRow("an item appended, No keeps both")
        << 2 << Change::Appended << 0 << true << Answer::No;
    QTest::newRow("an item appended, Yes replaces it")
        << 2 << Change::Appended << 0 << true << Answer::Yes;
    // More than 64 KiB: a change of the same size anywhere in it is seen.
    QTest::newRow("same size, the first of 2000 items")
        << 2000 << Change::SameSize << 1 << true << Answer::No;
    // The index is 2000 x 77 = 154,000 bytes and the change is at 76,926. That is more than 64 KiB
    // from the start and from the end, so comparing only the first and last 64 KiB would miss it.
    QTest::newRow("same size, item 1000 of 2000")
        << 2000 << Change::SameSize << 1000 << true << Answer::No;
    QTest::newRow("same size, the last of 2000 items")
        << 2000 << Change::SameSize << 2000 << true << Answer::No;
    QTest::newRow("same size, a small index") << 2 << Change::SameSize << 2 << true << Answer::No;
    // No question is expected although the name now leads to a different file: while the bytes are
    // equal, replacing it loses nothing.
    QTest::newRow("the same bytes saved again elsewhere and moved in")
        << 2 << Change::SavedAgainAndMovedIn << 0 << false << Answer::No;
    QTest::newRow("only its time touched") << 2 << Change::Touched << 0 << false << Answer::No;
    QTest::newRow("left alone") << 2000 << Change::None << 0 << false << Answer::No;
}

// Another program changes the file after Read: Write asks, after the backup question and
// before anything is replaced; No leaves the file and the typed items as they are.
void WriteCommandTest::fileChangedSinceReadIsAskedAbout() {
    QFETCH(int, items);
    QFETCH(Change, change);
    QFETCH(int, atItem);
    QFETCH(bool, asked);
    QFETCH(Answer, answer);
    CommandFixture f;
    const QByteArray read = readAndType(f, items);
    const QString path = f.pathOf(QStringLiteral("Quorvel.oqx"));
    // Equal to what was read unless the change is Appended or SameSize. It is also what the file
    // must still hold after the answer No.
    const QByteArray theirs = changed(read, change, atItem);
    if (change == Change::Appended || change == Change::SameSize)
        f.writeFile(QStringLiteral("Quorvel.oqx"), theirs);
    if (change == Change::SavedAgainAndMovedIn) {
        f.writeFile(QStringLiteral("copy"), read);
        // The old file is removed first because QFile::rename does not overwrite an existing one.
        QVERIFY(QFile::remove(path) && QFile::rename(f.pathOf(QStringLiteral("copy")), path));
    }
    if (change == Change::Touched) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // A minute ahead, so that the new time surely differs from the one of the write a moment
        // ago, however coarse the file system's clock is.
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(60),
                                 QFileDevice::FileModificationTime));
    }
    f.rec.velkit.fileChoices = {FileChoice{f.dirPath(), QStringLiteral("Quorvel.oqx")}};
    f.rec.ui.boxAnswers = {Answer::No};  // to the backup question
    // A second answer is queued only in the rows that expect the second question.
    if (asked) f.rec.ui.boxAnswers.append(answer);

    writeCommand(f.app);

    QStringList boxes{backupAsked};
    if (asked) boxes.append(changedAsked(answer));
    // All the boxes are compared, in order. A question too many fails just as a missing one does,
    // which is what the rows with asked set to false are for.
    QCOMPARE(f.rec.lines(QStringLiteral("box")), boxes);
    if (asked && answer == Answer::No) {
        // After No only the cursor is put back: no status line and no writing. The items, the
        // typed one included, stay in the store and still count as modified.
        QCOMPARE(f.rec.transcript.mid(f.rec.transcript.size() - 2),
                 (QStringList{changedAsked(answer), QStringLiteral("cursor arrow")}));
        QCOMPARE(f.readFile(QStringLiteral("Quorvel.oqx")), theirs);
        QCOMPARE(f.app.store.itemCount(), items + 1);
        QCOMPARE(f.app.session.modified, true);
    } else {
        // The size tells whose items are in the file. With 2 items read and 1 typed it is 3 x 77 =
        // 231 bytes, so after Yes the item appended by the other program is gone.
        QCOMPARE(f.readFile(QStringLiteral("Quorvel.oqx")).size(), (items + 1) * 77);
        QCOMPARE(f.app.session.modified, false);
    }
}

void WriteCommandTest::changeWhileAQuestionIsOpen_data() {
    QTest::addColumn<QString>("openQuestion");
    QTest::addColumn<QStringList>("boxes");
    // The expected lines also steer the test: their number tells whether the file changes before
    // Write as well, and the end of each one gives the answer to queue.
    QTest::newRow("the backup question")
        << "already exists! Back it up?"
        << QStringList{QStringLiteral("box ThreeWay | QuorvelW - Write | QUORVEL.OQX already "
                                      "exists! Back it up? -> Yes"),
                       changedAsked(Answer::No)};
    // Agreed to replace the first change; a second one comes while that question is open,
    // and the last look before the new file goes in place sees it.
    QTest::newRow("the changed-on-disk question")
        << "has changed on disk"
        << QStringList{QStringLiteral("box ThreeWay | QuorvelW - Write | QUORVEL.OQX already "
                                      "exists! Back it up? -> Yes"),
                       changedAsked(Answer::Yes), changedAsked(Answer::No)};
}

// Another program adds an item while a question of Write is open: Write asks about it
// before the new file takes the name, and No keeps the file with that item and makes no
// backup over the older one.
void WriteCommandTest::changeWhileAQuestionIsOpen() {
    QFETCH(QString, openQuestion);
    QFETCH(QStringList, boxes);
    CommandFixture f;
    const QByteArray read = readAndType(f, 3);
    f.writeFile(QStringLiteral("Quorvel.bak"), "OLDER BACKUP");
    // The running record of what the file must hold. It grows by the same bytes as the file at
    // each change, so the last comparison needs no case of its own.
    QByteArray onDisk = read;
    if (boxes.size() == 3) {  // a first change, before Write
        onDisk += item(QStringLiteral("First of theirs")) + "\r\n";
        f.writeFile(QStringLiteral("Quorvel.oqx"), onDisk);
    }
    bool added = false;
    // Called with the text of a box while that box is open. The flag limits the change to one: in
    // the second row the changed-on-disk question appears twice, and only its first showing may
    // add an item.
    f.rec.ui.whileAsked = [&](const QString& text) {
        if (added || !text.contains(openQuestion)) return;
        onDisk += item(QStringLiteral("Theirs")) + "\r\n";
        QFile file(f.pathOf(QStringLiteral("Quorvel.oqx")));
        QVERIFY(file.open(QIODevice::Append));
        file.write(item(QStringLiteral("Theirs")) + "\r\n");
        added = true;
    };
    f.rec.velkit.fileChoices = {FileChoice{f.dirPath(), QStringLiteral("Quorvel.oqx")}};
    // The answers are read off the expected lines, so the two cannot drift apart. The lines Yes,
    // Yes, No queue exactly these three answers.
    for (const QString& box : boxes)
        f.rec.ui.boxAnswers.append(box.endsWith(u"Yes") ? Answer::Yes : Answer::No);

    writeCommand(f.app);

    // Proves that the hook found its question. If the wording changed and no box matched, the file
    // would not be altered while a question was open, and the case meant here would not be tested.
    QVERIFY(added);
    QCOMPARE(f.rec.lines(QStringLiteral("box")), boxes);
    QCOMPARE(f.readFile(QStringLiteral("Quorvel.oqx")), onDisk);
    // Three items read and one typed. What the other program added is on disk only.
    QCOMPARE(f.app.store.itemCount(), 4);
    QCOMPARE(f.app.session.modified, true);
    // The last look comes after the backup: it holds the file as it was agreed to.
    if (boxes.size() == 2)
        QCOMPARE(f.readFile(QStringLiteral("Quorvel.bak")), QByteArray("OLDER BACKUP"));
    // Exactly two names: the new content prepared for the write must not stay behind once No has
    // stopped the command.
    QCOMPARE(QDir(f.dirPath()).entryList(QDir::Files),
             (QStringList{QStringLiteral("Quorvel.bak"), QStringLiteral("Quorvel.oqx")}));
}

// Only the file that was read is compared with what was read: another existing file is
// asked about as existing, not as changed, and once written it is the one compared.
void WriteCommandTest::anotherFileIsNotTakenForTheOneRead() {
    CommandFixture f;
    readAndType(f, 2);
    // Five items that were not read. Their loss is covered by the ordinary backup question, so one
    // answer is enough for the first Write.
    f.writeFile(QStringLiteral("Other.oqx"), indexFileOf(5));
    f.rec.velkit.fileChoices = {FileChoice{f.dirPath(), QStringLiteral("Other.oqx")}};
    f.rec.ui.boxAnswers = {Answer::No};

    writeCommand(f.app);

    QCOMPARE(f.rec.lines(QStringLiteral("box")),
             QStringList{QStringLiteral("box ThreeWay | QuorvelW - Write | OTHER.OQX already "
                                        "exists! Back it up? -> No")});
    // The 2 items read and the 1 typed replace the five that were there.
    QCOMPARE(f.readFile(QStringLiteral("Other.oqx")).size(), 3 * 77);

    // Second round: the first Write made Other.oqx the file in hand, so a change to it must be
    // noticed now, although it was not the file that Read opened.
    QVERIFY(f.app.store.append(item(QStringLiteral("Typed again"))));
    f.app.session.modified = true;
    QByteArray theirs = f.readFile(QStringLiteral("Other.oqx"));
    // One byte within the first item, so the size stays the same and only a look at the content
    // can tell the difference.
    theirs[5] = 'X';
    f.writeFile(QStringLiteral("Other.oqx"), theirs);
    f.rec.clearTranscript();
    f.rec.velkit.fileChoices = {FileChoice{f.dirPath(), QStringLiteral("Other.oqx")}};
    f.rec.ui.boxAnswers = {Answer::No, Answer::No};

    writeCommand(f.app);

    QCOMPARE(f.rec.lines(QStringLiteral("box")).last(),
             QStringLiteral("box QuestionNo | QuorvelW - Write | OTHER.OQX has changed on disk "
                            "since it was read! Replace it anyway? -> No"));
    QCOMPARE(f.readFile(QStringLiteral("Other.oqx")), theirs);
}

// Another program appends just after the items were read, before Read is done: what the
// file was is taken before the items, so Write still sees the item it did not read.
void WriteCommandTest::aChangeWhileTheFileIsReadIsAskedAbout() {
    CommandFixture f;
    f.initialise();
    const QByteArray read = indexFileOf(2);
    const QByteArray theirs = read + item(QStringLiteral("Theirs")) + "\r\n";
    f.writeFile(QStringLiteral("Quorvel.oqx"), read);
    // Stands in for the opener that Read uses. It drains the real file into memory, then rewrites
    // the file on disk, and hands over the buffer: Read gets 2 items while the disk already holds
    // 3.
    f.app.openIndexFile = [&](const QString& path) {
        OpenedIndexFile opened = openIndexFile(path);
        auto bytes = std::make_unique<QBuffer>();
        // This must come before writeFile below. Read any later, the bytes could include the added
        // item, and there would be nothing left for Write to ask about.
        bytes->setData(opened.device->readAll());
        bytes->open(QIODevice::ReadOnly);
        // Only the device is exchanged. Whatever else openIndexFile returned stays as it was
        // before the file changed.
        opened.device = std::move(bytes);
        f.writeFile(QStringLiteral("Quorvel.oqx"), theirs);
        return opened;
    };
    f.rec.velkit.fileChoices = {FileChoice{f.dirPath(), QStringLiteral("Quorvel.oqx")}};
    readCommand(f.app);
    f.app.openIndexFile = openIndexFile;
    // Shows that the third item really went unread, which is the ground for the question expected
    // below.
    QCOMPARE(f.app.store.itemCount(), 2);
    QVERIFY(f.app.store.append(item(QStringLiteral("Typed"))));
    f.app.session.modified = true;
    f.rec.clearTranscript();
    f.rec.velkit.fileChoices = {FileChoice{f.dirPath(), QStringLiteral("Quorvel.oqx")}};
    f.rec.ui.boxAnswers = {Answer::No, Answer::No};

    writeCommand(f.app);

    QCOMPARE(f.rec.lines(QStringLiteral("box")),
             (QStringList{backupAsked, changedAsked(Answer::No)}));
    QCOMPARE(f.readFile(QStringLiteral("Quorvel.oqx")), theirs);
}

void WriteCommandTest::aFileNotReadWholeIsSaidAndAskedAbout_data() {
    QTest::addColumn<int>("beyond");  // lines beyond the capacity; -1: a last line unended
    QTest::addColumn<QString>("notice");
    QTest::addColumn<Answer>("answer");
    // The file has 16,005 lines and the store has room for 16,000, so 5 are left over. The next
    // row leaves one over and checks the singular "line".
    QTest::newRow("more lines than there is room for, No")
        << 5 << "QUORVEL.OQX contains 16000 items! 5 lines not read!" << Answer::No;
    QTest::newRow("more lines than there is room for, Yes")
        << 1 << "QUORVEL.OQX contains 16000 items! 1 line not read!" << Answer::Yes;
    // Three whole lines and a tail without CR LF. The tail is not taken as an item but counts as
    // one line not read.
    QTest::newRow("a last line without its end, No")
        << -1 << "QUORVEL.OQX contains 3 items! 1 line not read!" << Answer::No;
}

// Read says that not all of the file was read, and Write over that file asks first (No
// is the default): replacing it would lose the lines not read. Another file is not asked
// about.
void WriteCommandTest::aFileNotReadWholeIsSaidAndAskedAbout() {
    QFETCH(int, beyond);
    QFETCH(QString, notice);
    QFETCH(Answer, answer);
    CommandFixture f;
    f.initialise(qint64(1) << 30);
    // The row texts and the file sizes build on this capacity, so it is checked before anything
    // depends on it.
    QCOMPARE(f.app.store.capacity(), 16000);
    const QByteArray bytes =
        beyond < 0 ? indexFileOf(3) + "Tail without its line end" : indexFileOf(16000 + beyond);
    f.writeFile(QStringLiteral("Quorvel.oqx"), bytes);
    f.rec.velkit.fileChoices = {FileChoice{f.dirPath(), QStringLiteral("Quorvel.oqx")}};

    readCommand(f.app);

    QCOMPARE(f.rec.lines(QStringLiteral("show-status")),
             QStringList{QStringLiteral("show-status blue 35 | ") + notice});
    // Nothing was typed after Read. Without the flag, Write would begin with the question about
    // unmodified data.
    f.app.session.modified = true;
    f.rec.clearTranscript();
    f.rec.velkit.fileChoices = {FileChoice{f.dirPath(), QStringLiteral("Quorvel.oqx")}};
    f.rec.ui.boxAnswers = {answer};
    // No ends the command at the first question. Yes leads on to the backup question, so only then
    // is a second answer needed.
    if (answer == Answer::Yes) f.rec.ui.boxAnswers.append(Answer::No);  // no backup

    writeCommand(f.app);

    const QString asked = QStringLiteral(
        "box QuestionNo | QuorvelW - Write | QUORVEL.OQX was not read whole! The lines not read "
        "would be lost. Replace it anyway? -> ");
    // value(0) gives an empty string when no box was recorded, so a missing question shows up as a
    // failed comparison and not as an index out of range. Being first also means that it comes
    // before the backup question.
    QCOMPARE(f.rec.lines(QStringLiteral("box")).value(0), asked + answerName(answer));
    if (answer == Answer::No) {
        QCOMPARE(f.readFile(QStringLiteral("Quorvel.oqx")), bytes);
        QCOMPARE(f.app.session.modified, true);
    } else {
        // One line of the 16,001 is gone from the file, which is the loss that the question
        // announced and the user accepted.
        QCOMPARE(f.readFile(QStringLiteral("Quorvel.oqx")), indexFileOf(16000));
        QCOMPARE(f.app.session.modified, false);
    }

    // Written whole now, or written elsewhere: no such question.
    f.rec.clearTranscript();
    f.app.session.modified = true;
    // In the No rows the session still has a file that was not read whole. Other.oqx does not
    // exist yet, so neither that question nor the backup question may appear.
    f.rec.velkit.fileChoices = {FileChoice{f.dirPath(), QStringLiteral("Other.oqx")}};
    writeCommand(f.app);
    QCOMPARE(f.rec.lines(QStringLiteral("box")), QStringList());
}

// A Write into a folder that does not exist fails; the file in hand is still the one read,
// so the next Write over it still sees another program's item and asks.
void WriteCommandTest::failedWriteKeepsTheFileInHand() {
    CommandFixture f;
    f.initialise();
    const QByteArray read = indexFileOf(2);
    f.writeFile(QStringLiteral("Quorvel.oqx"), read);
    f.rec.velkit.fileChoices = {FileChoice{f.dirPath(), QStringLiteral("Quorvel.oqx")}};
    readCommand(f.app);
    QVERIFY(f.app.store.append(item(QStringLiteral("Typed"))));
    f.app.session.modified = true;
    // Kept for the comparison after the failed Write. If the identity were lost or replaced there,
    // the second Write would have nothing right to compare the file with.
    const FileIdentity readAs = f.app.session.file.identity();
    f.rec.velkit.fileChoices = {
        FileChoice{f.pathOf(QStringLiteral("no-such-folder/")), QStringLiteral("Quorvel.oqx")}};

    writeCommand(f.app);

    // Only the start is compared, because the reason after the colon depends on the system.
    QVERIFY2(f.rec.transcript.last().startsWith(QStringLiteral(
                 "box Notice | QuorvelW - Write | Error #61/QUORVEL.OQX could not be written: ")),
             qPrintable(f.rec.transcript.last()));
    QCOMPARE(f.app.session.file.path(), f.pathOf(QStringLiteral("Quorvel.oqx")));
    QCOMPARE(f.app.session.file.identity(), readAs);

    const QByteArray theirs = read + item(QStringLiteral("Theirs")) + "\r\n";
    f.writeFile(QStringLiteral("Quorvel.oqx"), theirs);
    f.rec.clearTranscript();
    f.rec.velkit.fileChoices = {FileChoice{f.dirPath(), QStringLiteral("Quorvel.oqx")}};
    // The first No declines the backup, the second refuses to replace the changed file.
    f.rec.ui.boxAnswers = {Answer::No, Answer::No};

    writeCommand(f.app);

    QCOMPARE(f.rec.lines(QStringLiteral("box")),
             (QStringList{backupAsked, changedAsked(Answer::No)}));
    QCOMPARE(f.readFile(QStringLiteral("Quorvel.oqx")), theirs);
    QCOMPARE(f.app.session.modified, true);
}

// The index reached through a symbolic link: the backup must hold the old content, not
// a second name for the file that is about to be rewritten.
void WriteCommandTest::backupOfALinkedFileKeepsTheOldContent() {
    CommandFixture f;
    typedItems(f, 2);
    f.writeFile(QStringLiteral("real.oqx"), "OLD FILE");
    QVERIFY(
        QFile::link(f.pathOf(QStringLiteral("real.oqx")), f.pathOf(QStringLiteral("Quorvel.oqx"))));
    f.rec.velkit.fileChoices = {FileChoice{f.dirPath(), QStringLiteral("Quorvel.oqx")}};
    f.rec.ui.boxAnswers = {Answer::Yes};

    writeCommand(f.app);

    // Had the backup been made as another name for the link or its target, it would show the new
    // content of 2 x 77 = 154 bytes here instead of the old text.
    QCOMPARE(f.readFile(QStringLiteral("Quorvel.bak")), QByteArray("OLD FILE"));
    QCOMPARE(f.readFile(QStringLiteral("Quorvel.oqx")).size(), 2 * 77);
    QCOMPARE(f.app.session.modified, false);
}

// A folder where the backup goes: the backup cannot be made, the old file stays as it was
// and nothing is written.
void WriteCommandTest::backupNameTakenByAFolder() {
    CommandFixture f;
    typedItems(f, 2);
    f.writeFile(QStringLiteral("Quorvel.oqx"), "OLD FILE");
    QVERIFY(QDir().mkdir(f.pathOf(QStringLiteral("Quorvel.bak"))));
    // The file inside keeps the folder from being empty, so it cannot simply be replaced or
    // removed as an empty one, and its content shows afterwards that nobody cleared it.
    f.writeFile(QStringLiteral("Quorvel.bak/inside"), "KEPT");
    f.rec.velkit.fileChoices = {FileChoice{f.dirPath(), QStringLiteral("Quorvel.oqx")}};
    f.rec.ui.boxAnswers = {Answer::Yes};

    writeCommand(f.app);

    const QStringList tail = f.rec.transcript.mid(3);
    // The dialog, the sound and the box are skipped by mid(3). The size is checked first because
    // tail[3] is used below.
    QCOMPARE(tail.size(), 4);
    QCOMPARE(tail.mid(0, 3), (QStringList{QStringLiteral("redraw"), QStringLiteral("cursor arrow"),
                                          QStringLiteral("sound WAVE_2")}));
    QVERIFY2(tail[3].startsWith(
                 QStringLiteral("box Notice | QuorvelW - Write | Error #62/The backup QUORVEL.BAK "
                                "could not be made: ")),
             qPrintable(tail[3]));
    QCOMPARE(f.readFile(QStringLiteral("Quorvel.oqx")), QByteArray("OLD FILE"));
    QCOMPARE(f.readFile(QStringLiteral("Quorvel.bak/inside")), QByteArray("KEPT"));
    // The folder is not listed among the files, so a single name means that no half-made backup
    // stayed behind.
    QCOMPARE(QDir(f.dirPath()).entryList(QDir::Files), QStringList{QStringLiteral("Quorvel.oqx")});
    QCOMPARE(f.app.session.modified, true);
}

void WriteCommandTest::writeHandsNothingToTheSaver_data() {
    QTest::addColumn<bool>("throughLink");
    QTest::newRow("the file") << false;
    QTest::newRow("through a symbolic link, backup copied") << true;
}

// A group-shared index written by root keeps its owner, group and mode, and so does its
// backup; complete copies left by a killed save or backup are removed.
void WriteCommandTest::writeHandsNothingToTheSaver() {
    QFETCH(bool, throughLink);
    if (::geteuid() != 0) QSKIP("Handing a file to another owner needs root");
    CommandFixture f;
    typedItems(f, 2);
    const QString real = throughLink ? QStringLiteral("real.oqx") : QStringLiteral("Quorvel.oqx");
    f.writeFile(real, "OLD FILE");
    if (throughLink) QVERIFY(QFile::link(f.pathOf(real), f.pathOf(QStringLiteral("Quorvel.oqx"))));
    const QByteArray native = QFile::encodeName(f.pathOf(real));
    // Plain numeric ids; no account with them has to exist. They differ from root's 0 and from
    // each other, so a file left to the saver or an owner and group mixed up would both show.
    QCOMPARE(::chown(native.constData(), 1000, 1001), 0);
    QCOMPARE(::chmod(native.constData(), 0640), 0);
    // One leftover is named after the real file, even when the index is reached through the link,
    // and the other after the backup. Both must be gone after the Write, although their content
    // looks complete.
    const QStringList leftovers{real + QStringLiteral(".~0a12fe9c"),
                                QStringLiteral("Quorvel.bak.~1f2e3d4c")};
    for (const QString& name : leftovers) f.writeFile(name, "COMPLETE COPY");
    f.rec.velkit.fileChoices = {FileChoice{f.dirPath(), QStringLiteral("Quorvel.oqx")}};
    f.rec.ui.boxAnswers = {Answer::Yes};

    writeCommand(f.app);

    QCOMPARE(f.readFile(real).size(), 2 * 77);
    QCOMPARE(f.readFile(QStringLiteral("Quorvel.bak")), QByteArray("OLD FILE"));
    // Checks the real file and its backup alike. In the link row the new content must have gone to
    // real.oqx, with that file's owner, group and mode.
    for (const QString& name : {real, QStringLiteral("Quorvel.bak")}) {
        struct stat status {};
        QCOMPARE(::stat(QFile::encodeName(f.pathOf(name)).constData(), &status), 0);
        QCOMPARE(status.st_uid, uid_t(1000));
        QCOMPARE(status.st_gid, gid_t(1001));
        // The mask drops the file type bits from st_mode and leaves the permission bits with
        // setuid, setgid and sticky.
        QCOMPARE(status.st_mode & 07777, mode_t(0640));
    }
    for (const QString& name : leftovers)
        QVERIFY2(!QFile::exists(f.pathOf(name)), qPrintable(name));
}

void WriteCommandTest::notARegularFileIsRefused_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("directory") << "directory";
    // Opening a pipe that has no other end can wait forever, so a Write that tried it would hang
    // this row instead of failing it.
    QTest::newRow("fifo") << "fifo";
}

// Refused at once, without the backup question and without blocking on a pipe.
void WriteCommandTest::notARegularFileIsRefused() {
    QFETCH(QString, kind);
    CommandFixture f;
    typedItems(f, 2);
    // The name already ends in oqx, so forcing the extension does not lead Write away from the odd
    // entry.
    const QString path = f.pathOf(QStringLiteral("odd.oqx"));
    if (kind == QLatin1String("directory"))
        QVERIFY(QDir().mkdir(path));
    else
        QCOMPARE(QProcess::execute(QStringLiteral("mkfifo"), {path}), 0);
    f.rec.velkit.fileChoices = {FileChoice{f.dirPath(), QStringLiteral("odd.oqx")}};

    writeCommand(f.app);

    // Everything after the dialog is compared. No box but the notice is recorded, so the refusal
    // comes before the backup question.
    QCOMPARE(
        f.rec.transcript.mid(1),
        (QStringList{
            QStringLiteral("redraw"), QStringLiteral("cursor arrow"),
            QStringLiteral("sound WAVE_2"),
            QStringLiteral("box Notice | QuorvelW - Write | Error #58/ODD.OQX cannot be written: "
                           "a folder, pipe or device has that name. -> Ok")}));
    QCOMPARE(f.app.store.itemCount(), 2);
    QCOMPARE(f.app.session.modified, true);
    // As with a cancelled dialog the name is emptied, while the items and the modified flag stay
    // for another try.
    QVERIFY(f.app.session.file.name().isEmpty());
    QCOMPARE(f.app.session.startDirectory, f.dirPath());
}

namespace {

// Runs the test body in a child process that dropped root, so permission bits count.
bool runUnprivileged() {
    // It does not fork; the caller does that first. True means the process is without root, either
    // from the start or because its real, effective and saved ids all became 65534. With all three
    // changed there is no way back, so it belongs in a child and not in the test process.
    return geteuid() != 0 || setresuid(65534, 65534, 65534) == 0;
}

}  // namespace

void WriteCommandTest::readOnlyDirectoryKeepsTheOldFile() {
    CommandFixture f;
    typedItems(f, 2);
    f.writeFile(QStringLiteral("Quorvel.oqx"), "OLD FILE");
    QFile::setPermissions(f.dirPath(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                           QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup);
    // The file itself stays writable for others, so the failure comes from the folder, where no
    // new file can be made or renamed, and not from the refusal of write-protected files.
    QFile::setPermissions(
        f.pathOf(QStringLiteral("Quorvel.oqx")),
        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther);
    f.rec.velkit.fileChoices = {FileChoice{f.dirPath(), QStringLiteral("Quorvel.oqx")}};
    f.rec.ui.boxAnswers = {Answer::No};

    // Root ignores permission bits: the write runs in a child that gave up root.
    const pid_t child = fork();
    // The child works on its own copy of the fixture, so its findings have to travel in the exit
    // code: 0 for as expected, 1 for a wrong outcome, 3 for root not given up. _exit skips the
    // destructors, so the child does not clean up the folder that the parent still needs.
    if (child == 0) {
        if (!runUnprivileged()) _exit(3);
        writeCommand(f.app);
        const bool reported = f.rec.transcript.last().startsWith(QStringLiteral(
            "box Notice | QuorvelW - Write | Error #61/QUORVEL.OQX could not be written: "));
        _exit(reported && f.app.session.modified && f.app.store.itemCount() == 2 ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // The owner gets the write permission back so that the files in the folder can be removed
    // afterwards. This and the clearing below come before the skip and the checks, since either
    // may leave the function early.
    QFile::setPermissions(f.dirPath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // They were taken in the child's memory only; the parent's own queues are still full.
    f.rec.ui.boxAnswers.clear();  // the child took the answers
    f.rec.velkit.fileChoices.clear();
    if (WIFEXITED(status) && WEXITSTATUS(status) == 3)
        QSKIP("cannot drop to an unprivileged user here");
    QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0,
             "the failed write was not reported as it should be");
    QCOMPARE(f.readFile(QStringLiteral("Quorvel.oqx")), QByteArray("OLD FILE"));
}

// A 0444 index of the user's own in a folder the user may write: the rename would replace
// it, but a write-protected file is refused before any question, and nothing changes.
void WriteCommandTest::writeProtectedFileIsRefused() {
    CommandFixture f;
    typedItems(f, 2);
    f.writeFile(QStringLiteral("Quorvel.oqx"), "OLD FILE");
    const QByteArray folder = QFile::encodeName(f.dirPath());
    const QByteArray file = QFile::encodeName(f.pathOf(QStringLiteral("Quorvel.oqx")));
    // The folder is open to everyone, so the child may create and rename files in it. The mode of
    // the index is then the one thing left that can stop the write.
    QCOMPARE(::chmod(folder.constData(), 0777), 0);
    QCOMPARE(::chmod(file.constData(), 0444), 0);
    f.rec.velkit.fileChoices = {FileChoice{f.dirPath(), QStringLiteral("Quorvel.oqx")}};

    const pid_t child = fork();
    if (child == 0) {
        // The chown has to come first, since it needs the root rights that setresuid gives up.
        // Afterwards the index belongs to the user who runs the command. When the test was not
        // started by root, the file is the user's own already.
        if (::geteuid() == 0 &&
            (::chown(file.constData(), 65534, 65534) != 0 || ::setresuid(65534, 65534, 65534) != 0))
            _exit(3);
        writeCommand(f.app);
        const QStringList expected{
            fileSelect(f, f.dirPath(), QStringLiteral("Quorvel.oqx")), QStringLiteral("redraw"),
            QStringLiteral("cursor arrow"), QStringLiteral("sound WAVE_2"),
            QStringLiteral("box Notice | QuorvelW - Write | Error #61/QUORVEL.OQX could not be "
                           "written: The file is write-protected. The file on disk is "
                           "unchanged. -> Ok")};
        // The full transcript is compared, so a question asked before the refusal would make the
        // child fail.
        if (f.rec.transcript != expected) {
            // The child reports through its exit code, which cannot carry the transcript. It goes
            // to stderr, which is not buffered, so _exit does not lose it.
            std::fputs(qPrintable(f.rec.transcript.join(u'\n') + u'\n'), stderr);
            _exit(1);
        }
        _exit(f.app.session.modified && f.app.store.itemCount() == 2 ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    f.rec.velkit.fileChoices.clear();  // the child took the answers
    if (WIFEXITED(status) && WEXITSTATUS(status) == 3)
        QSKIP("cannot drop to an unprivileged user here");
    QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0,
             "the write-protected file was not refused");
    QCOMPARE(f.readFile(QStringLiteral("Quorvel.oqx")), QByteArray("OLD FILE"));
    // No backup and no other new file: the refusal comes before anything is created.
    QCOMPARE(QDir(f.dirPath()).entryList(QDir::Files), QStringList{QStringLiteral("Quorvel.oqx")});
}

void WriteCommandTest::fullDiskKeepsTheOldFileAndBackup() {
    CommandFixture f;
    const QString mountPoint = f.pathOf(QStringLiteral("small"));
    QVERIFY(QDir().mkdir(mountPoint));
    // 16k is 16,384 bytes: enough for the old file and its backup of 8 bytes each, but not for the
    // 77,000 bytes of the new index.
    if (mount("tmpfs", QFile::encodeName(mountPoint).constData(), "tmpfs", 0, "size=16k") != 0)
        QSKIP("cannot mount a small file system here (needs root)");
    const QString dir = mountPoint + QLatin1Char('/');
    {
        // The inner block closes the file, so its bytes are written before the command runs and no
        // open handle keeps the file system busy at umount.
        QFile old(dir + QStringLiteral("Quorvel.oqx"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("OLD FILE");
    }
    typedItems(f, 1000);  // 77,000 bytes: more than the disk holds
    f.rec.velkit.fileChoices = {FileChoice{dir, QStringLiteral("Quorvel.oqx")}};
    // With Yes the small backup succeeds and the large write after it fails, so both the old file
    // and the finished backup can be checked.
    f.rec.ui.boxAnswers = {Answer::Yes};

    writeCommand(f.app);

    // A file that cannot be opened gives a text that none of the comparisons expects, so a missing
    // file is told apart from an empty one. The local QFile closes on return, which umount needs.
    auto contents = [&](const QString& name) {
        QFile file(dir + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    };
    const QByteArray oldFile = contents(QStringLiteral("Quorvel.oqx"));
    const QByteArray backup = contents(QStringLiteral("Quorvel.bak"));
    // Hidden files are listed too, so an unfinished copy under a dotted name would also be seen.
    const QStringList left = QDir(dir).entryList(QDir::Files | QDir::Hidden);
    // The content of a tmpfs is gone once it is unmounted, so everything is read before this line.
    // The checks wait until after it, because a failing one returns at once and would leave the
    // file system mounted.
    umount(QFile::encodeName(mountPoint).constData());

    QVERIFY2(f.rec.transcript.last().startsWith(QStringLiteral(
                 "box Notice | QuorvelW - Write | Error #61/QUORVEL.OQX could not be written: ")),
             qPrintable(f.rec.transcript.last()));
    QCOMPARE(oldFile, QByteArray("OLD FILE"));
    QCOMPARE(backup, QByteArray("OLD FILE"));
    QCOMPARE(left, (QStringList{QStringLiteral("Quorvel.bak"), QStringLiteral("Quorvel.oqx")}));
    QCOMPARE(f.app.store.itemCount(), 1000);
    QCOMPARE(f.app.session.modified, true);
}

// Runs the slots with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(WriteCommandTest)
#include "tst_writecommand.moc"
