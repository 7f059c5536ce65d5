// SPDX-License-Identifier: GPL-3.0-or-later
// The user's own folder and files, and the lock that marks a thing in use: what another
// user or a link planted is refused, and a lock held by one program is seen by another.

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "files/FileLock.h"
#include "files/NativePath.h"
#include "files/PrivateFiles.h"

using namespace quorvel;

class PrivateFilesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void privateFolder_data();
    void privateFolder();
    void privateFileIsReadWhole();
    void aFileBeyondItsLimitReadsAsLonger_data();
    void aFileBeyondItsLimitReadsAsLonger();
    void lockIsSeenByAnotherProcess();
    void removedLockLeavesNothingBehind();
};

namespace {

unsigned modeOf(const QString& path) {
    struct stat st {};
    if (::lstat(encodeNativePath(path).constData(), &st) != 0) return 0;
    return unsigned(st.st_mode & 07777);
}

// Whether another process can take the lock on path now (flock(1), util-linux).
bool takenElsewhere(const QString& path) {
    QProcess flock;
    flock.start(QStringLiteral("flock"), {QStringLiteral("-n"), path, QStringLiteral("true")});
    if (!flock.waitForFinished(10000)) qFatal("flock did not end within 10 s");
    return flock.exitCode() == 0;
}

}  // namespace

void PrivateFilesTest::privateFolder_data() {
    QTest::addColumn<QString>("planted");
    QTest::addColumn<QString>("refusal");  // empty: used, and left 0700
    QTest::newRow("missing, with its parents") << QString() << QString();
    QTest::newRow("world-writable") << u"0777"_qs << QString();
    QTest::newRow("group-readable") << u"0750"_qs << QString();
    QTest::newRow("a link to a folder") << u"link"_qs << u"it is a link"_qs;
    QTest::newRow("a file") << u"file"_qs << u"it is not a folder"_qs;
    QTest::newRow("another user's") << u"owner"_qs << u"it belongs to another user"_qs;
}

void PrivateFilesTest::privateFolder() {
    QFETCH(QString, planted);
    QFETCH(QString, refusal);
    if (planted == u"owner"_qs && ::geteuid() != 0)
        QSKIP("making another user's folder needs root");
    QTemporaryDir dir;
    const QString folder = dir.path() + u"/state/quorvel/recovery"_qs;
    const QByteArray native = encodeNativePath(folder);
    if (!planted.isEmpty()) QVERIFY(QDir().mkpath(dir.path() + u"/state/quorvel"_qs));
    if (planted.startsWith(u'0')) {
        QCOMPARE(::mkdir(native.constData(), 0700), 0);
        QCOMPARE(::chmod(native.constData(), mode_t(planted.toUInt(nullptr, 8))), 0);
    } else if (planted == u"link"_qs) {
        QVERIFY(QDir().mkpath(dir.path() + u"/elsewhere"_qs));
        QCOMPARE(::chmod(encodeNativePath(dir.path() + u"/elsewhere"_qs).constData(), 0700), 0);
        QVERIFY(QFile::link(dir.path() + u"/elsewhere"_qs, folder));
    } else if (planted == u"file"_qs) {
        QFile file(folder);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (planted == u"owner"_qs) {
        QCOMPARE(::mkdir(native.constData(), 0700), 0);
        QCOMPARE(::chown(native.constData(), 65534, 65534), 0);
    }
    const Outcome made = makePrivateFolder(folder);
    if (refusal.isEmpty()) {
        QVERIFY2(made, qPrintable(made.words()));
        QCOMPARE(modeOf(folder), 0700u);
    } else {
        QVERIFY(!made);
        QCOMPARE(made.failure(), Failure::Refused);
        QCOMPARE(made.words(), refusal);
        if (planted == u"link"_qs) QCOMPARE(modeOf(dir.path() + u"/elsewhere"_qs), 0700u);
    }
}

void PrivateFilesTest::privateFileIsReadWhole() {
    QTemporaryDir dir;
    const QString path = dir.path() + u"/copy.oqx"_qs;
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QByteArray bytes(200 * 1024, 'x');  // several reads
    file.write(bytes);
    file.close();
    const Expected<QByteArray> whole = readPrivateFile(path, bytes.size());
    QVERIFY(whole);
    QCOMPARE(whole->size(), bytes.size());
    // One byte beyond the limit shows that it is too large, and no more is read.
    const Expected<QByteArray> beyond = readPrivateFile(path, bytes.size() - 10);
    QVERIFY(beyond);
    QCOMPARE(beyond->size(), bytes.size() - 9);
    const Expected<QByteArray> missing = readPrivateFile(path + u"x"_qs, 10);
    QVERIFY(!missing);
    QCOMPARE(missing.error().failure(), Failure::Missing);
}

// The caller tells a file too large by its reading one byte more than the limit, also where
// the limit falls at the end of a whole read.
void PrivateFilesTest::aFileBeyondItsLimitReadsAsLonger_data() {
    QTest::addColumn<qsizetype>("fileSize");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<qsizetype>("read");
    constexpr qsizetype Read = 64 * 1024;
    QTest::newRow("one byte beyond a limit of one whole read")
        << Read + 1 << qint64(Read) << Read + 1;
    QTest::newRow("a read beyond a limit of one whole read")
        << 2 * Read << qint64(Read) << Read + 1;
    QTest::newRow("exactly a limit of one whole read") << Read << qint64(Read) << Read;
    QTest::newRow("one byte beyond a limit of two whole reads")
        << 2 * Read + 1 << qint64(2 * Read) << 2 * Read + 1;
}

void PrivateFilesTest::aFileBeyondItsLimitReadsAsLonger() {
    QFETCH(qsizetype, fileSize);
    QFETCH(qint64, limit);
    QFETCH(qsizetype, read);
    QTemporaryDir dir;
    const QString path = dir.path() + u"/copy.note"_qs;
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(QByteArray(fileSize, 'x')), qint64(fileSize));
    file.close();
    const Expected<QByteArray> bytes = readPrivateFile(path, limit);
    QVERIFY(bytes);
    QCOMPARE(bytes->size(), read);
}

void PrivateFilesTest::lockIsSeenByAnotherProcess() {
    QTemporaryDir dir;
    const QString path = dir.path() + u"/a.lock"_qs;
    {
        Expected<FileLock> lock = FileLock::take(path);
        QVERIFY2(lock, qPrintable(lock.error().words()));
        QCOMPARE(modeOf(path), 0600u);
        QVERIFY(!takenElsewhere(path));
        const Expected<FileLock> again = FileLock::take(path);  // another open in this one
        QVERIFY(!again);
        QVERIFY(heldElsewhere(again.error()));
    }
    QVERIFY(takenElsewhere(path));  // let go when the holder ends
    QVERIFY(FileLock::take(path));
}

void PrivateFilesTest::removedLockLeavesNothingBehind() {
    QTemporaryDir dir;
    const QString path = dir.path() + u"/a.lock"_qs;
    Expected<FileLock> lock = FileLock::take(path);
    QVERIFY(lock);
    lock->removeAndRelease();
    QVERIFY(!QFile::exists(path));
    QVERIFY(!lock->held());
    // The next one to take it makes it afresh and holds it against others.
    Expected<FileLock> next = FileLock::take(path);
    QVERIFY(next);
    QVERIFY(!takenElsewhere(path));
}

QTEST_GUILESS_MAIN(PrivateFilesTest)
#include "tst_privatefiles.moc"
