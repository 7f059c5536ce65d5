// SPDX-License-Identifier: GPL-3.0-or-later
// The recovery copy on disk: where it lives, how it is named, its note, and the keeper
// that writes it beside the event loop.

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "CommandFixture.h"
#include "commands/RecoveryCopy.h"
#include "commands/RecoveryKeeper.h"
#include "files/NativePath.h"

using namespace quorvel;
using namespace quorvel::testing;

class RecoveryCopyTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void folderFollowsTheStateHome_data();
    void folderFollowsTheStateHome();
    void namesBelongToOnePath();
    void noteRoundTrip();
    void damagedNotesAreRefused_data();
    void damagedNotesAreRefused();
    void keeperWritesTheNewestSnapshot();
    void removalWaitsForTheSaveUnderWay();
    void copyNewerThanItsNoteIsTakenWhole();
    void damagedCopyIsRefused_data();
    void damagedCopyIsRefused();
    void unwritableFolderFailsWithoutHoldingTheCaller();
};

namespace {

IndexStore storeOf(int n) {
    IndexStore store;
    store.initialise(std::numeric_limits<int>::max());
    for (int i = 1; i <= n; ++i) store.append(item(QStringLiteral("Recipe %1").arg(i)));
    return store;
}

RecoveryNote noteFor(const QString& path, int items) {
    RecoveryNote note;
    note.originalPath = path;
    note.original = FileIdentity{true, 2049, 1234567, 77 * 3, 1700000000123456789, "ab12"};
    note.savedAt = QDateTime(QDate(2026, 12, 22), QTime(10, 30, 5, 250), Qt::UTC);
    note.itemCount = items;
    note.copyDigest = QByteArray(16, 'f');
    return note;
}

}  // namespace

void RecoveryCopyTest::folderFollowsTheStateHome_data() {
    QTest::addColumn<QByteArray>("stateHome");
    QTest::addColumn<QString>("expected");
    const QString home = QDir::homePath();
    QTest::newRow("set") << QByteArray("/var/tmp/st") << u"/var/tmp/st/quorvel/recovery/"_qs;
    QTest::newRow("trailing slash")
        << QByteArray("/var/tmp/st/") << u"/var/tmp/st/quorvel/recovery/"_qs;
    QTest::newRow("unset") << QByteArray() << home + u"/.local/state/quorvel/recovery/"_qs;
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
    qputenv("XDG_STATE_HOME", saved);
    QCOMPARE(folder, expected);
}

void RecoveryCopyTest::namesBelongToOnePath() {
    const QString a = recoveryNameFor(u"/home/cook/Desserts.oqx"_qs);
    QCOMPARE(recoveryNameFor(u"/home/cook/Desserts.oqx"_qs), a);
    QVERIFY2(a.startsWith(u"desserts-"_qs), qPrintable(a));
    // The same name in another folder, and another name in the same folder, get their own.
    QVERIFY(recoveryNameFor(u"/home/cook/old/Desserts.oqx"_qs) != a);
    QVERIFY(recoveryNameFor(u"/home/cook/Soups.oqx"_qs) != a);
    // Letters a file system may hold but a plain name should not stay out of it.
    const QString odd = recoveryNameFor(u"/tmp/../x/Ça va; rm -rf.oqx"_qs);
    QVERIFY2(QRegularExpression(u"^[a-z0-9_-]+$"_qs).match(odd).hasMatch(), qPrintable(odd));
    // A store without a file has one name for the whole run, and a name of its own.
    QCOMPARE(recoveryNameFor(QString()), recoveryNameFor(QString()));
    QVERIFY(recoveryNameFor(QString()).startsWith(u"untitled-"_qs));
}

void RecoveryCopyTest::noteRoundTrip() {
    // A name from an old disk that is not UTF-8 keeps its exact bytes.
    const QString path = decodeNativePath(
        "/home/cook/R\xe9"
        "ceipts=1.oqx");
    const RecoveryNote note = noteFor(path, 3);
    QString why;
    const std::optional<RecoveryNote> back = parseRecoveryNote(formatRecoveryNote(note), &why);
    QVERIFY2(back, qPrintable(why));
    QCOMPARE(encodeNativePath(back->originalPath), encodeNativePath(path));
    QVERIFY(back->original == note.original);
    QCOMPARE(back->savedAt, note.savedAt);
    QCOMPARE(back->itemCount, 3);
    QCOMPARE(back->copyDigest, note.copyDigest);
}

void RecoveryCopyTest::damagedNotesAreRefused_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("reason");
    const QByteArray good = formatRecoveryNote(noteFor(u"/x.oqx"_qs, 3));
    QTest::newRow("empty") << QByteArray() << u"its note is not a recovery note"_qs;
    QTest::newRow("foreign") << QByteArray("[Desktop Entry]\n")
                             << u"its note is not a recovery note"_qs;
    QTest::newRow("cut short") << good.left(good.indexOf("items=")) << u"its note is damaged"_qs;
    QByteArray badCount = good;
    badCount.replace("items=3", "items=99999");
    QTest::newRow("count beyond any store") << badCount << u"its note is damaged"_qs;
    QByteArray badDate = good;
    badDate.replace("saved=2026", "saved=x026");
    QTest::newRow("bad date") << badDate << u"its note is damaged"_qs;
    QTest::newRow("line without =") << good + "garbage\n" << u"its note is damaged"_qs;
}

void RecoveryCopyTest::damagedNotesAreRefused() {
    QFETCH(QByteArray, text);
    QFETCH(QString, reason);
    QString why;
    QVERIFY(!parseRecoveryNote(text, &why));
    QCOMPARE(why, reason);
}

void RecoveryCopyTest::keeperWritesTheNewestSnapshot() {
    QTemporaryDir dir;
    const QString folder = dir.path() + u"/state/quorvel/recovery/"_qs;  // made when needed
    {
        RecoveryKeeper keeper(folder);
        for (int n = 1; n <= 30; ++n)
            keeper.keep(u"a"_qs, indexFileBytes(storeOf(n)), noteFor(u"/a.oqx"_qs, n));
        keeper.waitUntilWritten();
        QCOMPARE(keeper.failures(), 0);
    }
    QFile copy(recoveryCopyPath(folder, u"a"_qs));
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), indexFileBytes(storeOf(30)));
    const std::vector<FoundRecovery> found = findRecoveryCopies(folder);
    QCOMPARE(found.size(), std::size_t(1));
    QVERIFY2(found[0].note, qPrintable(found[0].problem));
    QCOMPARE(found[0].note->itemCount, 30);
    RecoveryNote note = *found[0].note;
    IndexStore store = storeOf(0);
    QString why;
    QVERIFY2(readRecoveryCopy(folder, u"a"_qs, note, store, &why), qPrintable(why));
    QCOMPARE(store.itemCount(), 30);
    QCOMPARE(store.itemLine(30), item(u"Recipe 30"_qs));
    // Nothing else is left in the folder: no temporary files of the safe save.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

void RecoveryCopyTest::removalWaitsForTheSaveUnderWay() {
    QTemporaryDir dir;
    const QString folder = dir.path() + u"/"_qs;
    RecoveryKeeper keeper(folder);
    keeper.keep(u"a"_qs, indexFileBytes(storeOf(16000)), noteFor(u"/a.oqx"_qs, 16000));
    keeper.keep(u"b"_qs, indexFileBytes(storeOf(2)), noteFor(u"/b.oqx"_qs, 2));
    keeper.remove(u"a"_qs);
    keeper.waitUntilWritten();
    QVERIFY(!QFile::exists(recoveryCopyPath(folder, u"a"_qs)));
    QVERIFY(!QFile::exists(recoveryNotePath(folder, u"a"_qs)));
    QVERIFY(QFile::exists(recoveryCopyPath(folder, u"b"_qs)));
    QCOMPARE(keeper.failures(), 0);
}

void RecoveryCopyTest::copyNewerThanItsNoteIsTakenWhole() {
    // The program ended after saving the copy of 5 items, before its note of them: the note
    // still speaks of 4.
    QTemporaryDir dir;
    const QString folder = dir.path() + u"/"_qs;
    {
        RecoveryKeeper keeper(folder);
        keeper.keep(u"a"_qs, indexFileBytes(storeOf(4)), noteFor(u"/a.oqx"_qs, 4));
    }
    QFile copy(recoveryCopyPath(folder, u"a"_qs));
    QVERIFY(copy.open(QIODevice::WriteOnly | QIODevice::Truncate));
    copy.write(indexFileBytes(storeOf(5)));
    copy.close();
    RecoveryNote note = *findRecoveryCopies(folder)[0].note;
    IndexStore store = storeOf(0);
    QString why;
    QVERIFY2(readRecoveryCopy(folder, u"a"_qs, note, store, &why), qPrintable(why));
    QCOMPARE(store.itemCount(), 5);
    QCOMPARE(note.itemCount, 5);
}

void RecoveryCopyTest::damagedCopyIsRefused_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    const QByteArray good = indexFileBytes(storeOf(3));
    QTest::newRow("cut in a line") << good.left(good.size() - 10) << u"the copy is damaged"_qs;
    QTest::newRow("short line") << good + "short\r\n" << u"the copy is damaged"_qs;
    QTest::newRow("too large") << QByteArray(16000 * 77 + 1, 'x') << u"the copy is too large"_qs;
}

void RecoveryCopyTest::damagedCopyIsRefused() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString folder = dir.path() + u"/"_qs;
    QFile copy(recoveryCopyPath(folder, u"a"_qs));
    QVERIFY(copy.open(QIODevice::WriteOnly));
    copy.write(bytes);
    copy.close();
    RecoveryNote note = noteFor(u"/a.oqx"_qs, 3);
    IndexStore store = storeOf(0);
    QString why;
    QVERIFY(!readRecoveryCopy(folder, u"a"_qs, note, store, &why));
    QCOMPARE(why, reason);
    QCOMPARE(store.itemCount(), 0);
    QVERIFY(QFile::exists(copy.fileName()));  // kept for the user
}

void RecoveryCopyTest::unwritableFolderFailsWithoutHoldingTheCaller() {
    QTemporaryDir dir;
    // A regular file where the folder should be: nothing can be made below it.
    QFile blocker(dir.path() + u"/state"_qs);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    RecoveryKeeper keeper(dir.path() + u"/state/quorvel/recovery/"_qs);
    keeper.keep(u"a"_qs, indexFileBytes(storeOf(2)), noteFor(u"/a.oqx"_qs, 2));
    keeper.waitUntilWritten();
    QCOMPARE(keeper.failures(), 1);
}

QTEST_GUILESS_MAIN(RecoveryCopyTest)
#include "tst_recoverycopy.moc"
