// SPDX-License-Identifier: GPL-3.0-or-later
// Saves killed with SIGKILL at moments spread over their run: `oqx sort -o` onto an
// existing 16000-item file, and the program's Write with its backup. After every kill the
// file is wholly the old or wholly the new content, with its mode (and, as root, its
// owner) unchanged, and the backup is whole.

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QThread>
#include <csignal>

#include "CommandFixture.h"

using namespace quorvel;
using namespace quorvel::testing;

namespace {

constexpr int Kills = 50;
constexpr int Items = 16000;
constexpr int LimitMs = 10000;  // each child, before it is counted as hung

struct Ownership {
    uint owner = 0, group = 0, mode = 0;
    bool operator==(const Ownership&) const = default;
};

Ownership ownershipAt(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) return {};
    return {uint(status.st_uid), uint(status.st_gid), uint(status.st_mode & 07777)};
}

// A group-shared file as root can make it; otherwise the saver's own with mode 0640.
Ownership sharedOwnership() {
    if (::geteuid() == 0) return {1000, 1001, 0660};
    return {uint(::geteuid()), uint(::getegid()), 0640};
}

void place(const QString& path, const QByteArray& bytes, const Ownership& wanted) {
    QFile::remove(path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();
    const QByteArray native = QFile::encodeName(path);
    QCOMPARE(::chown(native.constData(), wanted.owner, wanted.group), 0);
    QCOMPARE(::chmod(native.constData(), wanted.mode), 0);
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QByteArray itemsNamed(const QString& prefix, int count) {
    QByteArray bytes;
    for (int i = 1; i <= count; ++i) bytes += item(prefix.arg(i)) + "\r\n";
    return bytes;
}

// Runs the command to its end once and returns how long it took.
qint64 timedRun(const QString& program, const QStringList& args) {
    QElapsedTimer timer;
    timer.start();
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(LimitMs) || process.exitCode() != 0) {
        qWarning() << process.readAllStandardError();
        return -1;
    }
    return timer.elapsed();
}

// Starts the command and kills it after delayUs; false when it hung.
bool killAfter(const QString& program, const QStringList& args, qint64 delayUs) {
    QProcess process;
    process.start(program, args);
    if (!process.waitForStarted(LimitMs)) return false;
    QThread::usleep(ulong(delayUs));
    ::kill(pid_t(process.processId()), SIGKILL);
    return process.waitForFinished(LimitMs);
}

}  // namespace

class KillDrillTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sortOutputIsOldOrNewAfterAKill();
    void writeLeavesFileAndBackupWhole();
};

void KillDrillTest::sortOutputIsOldOrNewAfterAKill() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString oqx = QString::fromUtf8(OQX_EXECUTABLE);
    const QString input = dir.filePath(QStringLiteral("in.oqx"));
    const QString target = dir.filePath(QStringLiteral("Target.oqx"));
    place(input, itemsNamed(QStringLiteral("Recipe %1 new"), Items), sharedOwnership());
    const QByteArray old = itemsNamed(QStringLiteral("Old %1"), Items);
    const QStringList args{QStringLiteral("sort"), QStringLiteral("recipe"), input,
                           QStringLiteral("-o"), target};
    const Ownership owned = sharedOwnership();

    place(target, old, owned);
    const qint64 fullMs = timedRun(oqx, args);
    QVERIFY(fullMs >= 0);
    const QByteArray sorted = contents(target);
    QCOMPARE(sorted.size(), old.size());
    QVERIFY(sorted != old);

    int sawOld = 0, sawNew = 0;
    for (int k = 0; k < Kills; ++k) {
        place(target, old, owned);
        QVERIFY2(killAfter(oqx, args, fullMs * 1200 * k / Kills), "oqx sort did not end");
        const QByteArray now = contents(target);
        QVERIFY2(now == old || now == sorted,
                 qPrintable(QStringLiteral("kill %1: %2 bytes").arg(k).arg(now.size())));
        (now == old ? sawOld : sawNew)++;
        QCOMPARE(ownershipAt(target), owned);
    }
    qInfo("%d kills: old content %d times, new %d times (a full run %lld ms)", Kills, sawOld,
          sawNew, fullMs);

    // Complete copies a kill left beside the file go with the next save.
    QVERIFY(timedRun(oqx, args) >= 0);
    QStringList expected{QStringLiteral("Target.oqx"), QStringLiteral("in.oqx")};
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
}

void KillDrillTest::writeLeavesFileAndBackupWhole() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString driver = QString::fromUtf8(WRITE_DRIVER);
    const QString folder = dir.path() + QLatin1Char('/');
    const QString file = folder + QStringLiteral("Quorvel.oqx");
    const QString backup = folder + QStringLiteral("Quorvel.bak");
    const QStringList args{folder, QString::number(Items)};
    const QByteArray old = itemsNamed(QStringLiteral("Old %1"), Items);
    const QByteArray older = itemsNamed(QStringLiteral("Older %1"), 10);
    const QByteArray fresh = itemsNamed(QStringLiteral("New recipe %1"), Items);
    const Ownership owned = sharedOwnership();

    place(file, old, owned);
    place(backup, older, owned);
    const qint64 fullMs = timedRun(driver, args);
    QVERIFY(fullMs >= 0);
    QCOMPARE(contents(file), fresh);
    QCOMPARE(contents(backup), old);

    int sawOld = 0, sawNew = 0;
    for (int k = 0; k < Kills; ++k) {
        place(file, old, owned);
        place(backup, older, owned);
        QVERIFY2(killAfter(driver, args, fullMs * 1200 * k / Kills), "Write did not end");
        const QByteArray now = contents(file);
        const QByteArray kept = contents(backup);
        QVERIFY2(now == old || now == fresh,
                 qPrintable(QStringLiteral("kill %1: %2 bytes").arg(k).arg(now.size())));
        QVERIFY2(kept == older || kept == old,
                 qPrintable(QStringLiteral("kill %1: backup %2 bytes").arg(k).arg(kept.size())));
        if (now == fresh) QCOMPARE(kept, old);  // the backup is made before the file is replaced
        (now == old ? sawOld : sawNew)++;
        QCOMPARE(ownershipAt(file), owned);
    }
    qInfo("%d kills: old content %d times, new %d times (a full run %lld ms)", Kills, sawOld,
          sawNew, fullMs);
}

QTEST_GUILESS_MAIN(KillDrillTest)
#include "tst_killdrill.moc"
