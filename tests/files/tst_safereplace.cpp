// SPDX-License-Identifier: GPL-3.0-or-later
// The safe replacement as a power cut or a failing disk would test it: the new file is on
// the disk before its name points at it and the folder's entry after, and a read that
// breaks off part way through a copy fails the copy instead of ending it.

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <climits>
#include <thread>

#include "TestDevices.h"
#include "files/Backup.h"
#include "files/DiskSync.h"
#include "files/FileOperations.h"
#include "files/IndexFileOnDisk.h"
#include "files/NativePath.h"
#include "files/OpenFolder.h"
#include "files/PrivateFiles.h"
#include "files/ReplaceFile.h"

using namespace quorvel;
using namespace quorvel::testing;

namespace {

QString contentAt(const QByteArray& path) {
    QFile file(decodeNativePath(path));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll())
                                          : QStringLiteral("<none>");
}

// Every sync, as what was synced and what the watched name held at that moment: a sync of
// the new file while the name still holds the old one shows the content went to the disk
// before the rename, a sync of the folder while the name holds the new one shows the
// rename went after it.
struct SyncLog {
    static inline QByteArray watched;  // the name replaced, its real path
    static inline QStringList calls;

    static int record(int fd) {
        struct stat status {};
        char target[PATH_MAX];
        const ssize_t length = ::readlink(
            QByteArray("/proc/self/fd/" + QByteArray::number(fd)).constData(), target, PATH_MAX);
        const QByteArray path(target, std::max<ssize_t>(length, 0));
        const QString name = QStringLiteral(", name holding ") + contentAt(watched);
        if (::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
            const QByteArray folder = watched.left(watched.lastIndexOf('/'));
            calls << (path == folder ? QStringLiteral("folder of the name")
                                     : QStringLiteral("folder ") + QString::fromLocal8Bit(path)) +
                         name;
        } else {
            const QString which = path == watched ? QStringLiteral("the name")
                                  : path.startsWith(QByteArray(watched + ".~"))
                                      ? QStringLiteral("a temporary")
                                      : QString::fromLocal8Bit(path);
            calls << which + QStringLiteral(" holding ") + contentAt(path) + name;
        }
        return ::fsync(fd);
    }
};

// Records every sync of the files layer while it lives.
struct RecordedSyncs {
    DiskSyncCall previous;
    explicit RecordedSyncs(const QString& watched) {
        SyncLog::watched = encodeNativePath(watched);
        SyncLog::calls.clear();
        previous = replaceDiskSync(&SyncLog::record);
    }
    ~RecordedSyncs() { replaceDiskSync(previous); }
};

void writeAt(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

FileWriter bytesWriter(const QByteArray& bytes) {
    return [bytes](QIODevice& file) {
        return file.write(bytes) == bytes.size()
                   ? Outcome()
                   : Outcome::failed(Failure::CannotWrite, file.errorString());
    };
}

QStringList entriesOf(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

// A file that opens as a regular file and fails its first read (EIO): the process's own
// memory, whose first page is never mapped.
const QString FailingRead = QStringLiteral("/proc/self/mem");

bool readOfFailingFileFails() {
    QFile file(FailingRead);
    char byte = 0;
    return file.open(QIODevice::ReadOnly) && file.read(&byte, 1) < 0;
}

enum class Way { Save, SaveThroughLink, Copy, CopyIntoOpenFolder };

}  // namespace

Q_DECLARE_METATYPE(Way)

class SafeReplaceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theContentIsSyncedBeforeTheRenameAndTheFolderAfter_data();
    void theContentIsSyncedBeforeTheRenameAndTheFolderAfter();
    void anUnsyncedReplacementIsSyncedWhenAsked();
    void aReadThatBreaksOffFailsTheReplacement();
    void aFileWhoseReadFailsIsNotTakenWhole_data();
    void aFileWhoseReadFailsIsNotTakenWhole();
    void aWriteProtectedFileIsNotReplaced();
    void theBackupNameTakesTheLastExtensionsPlace_data();
    void theBackupNameTakesTheLastExtensionsPlace();
    void aReplacementInAnOpenFolderStaysInIt_data();
    void aReplacementInAnOpenFolderStaysInIt();
    void theBackupOfALinkToAFifoIsRefusedAtOnce();
};

void SafeReplaceTest::theContentIsSyncedBeforeTheRenameAndTheFolderAfter_data() {
    QTest::addColumn<Way>("way");
    QTest::addColumn<bool>("existing");
    QTest::newRow("save over a file") << Way::Save << true;
    QTest::newRow("save to a new name") << Way::Save << false;
    QTest::newRow("save through a link, in the linked file's folder")
        << Way::SaveThroughLink << true;
    QTest::newRow("copy over a file") << Way::Copy << true;
    QTest::newRow("copy to a new name") << Way::Copy << false;
    QTest::newRow("copy into an open folder, over a file") << Way::CopyIntoOpenFolder << true;
    QTest::newRow("copy into an open folder, to a new name") << Way::CopyIntoOpenFolder << false;
}

void SafeReplaceTest::theContentIsSyncedBeforeTheRenameAndTheFolderAfter() {
    QFETCH(Way, way);
    QFETCH(bool, existing);
    QTemporaryDir dir;
    const QString root = QDir(dir.path()).canonicalPath();
    QDir(root).mkpath(QStringLiteral("real"));
    const QString name = root + QStringLiteral("/Quorvel.oqx");
    const QString replaced =
        way == Way::SaveThroughLink ? root + QStringLiteral("/real/Quorvel.oqx") : name;
    if (existing) writeAt(replaced, "OLD");
    if (way == Way::SaveThroughLink)
        QCOMPARE(
            ::symlink(encodeNativePath(replaced).constData(), encodeNativePath(name).constData()),
            0);
    writeAt(root + QStringLiteral("/source"), "NEW");
    QDir(root).mkpath(QStringLiteral("from"));
    writeAt(root + QStringLiteral("/from/Quorvel.oqx"), "NEW");
    const Expected<OpenFolder> from = OpenFolder::open(root + QStringLiteral("/from"));
    const Expected<OpenFolder> to = OpenFolder::openToPutIn(root);
    QVERIFY(from && to);

    Outcome done;
    {
        RecordedSyncs syncs(replaced);
        done = way == Way::Copy ? copyFile(root + QStringLiteral("/source"), name, true)
               : way == Way::CopyIntoOpenFolder
                   ? copyFile(*from, QStringLiteral("Quorvel.oqx"), *to, true)
                   : saveFileSafely(name, bytesWriter("NEW"));
    }

    QVERIFY2(done, qPrintable(done.words()));
    QCOMPARE(contentAt(encodeNativePath(replaced)), QStringLiteral("NEW"));
    const QString before = existing ? QStringLiteral("OLD") : QStringLiteral("<none>");
    QCOMPARE(SyncLog::calls, (QStringList{"a temporary holding NEW, name holding " + before,
                                          "folder of the name, name holding NEW"}));
}

// The recovery copy is put in place first and synced afterwards: nothing is synced before
// it is asked for, then the file and its folder.
void SafeReplaceTest::anUnsyncedReplacementIsSyncedWhenAsked() {
    QTemporaryDir dir;
    const QString name = QDir(dir.path()).canonicalPath() + QStringLiteral("/copy.oqx");
    writeAt(name, "OLD");
    RecordedSyncs syncs(name);
    Replacement quickly;
    quickly.sync = false;

    QVERIFY(replaceFile(name, bytesWriter("NEW"), quickly));
    QCOMPARE(SyncLog::calls, QStringList());
    QCOMPARE(contentAt(encodeNativePath(name)), QStringLiteral("NEW"));

    QVERIFY(syncFileAndFolder(name));
    QCOMPARE(SyncLog::calls, (QStringList{"the name holding NEW, name holding NEW",
                                          "folder of the name, name holding NEW"}));
}

// A disk that breaks off after a few pieces: what was read is not a whole file.
void SafeReplaceTest::aReadThatBreaksOffFailsTheReplacement() {
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("Quorvel.oqx"));
    writeAt(name, "OLD");
    PiecewiseDevice breaking(QByteArray(100000, 'x'), 7000, 70000);

    const Outcome copied = replaceFile(
        name, [&](QIODevice& file) { return copyContent(breaking, file); }, Replacement());

    QCOMPARE(copied.failure(), Failure::BrokeOff);
    QCOMPARE(breaking.served(), 70000);  // it got that far, and no further
    QCOMPARE(contentAt(encodeNativePath(name)), QStringLiteral("OLD"));
    QCOMPARE(entriesOf(dir.path()), QStringList{"Quorvel.oqx"});
}

void SafeReplaceTest::aFileWhoseReadFailsIsNotTakenWhole_data() {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("existing");
    QTest::newRow("copy to a new name") << "copy" << false;
    QTest::newRow("copy over a file") << "copy" << true;
    QTest::newRow("move across volumes to a new name") << "move" << false;
    QTest::newRow("backup copy over an older backup") << "backup" << true;
    QTest::newRow("read back as the user's own file (a recovery copy)") << "private" << false;
}

// The copy, the move across volumes, the backup and the reading back of a file that cannot
// be read (a bad sector): the outcome says so and the target keeps what it held, or stays
// absent.
void SafeReplaceTest::aFileWhoseReadFailsIsNotTakenWhole() {
    QFETCH(QString, operation);
    QFETCH(bool, existing);
    if (!readOfFailingFileFails()) QSKIP("no file here whose read fails");
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("target.oqx"));
    if (existing) writeAt(target, "OLD");
    QStringList expected;
    if (existing) expected << QStringLiteral("target.oqx");

    Outcome done;
    if (operation == QLatin1String("copy")) {
        done = copyFile(FailingRead, target, true);
    } else if (operation == QLatin1String("move")) {
        done = moveFile(FailingRead, target, false);  // /proc is a volume of its own
    } else if (operation == QLatin1String("private")) {
        done = readPrivateFile(FailingRead, 1 << 20).error();
    } else {
        const QString index = dir.filePath(QStringLiteral("index.oqx"));
        QVERIFY(QFile::link(FailingRead, index));  // a link is backed up by copying
        expected.prepend(QStringLiteral("index.oqx"));
        done = keepBackup(index, target);
    }

    QCOMPARE(done.failure(), Failure::BrokeOff);
    QCOMPARE(entriesOf(dir.path()), expected);
    if (existing) QCOMPARE(contentAt(encodeNativePath(target)), QStringLiteral("OLD"));
}

// A 0444 file of the user's own in a folder the user may write: the rename would replace it,
// so the save itself refuses it, also when the file became write-protected after the
// caller's first look (while a question was open). Root ignores the mode: the save runs in
// a child that gave up root.
void SafeReplaceTest::aWriteProtectedFileIsNotReplaced() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Quorvel.oqx"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("OLD FILE");
    }
    const QByteArray native = encodeNativePath(path);
    QCOMPARE(::chmod(encodeNativePath(dir.path()).constData(), 0777), 0);
    QCOMPARE(::chmod(native.constData(), 0444), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0 && (::chown(native.constData(), 65534, 65534) != 0 ||
                                 ::setresuid(65534, 65534, 65534) != 0))
            ::_exit(3);
        // Where the temporary folder lies below one the user may not enter, the file's
        // mode shows nothing.
        if (::access(encodeNativePath(dir.path()).constData(), W_OK | X_OK) != 0) ::_exit(3);
        const Outcome saved =
            saveFileSafely(path, [](QIODevice& file) { return writeBytes(file, "NEW FILE"); }, {});
        ::_exit(!saved && saved.failure() == Failure::Refused &&
                        saved.words() == QStringLiteral("The file is write-protected")
                    ? 0
                    : 1);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 3)
        QSKIP("cannot drop to an unprivileged user who can reach the temporary folder");
    QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0,
             "the write-protected file was not refused as such");
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("OLD FILE"));
}

void SafeReplaceTest::theBackupNameTakesTheLastExtensionsPlace_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("backup");
    QTest::newRow("an index") << QStringLiteral("Quorvel.oqx") << QStringLiteral("Quorvel.bak");
    QTest::newRow("two dots") << QStringLiteral("winter.2026.oqx")
                              << QStringLiteral("winter.2026.bak");
    QTest::newRow("no extension") << QStringLiteral("RECIPES") << QStringLiteral("RECIPES.bak");
    QTest::newRow("ending in a dot") << QStringLiteral("RECIPES.") << QStringLiteral("RECIPES.bak");
}

void SafeReplaceTest::theBackupNameTakesTheLastExtensionsPlace() {
    QFETCH(QString, name);
    QFETCH(QString, backup);
    QCOMPARE(backupNameFor(name), backup);
}

QTEST_MAIN(SafeReplaceTest)
void SafeReplaceTest::aReplacementInAnOpenFolderStaysInIt_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("taken");
    QTest::newRow("its own name") << "a.txt" << true;
    QTest::newRow("up and out") << "../a.txt" << false;
    QTest::newRow("into a subfolder") << "sub/a.txt" << false;
    QTest::newRow("the folder itself") << "." << false;
    QTest::newRow("the folder above") << ".." << false;
    QTest::newRow("no name") << "" << false;
}

// The folder was opened, then its path given to a link to another folder: the new file
// lands in the folder that was opened, under a name of its own there, or nowhere.
void SafeReplaceTest::aReplacementInAnOpenFolderStaysInIt() {
    QFETCH(QString, name);
    QFETCH(bool, taken);
    QTemporaryDir dir;
    const QString root = QDir(dir.path()).canonicalPath();
    QDir(root).mkpath(QStringLiteral("chosen/sub"));
    QDir(root).mkpath(QStringLiteral("other"));
    Expected<OpenFolder> chosen = OpenFolder::openToPutIn(root + QStringLiteral("/chosen"));
    QVERIFY(chosen);
    QVERIFY(QDir(root).rename(QStringLiteral("chosen"), QStringLiteral("chosen.old")));
    QCOMPARE(::symlink("other", encodeNativePath(root + QStringLiteral("/chosen")).constData()), 0);

    const Outcome done = replaceFile(*chosen, name, bytesWriter("NEW"), Replacement());

    QCOMPARE(bool(done), taken);
    if (!taken) QCOMPARE(done.failure(), Failure::Refused);
    QCOMPARE(entriesOf(root), (QStringList{"chosen", "chosen.old", "other"}));
    QCOMPARE(entriesOf(root + QStringLiteral("/other")), QStringList());
    QCOMPARE(entriesOf(root + QStringLiteral("/chosen.old/sub")), QStringList());
    QCOMPARE(entriesOf(root + QStringLiteral("/chosen.old")),
             taken ? (QStringList{"a.txt", "sub"}) : QStringList{"sub"});
    if (taken)
        QCOMPARE(contentAt(encodeNativePath(root + QStringLiteral("/chosen.old/a.txt"))),
                 QStringLiteral("NEW"));
}

// The index is reached through a link (so its backup is a copy), and the link now leads to
// a FIFO with no writer: the backup is refused at once, and nothing is made. (A wait for a
// writer is ended by the test after 5 s, so that the fault shows as a failure, not a hang.)
void SafeReplaceTest::theBackupOfALinkToAFifoIsRefusedAtOnce() {
    QTemporaryDir dir;
    const QByteArray fifo = encodeNativePath(dir.filePath(QStringLiteral("pipe")));
    QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
    const QString index = dir.filePath(QStringLiteral("index.oqx"));
    QVERIFY(QFile::link(decodeNativePath(fifo), index));
    std::atomic<bool> done{false};
    Outcome result;
    std::thread worker([&] {
        result = keepBackup(index, dir.filePath(QStringLiteral("index.bak")));
        done = true;
    });
    const bool promptly = QTest::qWaitFor([&] { return done.load(); }, 5000);
    if (!promptly) {  // a writer that leaves at once lets the waiting open go on
        const int writer = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) ::close(writer);
    }
    worker.join();
    QVERIFY2(promptly, "the backup waited for a writer to the FIFO");
    QCOMPARE(result.failure(), Failure::NotAFile);
    QCOMPARE(result.words(), QStringLiteral("Is not a regular file"));
    QCOMPARE(entriesOf(dir.path()), (QStringList{"index.oqx", "pipe"}));
}

#include "tst_safereplace.moc"
