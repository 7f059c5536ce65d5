// SPDX-License-Identifier: GPL-3.0-or-later
// Who may read what the program puts on disk: a new index follows the umask, a copy
// keeps its source's mode, a replaced file keeps its own, and the recovery copy of the
// user's unsaved items, with its note and its folder, is the user's alone whatever the umask.

#include <sys/stat.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "CommandFixture.h"
#include "SmallVolume.h"
#include "commands/Recovery.h"
#include "commands/RecoveryKeeper.h"
#include "files/Backup.h"
#include "files/FileOperations.h"
#include "files/IndexFileOnDisk.h"
#include "files/NativePath.h"

using namespace quorvel;
using namespace quorvel::testing;

namespace {

enum class Made { Write, Copy, MoveAcrossVolumes, BackupCopy, RecoveryCopy };

unsigned modeOf(const QString& path) {
    struct stat status {};
    if (::lstat(encodeNativePath(path).constData(), &status) != 0) return 07777;
    return unsigned(status.st_mode & 07777);
}

void writeAt(const QString& path, const QByteArray& bytes, unsigned mode) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();
    QCOMPARE(::chmod(encodeNativePath(path).constData(), mode_t(mode)), 0);
}

// The umask in force while it lives.
struct UmaskFor {
    mode_t previous;
    explicit UmaskFor(unsigned mask) : previous(::umask(mode_t(mask))) {}
    ~UmaskFor() { ::umask(previous); }
};

// Every file below folder, subfolders included.
QStringList filesBelow(const QString& folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) files << it.next();
    return files;
}

}  // namespace

Q_DECLARE_METATYPE(Made)

class FileModesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void modeOnDisk_data();
    void modeOnDisk();
};

void FileModesTest::modeOnDisk_data() {
    QTest::addColumn<Made>("made");
    QTest::addColumn<unsigned>("umask");
    QTest::addColumn<int>("before");  // the source's mode, or the existing file's; -1: none
    QTest::addColumn<unsigned>("expected");
    QTest::newRow("Write to a new name, umask 022") << Made::Write << 022u << -1 << 0644u;
    QTest::newRow("Write to a new name, umask 027") << Made::Write << 027u << -1 << 0640u;
    QTest::newRow("Write to a new name, umask 077") << Made::Write << 077u << -1 << 0600u;
    QTest::newRow("Write over a 0604 file, umask 077") << Made::Write << 077u << 0604 << 0604u;
    QTest::newRow("copy of a 0600 file to a new name, umask 022")
        << Made::Copy << 022u << 0600 << 0600u;
    QTest::newRow("copy of a 0640 file to a new name, umask 002")
        << Made::Copy << 002u << 0640 << 0640u;
    QTest::newRow("copy of a 0750 file to a new name, umask 077")
        << Made::Copy << 077u << 0750 << 0750u;
    // A copy is the copier's own: a set-user or set-group bit kept would hand the
    // copier's rights to whoever runs it.
    QTest::newRow("copy of a 04755 file, umask 022") << Made::Copy << 022u << 04755 << 0755u;
    QTest::newRow("copy of a 06750 file, umask 022") << Made::Copy << 022u << 06750 << 0750u;
    QTest::newRow("move of a 0600 file across volumes, umask 022")
        << Made::MoveAcrossVolumes << 022u << 0600 << 0600u;
    QTest::newRow("backup copy of a 0600 file, umask 0") << Made::BackupCopy << 0u << 0600 << 0600u;
    QTest::newRow("recovery copy and note, umask 022") << Made::RecoveryCopy << 022u << -1 << 0600u;
    QTest::newRow("recovery copy and note, umask 0") << Made::RecoveryCopy << 0u << -1 << 0600u;
}

void FileModesTest::modeOnDisk() {
    QFETCH(Made, made);
    QFETCH(unsigned, umask);
    QFETCH(int, before);
    QFETCH(unsigned, expected);
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("source.oqx"));
    const QString target = dir.filePath(QStringLiteral("target.oqx"));
    if (before >= 0) writeAt(made == Made::Write ? target : source, "items\r\n", unsigned(before));
    UmaskFor mask(umask);

    QStringList made_;  // the files the row made
    Outcome done;
    switch (made) {
        case Made::Write: {
            IndexStore store;
            store.initialise(1000000);
            done = saveIndexFile(target, store);
            made_ << target;
            break;
        }
        case Made::Copy:
            done = copyFile(source, target, false);
            made_ << target;
            break;
        case Made::MoveAcrossVolumes: {
            SmallVolume volume(dir.filePath(QStringLiteral("stick")));
            if (!volume.mounted) QSKIP("cannot mount a small file system here (needs root)");
            const QString moved = volume.path + QStringLiteral("/target.oqx");
            done = moveFile(source, moved, false);
            QVERIFY2(done, qPrintable(done.words()));
            QCOMPARE(modeOf(moved), expected);
            return;
        }
        case Made::BackupCopy: {
            // The index is reached through a link, so its backup is a copy, not a link.
            const QString link = dir.filePath(QStringLiteral("link.oqx"));
            QVERIFY(QFile::link(source, link));
            done = keepBackup(link, target);
            made_ << target;
            break;
        }
        case Made::RecoveryCopy: {
            CommandFixture f;
            f.initialise();
            RecoveryKeeper keeper(dir.filePath(QStringLiteral("state/quorvel/recovery/")));
            f.app.recovery = &keeper;
            f.fill({QStringLiteral("Private pie")});
            f.app.session.modified = true;
            keepRecoveryCopy(f.app);
            keeper.waitUntilWritten();
            made_ = filesBelow(keeper.folder());
            QVERIFY2(made_.size() >= 2, qPrintable(made_.join(u' ')));  // the copy and its note
            QCOMPARE(modeOf(keeper.folder()), 0700u);  // the folder holding them too
            break;
        }
    }

    QVERIFY2(done, qPrintable(done.words()));
    for (const QString& file : std::as_const(made_))
        QVERIFY2(modeOf(file) == expected,
                 qPrintable(QStringLiteral("%1 has mode %2, not %3")
                                .arg(file, QString::number(modeOf(file), 8),
                                     QString::number(expected, 8))));
}

QTEST_MAIN(FileModesTest)
#include "tst_filemodes.moc"
