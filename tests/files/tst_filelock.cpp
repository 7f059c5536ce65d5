// SPDX-License-Identifier: GPL-3.0-or-later
// A lock is taken only on the user's own regular file: a file of that name someone else
// put there (another user's, a pipe) is refused, so that no one can hold or fake the lock
// of the user's recovery copy.

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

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

    // Takers that each remove the lock file as they let go: one that opened the file just
    // before its holder removed it must not go on to hold the removed file while a third
    // makes and holds a new one of the same name.
    void takersRemovingTheLockNeverHoldItTogether() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("copy.lock"));
        std::atomic<int> holding{0}, together{0}, taken{0};
        // Each yield may hand the core to another program for a whole slice: on a loaded
        // machine the turns stop at a budget of time, not after hours.
        const auto budget = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        const auto taker = [&] {
            for (int turn = 0; turn < 20000 && std::chrono::steady_clock::now() < budget; ++turn) {
                Expected<FileLock> lock = FileLock::take(path);
                if (!lock) continue;
                ++taken;
                if (holding.fetch_add(1) != 0) ++together;
                for (int spin = 0; spin < 20; ++spin) std::this_thread::yield();  // held a while
                if (holding.load() != 1) ++together;
                holding.fetch_sub(1);
                lock->removeAndRelease();
            }
        };
        std::vector<std::thread> takers;
        for (int n = 0; n < 8; ++n) takers.emplace_back(taker);
        for (std::thread& t : takers) t.join();

        QVERIFY2(taken > 0, "no taker ever took the lock");
        QVERIFY2(together == 0,
                 qPrintable(QString::number(together.load()) +
                            QStringLiteral(" times two takers held the lock at once")));
        QVERIFY2(!QFile::exists(path), "the last holder left its lock file");
    }
};

QTEST_GUILESS_MAIN(FileLockTest)
#include "tst_filelock.moc"
