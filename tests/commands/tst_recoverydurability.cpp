// SPDX-License-Identifier: GPL-3.0-or-later
// The recovery copy survives a power cut, not only a killed program: once the keeper is
// done, every file it wrote and the folder holding them were synced to the disk.

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <climits>
#include <mutex>

#include "CommandFixture.h"
#include "commands/Recovery.h"
#include "commands/RecoveryKeeper.h"
#include "files/DiskSync.h"

using namespace quorvel;
using namespace quorvel::testing;

namespace {

// What was synced, by the path its descriptor names (the keeper syncs from its own thread).
struct Synced {
    static inline std::mutex mutex;
    static inline QStringList paths;
    static int record(int fd) {
        char target[PATH_MAX];
        const ssize_t length = ::readlink(
            QByteArray("/proc/self/fd/" + QByteArray::number(fd)).constData(), target, PATH_MAX);
        {
            const std::lock_guard lock(mutex);
            paths << QString::fromLocal8Bit(target, int(std::max<ssize_t>(length, 0)));
        }
        return ::fsync(fd);
    }
};

}  // namespace

class RecoveryDurabilityTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyFileOfTheCopyAndItsFolderAreSynced() {
        QTemporaryDir dir;
        const QString folder = QDir(dir.path()).canonicalPath() + "/state/quorvel/recovery";
        Synced::paths.clear();
        const DiskSyncCall previous = replaceDiskSync(&Synced::record);
        QStringList written;
        {
            CommandFixture f;
            f.initialise();
            RecoveryKeeper keeper(folder + u'/');
            f.app.recovery = &keeper;
            f.fill({QStringLiteral("Private pie"), QStringLiteral("Quiet quiche")});
            f.app.session.modified = true;
            keepRecoveryCopy(f.app);
            keeper.waitUntilWritten();
            QDirIterator it(folder, QDir::Files | QDir::Hidden);
            while (it.hasNext()) {
                const QFileInfo file(it.next());
                if (file.size() > 0) written << file.filePath();  // a lock holds no bytes
            }
        }
        replaceDiskSync(previous);

        QVERIFY2(written.size() >= 2, qPrintable(written.join(u' ')));  // the copy and its note
        const std::lock_guard lock(Synced::mutex);
        for (const QString& file : std::as_const(written))
            QVERIFY2(Synced::paths.contains(file),
                     qPrintable(file + QStringLiteral(" was not synced; synced: ") +
                                Synced::paths.join(u' ')));
        QVERIFY2(Synced::paths.contains(folder), qPrintable(Synced::paths.join(u' ')));
    }
};

QTEST_GUILESS_MAIN(RecoveryDurabilityTest)
#include "tst_recoverydurability.moc"
