// SPDX-License-Identifier: GPL-3.0-or-later
// A lock is taken only on the user's own regular file: a file of that name someone else
// put there (another user's, a pipe) is refused, so that no one can hold or fake the lock
// of the user's recovery copy.

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "files/FileLock.h"
#include "files/NativePath.h"

using namespace quorvel;

class FileLockTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aLockFileNotTheUsersOwnIsRefused_data() {
        QTest::addColumn<QString>("planted");
        QTest::newRow("another user's file") << "foreign";
        QTest::newRow("a pipe") << "pipe";
    }
    void aLockFileNotTheUsersOwnIsRefused() {
        QFETCH(QString, planted);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("copy.lock"));
        const QByteArray native = encodeNativePath(path);
        if (planted == QLatin1String("pipe")) {
            QCOMPARE(::mkfifo(native.constData(), 0600), 0);
        } else {
            if (::geteuid() != 0) QSKIP("making another user's file needs root");
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.close();
            QCOMPARE(::chown(native.constData(), 65534, 65534), 0);
        }

        const Expected<FileLock> lock = FileLock::take(path);

        QVERIFY2(!lock, "the lock was taken");
        QCOMPARE(lock.error().failure(), Failure::Refused);
        QCOMPARE(lock.error().words(), QStringLiteral("its lock is not the user's own file"));
    }
};

QTEST_GUILESS_MAIN(FileLockTest)
#include "tst_filelock.moc"
