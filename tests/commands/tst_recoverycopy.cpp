// SPDX-License-Identifier: GPL-3.0-or-later
// The recovery copies on disk: where they live, how they are named, their notes, and the
// keeper that writes them beside the event loop and holds them while the program runs.

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>

#include "CommandFixture.h"
#include "commands/RecoveryCopy.h"
#include "commands/RecoveryKeeper.h"
#include "files/FileLock.h"
#include "files/NativePath.h"

using namespace quorvel;
using namespace quorvel::testing;

// The tests that touch the disk each work in a temporary folder of their own, so the user's real
// recovery folder is not used. Most go through a RecoveryKeeper to write a copy, then read it back
// with the free functions, as a later run of the program would.
class RecoveryCopyTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void folderFollowsTheStateHome_data();
    void folderFollowsTheStateHome();
    void namesAreNewEachTime();
    void noteRoundTrip_data();
    void noteRoundTrip();
    void damagedNotesAreRefused_data();
    void damagedNotesAreRefused();
    void keeperWritesTheNewestSnapshot();
    void removalWaitsForTheSaveUnderWay();
    void keeperHoldsItsCopiesUntilItEnds();
    void removeAllTakesOnlyItsOwn();
    void aCopyThatCannotBeRemovedStaysHeld();
    void copyNewerThanItsNoteIsTakenWhole();
    void copyOfAFullStoreIsTaken();
    void damagedCopyIsRefused_data();
    void damagedCopyIsRefused();
    void plantedCopyIsRefused_data();
    void plantedCopyIsRefused();
    void plantedEntriesAreNamed();
    void movedAsideNeverReplaces();
    void failingSavesAreToldOnceEachWay();
};

namespace {

// Makes a store of n numbered items, "Recipe 1" to "Recipe n". With n = 0 it gives the empty but
// initialised store that a copy is read into.
IndexStore storeOf(int n) {
    IndexStore store;
    // Asks for as much room as there can be; the store limits itself to 16000, which
    // copyOfAFullStoreIsTaken checks.
    store.initialise(std::numeric_limits<int>::max());
    for (int i = 1; i <= n; ++i) store.append(item(QStringLiteral("Recipe %1").arg(i)));
    return store;
}

// Only the path and the count vary. Identity, time and digest are fixed values not taken from a
// real file or copy, which is enough to see whether they come back unchanged.
RecoveryNote noteFor(const QString& path, int items) {
    RecoveryNote note;
    note.originalPath = path;
    note.original = FileIdentity{true, 2049, 1234567, 77 * 3, 1700000000123456789, "ab12"};
    // The 250 milliseconds matter: a note format that kept whole seconds would fail the round
    // trip.
    note.savedAt = QDateTime(QDate(2026, 12, 22), QTime(10, 30, 5, 250), Qt::UTC);
    note.itemCount = items;
    note.copyDigest = QByteArray(16, 'f');
    return note;
}

// Writes straight to the name, without a lock or a note, to stand for what the keeper did not do.
// The file is closed on return, so the bytes are there for the next reader. A failed QVERIFY2 here
// leaves this helper, not the test that called it.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    file.write(bytes);
}

unsigned modeOf(const QString& path) {
    struct stat st {};
    // lstat looks at the entry itself rather than at a link's target. The 0 returned on failure
    // matches none of the modes the tests expect.
    if (::lstat(encodeNativePath(path).constData(), &st) != 0) return 0;
    return unsigned(st.st_mode & 07777);
}

// A copy and its note as a program that ended left them: written, then let go.
void leaveCopy(const QString& folder, const QString& name, int items) {
    // The keeper ends with this function, and nothing waits for it explicitly. Callers rely on its
    // destructor to finish the save and release the lock before they read or replace the files.
    RecoveryKeeper keeper(folder);
    keeper.keep(name, indexFileBytes(storeOf(items)), noteFor(u"/a.oqx"_qs, items));
}

}  // namespace

void RecoveryCopyTest::folderFollowsTheStateHome_data() {
    QTest::addColumn<QByteArray>("stateHome");
    QTest::addColumn<QString>("expected");
    const QString home = QDir::homePath();
    QTest::newRow("set") << QByteArray("/var/tmp/st") << u"/var/tmp/st/quorvel/recovery/"_qs;
    // The slash already there must not be doubled.
    QTest::newRow("trailing slash")
        << QByteArray("/var/tmp/st/") << u"/var/tmp/st/quorvel/recovery/"_qs;
    // The empty array tells the test to remove the variable, not to set it to nothing.
    QTest::newRow("unset") << QByteArray() << home + u"/.local/state/quorvel/recovery/"_qs;
    // A relative value would make the folder depend on where the program was started, so the
    // result is the same as for an unset variable.
    QTest::newRow("relative is ignored")
        << QByteArray("state") << home + u"/.local/state/quorvel/recovery/"_qs;
}

void RecoveryCopyTest::folderFollowsTheStateHome() {
    QFETCH(QByteArray, stateHome);
    QFETCH(QString, expected);
    const QByteArray saved = qgetenv("XDG_STATE_HOME");
    if (stateHome.isEmpty())
        qunsetenv("XDG_STATE_HOME");
    else
        qputenv("XDG_STATE_HOME", stateHome);
    const QString folder = recoveryFolder();
    // The saved value goes back before the comparison, because a failing QCOMPARE leaves the
    // function at once and later tests would run with this row's value.
    qputenv("XDG_STATE_HOME", saved);
    QCOMPARE(folder, expected);
}

void RecoveryCopyTest::namesAreNewEachTime() {
    // Two copies of one file (two programs, or a kept copy and this run's) never share a
    // name.
    const QString a = newRecoveryName(u"/home/cook/Desserts.oqx"_qs);
    const QString b = newRecoveryName(u"/home/cook/Desserts.oqx"_qs);
    QVERIFY2(a != b, qPrintable(a));
    // The name starts with the file's own in lower case and without its extension, so a user
    // looking into the folder can recognise it.
    QVERIFY2(a.startsWith(u"desserts-"_qs), qPrintable(a));
    // The process number stands between dashes, which keeps two programs running at once from
    // choosing the same name.
    QVERIFY2(a.contains(u'-' + QString::number(::getpid()) + u'-'), qPrintable(a));
    // Letters a file system may hold but a plain name should not stay out of it.
    const QString odd = newRecoveryName(u"/x/Ça va; rm -rf.oqx"_qs);
    // The pattern leaves no room for a space, dot, semicolon, slash or accented letter. The name
    // becomes part of file names, to which .oqx, .note and .lock are added.
    QVERIFY2(QRegularExpression(u"^[a-z0-9_-]+$"_qs).match(odd).hasMatch(), qPrintable(odd));
    // Items that belong to no file yet still need a name for their copy.
    QVERIFY(newRecoveryName(QString()).startsWith(u"untitled-"_qs));
}

void RecoveryCopyTest::noteRoundTrip_data() {
    // The column holds bytes, not a QString, since the lone byte E9 below is not valid UTF-8. That
    // literal is split after it because the "ce" that follows would be read as more hex digits.
    QTest::addColumn<QByteArray>("path");
    // A name from an old disk that is not UTF-8 keeps its exact bytes.
    QTest::newRow("foreign byte") << QByteArray(
        "/home/cook/R\xe9"
        "ceipts=1.oqx");
    // Were the percent sign itself not escaped, "%41" would come back as "A" and the path as
    // "/home/cook/100A sure.oqx".
    QTest::newRow("percent sign") << QByteArray("/home/cook/100%41 sure.oqx");
    // A raw line break would cut the note's line in two, and the "=" is the character that parts
    // key from value.
    QTest::newRow("line break") << QByteArray("/home/cook/two\nlines=1.oqx");
    // Items not yet saved anywhere have no original, and the empty path must come back empty.
    QTest::newRow("no file") << QByteArray();
}

void RecoveryCopyTest::noteRoundTrip() {
    QFETCH(QByteArray, path);
    const RecoveryNote note = noteFor(decodeNativePath(path), 3);
    const Expected<RecoveryNote> back = parseRecoveryNote(formatRecoveryNote(note));
    QVERIFY2(back, qPrintable(back.error().words()));
    // Compared as bytes after passing through the decoded form in the note, so a loss in either
    // direction shows up.
    QCOMPARE(encodeNativePath(back->originalPath), path);
    QVERIFY(back->original == note.original);
    QCOMPARE(back->savedAt, note.savedAt);
    QCOMPARE(back->itemCount, 3);
    QCOMPARE(back->copyDigest, note.copyDigest);
}

void RecoveryCopyTest::damagedNotesAreRefused_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("reason");
    // Each damaged row starts from this valid note and spoils one place, so its refusal can be put
    // down to that place.
    const QByteArray good = formatRecoveryNote(noteFor(u"/x.oqx"_qs, 3));
    QTest::newRow("empty") << QByteArray() << u"its note is not a recovery note"_qs;
    QTest::newRow("foreign") << QByteArray("[Desktop Entry]\n")
                             << u"its note is not a recovery note"_qs;
    // The start is still that of a recovery note, but the count and all after it are gone. Hence
    // "damaged" and not "not a recovery note".
    QTest::newRow("cut short") << good.left(good.indexOf("items=")) << u"its note is damaged"_qs;
    QByteArray badCount = good;
    // One more than the 16000 items a store can hold.
    badCount.replace("items=3", "items=16001");
    QTest::newRow("count beyond any store") << badCount << u"its note is damaged"_qs;
    QByteArray badDate = good;
    badDate.replace("saved=2026", "saved=x026");
    QTest::newRow("bad date") << badDate << u"its note is damaged"_qs;
    // An unknown line is refused instead of being skipped.
    QTest::newRow("line without =") << good + "garbage\n" << u"its note is damaged"_qs;
    // A planted note must not make another file the one Write replaces.
    const auto withPath = [&](const QByteArray& path) {
        // Works on a copy of the good note and swaps its line for the path "/x.oqx", written there
        // as "%2Fx.oqx". For example, "/home/./x.oqx" goes in as "original=%2Fhome%2F.%2Fx.oqx",
        // so the line is well formed and the path alone is at fault.
        QByteArray text = good;
        const QByteArray line = "original=" + path.toPercentEncoding();
        return text.replace(QByteArray("original=%2Fx.oqx"), line);
    };
    // The reason shows the path decoded, so the user can read which file the note claimed.
    QTest::newRow("walks out with ..")
        << withPath("/home/cook/../../etc/passwd")
        << u"its note names the file by a path that is not plain: /home/cook/../../etc/passwd"_qs;
    QTest::newRow("relative") << withPath("Quorvel.oqx")
                              << u"its note names the file by a path that is not plain: "
                                 "Quorvel.oqx"_qs;
    QTest::newRow("dot step") << withPath("/home/./x.oqx")
                              << u"its note names the file by a path that is not plain: "
                                 "/home/./x.oqx"_qs;
}

void RecoveryCopyTest::damagedNotesAreRefused() {
    QFETCH(QByteArray, text);
    QFETCH(QString, reason);
    const Expected<RecoveryNote> note = parseRecoveryNote(text);
    QVERIFY(!note);
    QCOMPARE(note.error().words(), reason);
}

void RecoveryCopyTest::keeperWritesTheNewestSnapshot() {
    QTemporaryDir dir;
    const QString folder = dir.path() + u"/state/quorvel/recovery/"_qs;  // made when needed
    {
        RecoveryKeeper keeper(folder);
        // Thirty snapshots under one name, without a wait between them. The test does not ask
        // which of the earlier ones reached the disk, only that the last one did.
        for (int n = 1; n <= 30; ++n)
            keeper.keep(u"a"_qs, indexFileBytes(storeOf(n)), noteFor(u"/a.oqx"_qs, n));
        keeper.waitUntilWritten();
        QCOMPARE(keeper.failures(), 0);
    }
    // Read after the keeper has gone, as the next run of the program would find it.
    QFile copy(recoveryCopyPath(folder, u"a"_qs));
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), indexFileBytes(storeOf(30)));
    // The copy, its note and the folder are the user's alone.
    QCOMPARE(modeOf(folder), 0700u);
    QCOMPARE(modeOf(recoveryCopyPath(folder, u"a"_qs)), 0600u);
    QCOMPARE(modeOf(recoveryNotePath(folder, u"a"_qs)), 0600u);
    Expected<RecoveryNote> note = readRecoveryNote(folder, u"a"_qs);
    QVERIFY2(note, qPrintable(note.error().words()));
    QCOMPARE(note->itemCount, 30);
    IndexStore store = storeOf(0);
    // The note is passed along with the store: the read may correct it, as
    // copyNewerThanItsNoteIsTakenWhole shows.
    const Outcome read = readRecoveryCopy(folder, u"a"_qs, *note, store);
    QVERIFY2(read, qPrintable(read.words()));
    QCOMPARE(store.itemCount(), 30);
    // Item lines count from 1, so 30 is the last of 30.
    QCOMPARE(store.itemLine(30), item(u"Recipe 30"_qs));
    // Nothing else is left in the folder: no temporary files of the safe save; the lock
    // stays for the next program to see that no one holds it.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
             QStringList({u"a.lock"_qs, u"a.note"_qs, u"a.oqx"_qs}));
}

void RecoveryCopyTest::removalWaitsForTheSaveUnderWay() {
    QTemporaryDir dir;
    const QString folder = dir.path() + u"/"_qs;
    RecoveryKeeper keeper(folder);
    // A copy of 16000 items, 1,232,000 bytes, makes it likely that the save is still running when
    // the removal is asked for.
    keeper.keep(u"a"_qs, indexFileBytes(storeOf(16000)), noteFor(u"/a.oqx"_qs, 16000));
    // The removal must not overtake the save: a save that ended after it would bring the copy
    // back.
    keeper.removeAll();
    // Asked for after the removal, so it must survive it. The removal covers what was kept up to
    // that call.
    keeper.keep(u"b"_qs, indexFileBytes(storeOf(2)), noteFor(u"/b.oqx"_qs, 2));
    keeper.waitUntilWritten();
    QCOMPARE(recoveryNames(folder), QStringList{u"b"_qs});
    QVERIFY(QFile::exists(recoveryCopyPath(folder, u"b"_qs)));
    QCOMPARE(keeper.failures(), 0);
}

void RecoveryCopyTest::keeperHoldsItsCopiesUntilItEnds() {
    QTemporaryDir dir;
    const QString folder = dir.path() + u"/"_qs;
    {
        RecoveryKeeper keeper(folder);
        keeper.keep(u"a"_qs, indexFileBytes(storeOf(2)), noteFor(u"/a.oqx"_qs, 2));
        keeper.waitUntilWritten();
        QVERIFY(keeper.holds(u"a"_qs));
        // Another program (here another lock of this one) cannot take it.
        const Expected<FileLock> other = FileLock::take(recoveryLockPath(folder, u"a"_qs));
        // The lock has to tell two holders apart even within one process; one that belonged to the
        // process as a whole would let this second take succeed.
        QVERIFY(!other);
        QCOMPARE(other.error().words(), heldElsewhereWords());
    }
    // Ended without removing it: the copy stays, and anyone may take it now.
    QVERIFY(QFile::exists(recoveryCopyPath(folder, u"a"_qs)));
    // The lock file is still there after the keeper ends. What counts is whether someone holds it,
    // not whether it exists.
    const Expected<FileLock> later = FileLock::take(recoveryLockPath(folder, u"a"_qs));
    QVERIFY2(later, qPrintable(later.error().words()));
}

void RecoveryCopyTest::removeAllTakesOnlyItsOwn() {
    QTemporaryDir dir;
    const QString folder = dir.path() + u"/"_qs;
    leaveCopy(folder, u"left"_qs, 4);  // an earlier run's
    RecoveryKeeper other(folder);      // a program running beside
    other.keep(u"theirs"_qs, indexFileBytes(storeOf(1)), noteFor(u"/a.oqx"_qs, 1));
    RecoveryKeeper keeper(folder);
    keeper.keep(u"mine"_qs, indexFileBytes(storeOf(2)), noteFor(u"/a.oqx"_qs, 2));
    // The way a copy found from an earlier run changes hands: take its lock first, then give the
    // lock to the keeper.
    Expected<FileLock> found = FileLock::take(recoveryLockPath(folder, u"kept"_qs));
    QVERIFY(found);
    // The lock moves into the keeper, which from now on treats the copy as its own and removes it
    // with the rest.
    keeper.adopt(u"kept"_qs, std::move(*found));
    // Written without a note: the copy alone must be enough for the removal.
    writeBytes(recoveryCopyPath(folder, u"kept"_qs), indexFileBytes(storeOf(3)));
    keeper.keep(u"mine too"_qs, indexFileBytes(storeOf(2)), noteFor(u"/a.oqx"_qs, 2));
    // Without this wait the other keeper's copy might not be on disk yet, and its absence below
    // would look like a wrong removal.
    other.waitUntilWritten();

    keeper.removeAll();
    keeper.waitUntilWritten();

    // Gone are "mine", "kept" and "mine too". "left" stays although nobody holds it, since this
    // keeper neither wrote nor adopted it.
    QCOMPARE(recoveryNames(folder), QStringList({u"left"_qs, u"theirs"_qs}));
    QCOMPARE(keeper.failures(), 0);
}

// A copy whose removal fails (here its note's name holds a folder with a file in it) is
// still there: the removal says so, and its lock stays held so that no other program takes
// it for a dropped copy's leftover.
void RecoveryCopyTest::aCopyThatCannotBeRemovedStaysHeld() {
    QTemporaryDir dir;
    const QString folder = dir.path() + u"/"_qs;
    RecoveryKeeper keeper(folder);
    keeper.keep(u"a"_qs, indexFileBytes(storeOf(2)), noteFor(u"/a.oqx"_qs, 2));
    keeper.waitUntilWritten();
    const QString note = recoveryNotePath(folder, u"a"_qs);
    QVERIFY(QFile::remove(note));
    // A folder now has the note's name, and the file put inside keeps it from being removed as an
    // empty one.
    QVERIFY(QDir().mkpath(note));
    writeBytes(note + u"/inside"_qs, "x");

    keeper.removeAll();
    keeper.waitUntilWritten();

    // One removal that fails counts once, in the same counter as failing saves.
    QCOMPARE(keeper.failures(), 1);
    QVERIFY2(keeper.holds(u"a"_qs), "the copy that stayed is no longer held");
    const Expected<FileLock> other = FileLock::take(recoveryLockPath(folder, u"a"_qs));
    QVERIFY2(!other, "another program could take the lock of the copy that stayed");
    QCOMPARE(other.error().words(), heldElsewhereWords());
    // Tried directly as well, the removal must report the failure in its outcome and not merely
    // leave the entry behind.
    const Outcome again = removeRecoveryCopy(folder, u"a"_qs);
    QVERIFY2(!again, "a removal that left the note's name taken was reported done");
    QCOMPARE(again.failure(), Failure::CannotWrite);
}

void RecoveryCopyTest::copyNewerThanItsNoteIsTakenWhole() {
    // The program ended after saving the copy of 5 items, before its note of them: the note
    // still speaks of 4.
    QTemporaryDir dir;
    const QString folder = dir.path() + u"/"_qs;
    leaveCopy(folder, u"a"_qs, 4);
    // Replaces the copy alone, which leaves 5 items beside a note that says 4.
    writeBytes(recoveryCopyPath(folder, u"a"_qs), indexFileBytes(storeOf(5)));
    Expected<RecoveryNote> note = readRecoveryNote(folder, u"a"_qs);
    QVERIFY(note);
    QCOMPARE(note->itemCount, 4);
    IndexStore store = storeOf(0);
    const Outcome read = readRecoveryCopy(folder, u"a"_qs, *note, store);
    QVERIFY2(read, qPrintable(read.words()));
    QCOMPARE(store.itemCount(), 5);
    // The read corrects the note it was given to the number of items found, so the caller must
    // take the count from it after the read, not before.
    QCOMPARE(note->itemCount, 5);
}

void RecoveryCopyTest::copyOfAFullStoreIsTaken() {
    // 16000 items is the most a store holds, and a copy of them is whole.
    QTemporaryDir dir;
    const QString folder = dir.path() + u"/"_qs;
    leaveCopy(folder, u"a"_qs, 16000);
    Expected<RecoveryNote> note = readRecoveryNote(folder, u"a"_qs);
    QVERIFY2(note, qPrintable(note.error().words()));
    IndexStore store = storeOf(0);
    // Makes sure that the store is really full below: with a larger capacity, 16000 items would
    // not test the limit.
    QCOMPARE(store.capacity(), 16000);
    const Outcome read = readRecoveryCopy(folder, u"a"_qs, *note, store);
    QVERIFY2(read, qPrintable(read.words()));
    QCOMPARE(store.itemCount(), 16000);
}

void RecoveryCopyTest::damagedCopyIsRefused_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    const QByteArray good = indexFileBytes(storeOf(3));
    // Three items take 231 bytes; the 221 left end 67 characters into the third line, with no line
    // end.
    QTest::newRow("cut in a line") << good.left(good.size() - 10) << u"the copy is damaged"_qs;
    QTest::newRow("short line") << good + "short\r\n" << u"the copy is damaged"_qs;
    // The largest whole copy has 16000 * 77 = 1,232,000 bytes. These bytes hold no line ends
    // either, yet the reason is the size, so the size is judged before the lines.
    QTest::newRow("one byte too large")
        << QByteArray(16000 * 77 + 1, 'x') << u"the copy is too large"_qs;
    // Every line is good here; the copy is just one line of 77 bytes over the limit.
    QTest::newRow("one item more than a store holds")
        << indexFileBytes(storeOf(16000)) + item(u"One more"_qs) + "\r\n"
        << u"the copy is too large"_qs;
}

void RecoveryCopyTest::damagedCopyIsRefused() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString folder = dir.path() + u"/"_qs;
    writeBytes(recoveryCopyPath(folder, u"a"_qs), bytes);
    // Handed over directly, as no note is on disk in this test; the refusal therefore comes from
    // the copy.
    RecoveryNote note = noteFor(u"/a.oqx"_qs, 3);
    IndexStore store = storeOf(0);
    const Outcome read = readRecoveryCopy(folder, u"a"_qs, note, store);
    QVERIFY(!read);
    QCOMPARE(read.words(), reason);
    // The good lines before the damage must not stay in the store, or a part would pass for the
    // whole.
    QCOMPARE(store.itemCount(), 0);
    QVERIFY(QFile::exists(recoveryCopyPath(folder, u"a"_qs)));  // kept for the user
}

void RecoveryCopyTest::plantedCopyIsRefused_data() {
    QTest::addColumn<QString>("planted");  // copy or note
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("reason");
    QTest::newRow("copy is a link")
        << u"copy"_qs << u"link"_qs << u"the copy cannot be read: it is a link"_qs;
    QTest::newRow("note is a link")
        << u"note"_qs << u"link"_qs << u"its note cannot be read: it is a link"_qs;
    QTest::newRow("copy is a pipe")
        << u"copy"_qs << u"pipe"_qs << u"the copy cannot be read: it is not a regular file"_qs;
    QTest::newRow("copy is another user's")
        << u"copy"_qs << u"owner"_qs << u"the copy cannot be read: it belongs to another user"_qs;
    QTest::newRow("note is another user's")
        << u"note"_qs << u"owner"_qs << u"its note cannot be read: it belongs to another user"_qs;
}

void RecoveryCopyTest::plantedCopyIsRefused() {
    QFETCH(QString, planted);
    QFETCH(QString, how);
    QFETCH(QString, reason);
    // Giving a file to another user takes root's rights, so for other users the two "owner" rows
    // are skipped, not failed.
    if (how == u"owner"_qs && ::geteuid() != 0) QSKIP("making another user's file needs root");
    QTemporaryDir dir;
    const QString folder = dir.path() + u"/"_qs;
    leaveCopy(folder, u"a"_qs, 2);
    const QString path = planted == u"copy"_qs ? recoveryCopyPath(folder, u"a"_qs)
                                               : recoveryNotePath(folder, u"a"_qs);
    // mkfifo and chown take the path as bytes, in the encoding the file system uses.
    const QByteArray native = encodeNativePath(path);
    if (how == u"link"_qs) {
        // The link points at a file of the same content: only the link itself is wrong.
        QVERIFY(QFile::rename(path, path + u".real"_qs));
        QVERIFY(QFile::link(path + u".real"_qs, path));
    } else if (how == u"pipe"_qs) {
        // mkfifo fails on a name that is taken, so the real file must go first.
        QVERIFY(QFile::remove(path));
        QCOMPARE(::mkfifo(native.constData(), 0600), 0);
    } else {
        // The content stays good; the owner is the one thing that differs from the user running
        // the test.
        QCOMPARE(::chown(native.constData(), 65534, 65534), 0);
    }
    Expected<RecoveryNote> note = readRecoveryNote(folder, u"a"_qs);
    // A planted note is refused when it is read, so the copy is not reached in these rows.
    if (planted == u"note"_qs) {
        QVERIFY(!note);
        QCOMPARE(note.error().words(), reason);
        return;
    }
    // With a planted copy the note is untouched and must read well, which leaves the copy as the
    // cause of the refusal.
    QVERIFY(note);
    IndexStore store = storeOf(0);
    // In the pipe row this must also return at once: nobody writes to the pipe, so waiting for
    // data would hang the test.
    const Outcome read = readRecoveryCopy(folder, u"a"_qs, *note, store);
    QVERIFY(!read);
    QCOMPARE(read.words(), reason);
    QCOMPARE(store.itemCount(), 0);
}

// Entries planted alone under a copy's names (a pipe, a link to nothing) are named too, so
// that they are reported and moved aside rather than passed over.
void RecoveryCopyTest::plantedEntriesAreNamed() {
    QTemporaryDir dir;
    const QString folder = dir.path() + u"/"_qs;
    QCOMPARE(::mkfifo(encodeNativePath(recoveryNotePath(folder, u"pipe"_qs)).constData(), 0600), 0);
    // QFile::exists answers no for a link whose target is missing, so the listing has to look at
    // the entry itself.
    QVERIFY(QFile::link(folder + u"nowhere"_qs, recoveryCopyPath(folder, u"dangling"_qs)));
    QVERIFY(QDir().mkpath(recoveryCopyPath(folder, u"folder"_qs)));  // not a copy's entry
    QCOMPARE(recoveryNames(folder), QStringList({u"dangling"_qs, u"pipe"_qs}));
}

void RecoveryCopyTest::movedAsideNeverReplaces() {
    QTemporaryDir dir;
    const QString folder = dir.path() + u"/"_qs;
    // Moved aside once before, then the same name again.
    writeBytes(recoveryCopyPath(folder, u"a"_qs), "first");
    // On success the result is the new path of the copy, which the caller can show to the user.
    const Expected<QString> first = moveRecoveryCopyAside(folder, u"a"_qs);
    QVERIFY2(first, qPrintable(first.error().words()));
    QCOMPARE(*first, unusableFolder(folder) + u"a.oqx"_qs);
    writeBytes(recoveryCopyPath(folder, u"a"_qs), "second");
    writeBytes(recoveryNotePath(folder, u"a"_qs), "note");
    const Expected<QString> second = moveRecoveryCopyAside(folder, u"a"_qs);
    QVERIFY(second);
    // The name a.oqx is taken by the first copy, so the second gets a number in front.
    QCOMPARE(*second, unusableFolder(folder) + u"2-a.oqx"_qs);
    QVERIFY(recoveryNames(folder).isEmpty());
    QFile kept(*first);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("first"));
    // The number is chosen for each file by itself: the second copy became 2-a.oqx, but its note
    // found a.note free and kept the plain name. A copy and its note can therefore end up with
    // different names here.
    QCOMPARE(QDir(unusableFolder(folder)).entryList(QDir::Files),
             QStringList({u"2-a.oqx"_qs, u"a.note"_qs, u"a.oqx"_qs}));
}

void RecoveryCopyTest::failingSavesAreToldOnceEachWay() {
    QTemporaryDir dir;
    // A regular file where the folder should be: nothing can be made below it.
    const QString blocker = dir.path() + u"/state"_qs;
    writeBytes(blocker, "x");
    // Making the keeper with an unusable folder is no failure yet; the folder is first needed when
    // something is saved.
    RecoveryKeeper keeper(dir.path() + u"/state/quorvel/recovery/"_qs);
    // The keeper reports a change from what was last told, and it starts from "working", so there
    // is nothing to say.
    QVERIFY(!keeper.healthToTell());  // working, as the user assumes at first
    // Waits for the outcome as well, since the health asked for straight after keep() could still
    // be the old one.
    const auto save = [&] {
        keeper.keep(u"a"_qs, indexFileBytes(storeOf(2)), noteFor(u"/a.oqx"_qs, 2));
        keeper.waitUntilWritten();
    };
    save();
    std::optional<RecoveryHealth> told = keeper.healthToTell();
    QVERIFY(told);
    QVERIFY(told->failing);
    QVERIFY2(told->why.startsWith(u"the folder "_qs + dir.path() + u"/state/quorvel/recovery/"_qs),
             qPrintable(told->why));
    save();
    QVERIFY(!keeper.healthToTell());  // still failing: said once
    // Each failed save is counted, although the user was told once.
    QCOMPARE(keeper.failures(), 2);
    // With the blocker gone the next save can make the folder, so the keeper has to try again each
    // time and not give up after a failure.
    QVERIFY(QFile::remove(blocker));
    save();
    told = keeper.healthToTell();
    QVERIFY(told);
    // The recovery is told as well, once; the good save after it has nothing new to report.
    QVERIFY(!told->failing);
    save();
    QVERIFY(!keeper.healthToTell());
}

QTEST_GUILESS_MAIN(RecoveryCopyTest)
#include "tst_recoverycopy.moc"
