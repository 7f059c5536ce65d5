// SPDX-License-Identifier: GPL-3.0-or-later
// An index file on disk: opened without waiting, read by the reading rules, saved safely
// (the old file whole on any failure, its owner and mode kept, only the saver's own
// leftovers removed).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "IndexFixtures.h"
#include "SmallVolume.h"
#include "TestDevices.h"
#include "core/IndexFile.h"
#include "core/ReadOutcome.h"
#include "files/IndexFileOnDisk.h"
#include "files/NativePath.h"

using namespace quorvel;
using namespace quorvel::testing;

namespace {

// Sets up real files, folders, pipes, devices and small volumes, runs readIndexFile or
// saveIndexFile on them, and compares the outcome, its words, and the bytes and names left behind.
// A store of n items is built by storeOf(n) and its expected bytes by fileOf(n), so a save is
// checked byte for byte. Every test makes its own temporary folder or volume, so none depends on
// another having run. Those that need a mount skip when it fails. The filter here also lists
// hidden entries and, through System, pipes, so a temporary file left by a save shows up.
constexpr QDir::Filters AllEntries =
    QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;
const QString DataDir = QStringLiteral(QUORVEL_TEST_DATA "/core/");

// A small volume in a folder of its own, so that a save can run out of room.
struct OwnSmallVolume {
    // The order of these two members matters: dir is built first because volume takes its path,
    // and is destroyed last, so the folder still exists while volume is torn down.
    QTemporaryDir dir;
    SmallVolume volume;
    explicit OwnSmallVolume(const QByteArray& size) : volume(dir.path(), size) {}
    // To be asked before the first write: when the mount failed there is no size limit to run
    // into, so the callers skip.
    bool mounted() const { return volume.mounted; }
    bool makeReadOnly() const { return volume.makeReadOnly(); }
    QString path() const { return dir.path(); }
};

}  // namespace

// Qt Test finds the tests as private slots, and runs a slot ending in _data first to fill the rows
// its namesake fetches.
class IndexFileOnDiskTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void hugeSparseFileIsReadOnlyAsFarAsNeeded();
    void readFailuresAreTyped_data();
    void readFailuresAreTyped();
    void foreignBytesInANameReachTheFile();
    void saveReplacesTheFile();
    void saveOnFullDiskKeepsTheOldFile_data();
    void saveOnFullDiskKeepsTheOldFile();
    void saveRefusesWhatIsNotAFile();
    void saveKeepsOwnerGroupAndMode_data();
    void saveKeepsOwnerGroupAndMode();
    void saveOnReadOnlyFileSystemSaysSo_data();
    void saveOnReadOnlyFileSystemSaysSo();
    void saveRemovesOnlyItsOwnLeftovers();
};
// Resizing gives a file of 5 GiB without writing its content. It reads as zero bytes with no line
// end anywhere, so only the limits on line length and item count can end the reading: 1000 items,
// the last one MaxLineBytes long.
void IndexFileOnDiskTest::hugeSparseFileIsReadOnlyAsFarAsNeeded() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("huge.oqx"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    if (!file.resize(qint64(5) * 1024 * 1024 * 1024)) QSKIP("No sparse files here");
    file.close();

    // Takes the number after "rchar: ", the kernel's count of bytes this process has asked read
    // calls for. With "rchar: 4292" at the start, at is 0 and the line end is at 11, so mid(7, 4)
    // gives 4292. Without the proc file or the label it gives -1, and the check at the end is left
    // out.
    const auto bytesReadSoFar = [] {
        QFile io(QStringLiteral("/proc/self/io"));
        if (!io.open(QIODevice::ReadOnly)) return qint64(-1);
        const QByteArray text = io.readAll();
        const qsizetype at = text.indexOf("rchar: ");
        return at < 0 ? qint64(-1) : text.mid(at + 7, text.indexOf('\n', at) - at - 7).toLongLong();
    };
    const qint64 before = bytesReadSoFar();
    IndexStore store = emptyStore();
    QVERIFY(readIndexFile(path, store));
    const qint64 after = bytesReadSoFar();
    QCOMPARE(store.itemCount(), 1000);
    QCOMPARE(store.lineLength(1000), MaxLineBytes);
    // The spare 4096 bytes are for the proc file itself: its first reading is counted only after
    // its text was made, and so falls into the difference.
    if (before >= 0 && after >= 0) QVERIFY(after - before <= 1000 * MaxLineBytes + 4096);
}

void IndexFileOnDiskTest::readFailuresAreTyped_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<QString>("text");
    QTest::newRow("missing") << "missing" << Failure::Missing
                             << "F cannot be opened: there is no such file";
    // The system reports a path that leads through a regular file with another error (ENOTDIR)
    // than a missing name (ENOENT); both must come out as Missing.
    QTest::newRow("below a file") << "below a file" << Failure::Missing
                                  << "F cannot be opened: there is no such file";
    const QString notAFile =
        QStringLiteral("F is not a file that can be read (a folder, pipe or device)");
    // Linux lets a folder be opened for reading and fails only at the read, so the kind of entry
    // has to be found out before reading.
    QTest::newRow("folder") << "folder" << Failure::NotAFile << notAFile;
    // A plain blocking open would wait here for a writer that never comes, and the test would
    // hang.
    QTest::newRow("pipe without a writer") << "fifo" << Failure::NotAFile << notAFile;
    // /dev/null ends at once when read, so without a check of its type it would pass for an empty
    // index.
    QTest::newRow("device") << "device" << Failure::NotAFile << notAFile;
    // A regular file whose first read fails.
    QTest::newRow("refused read") << "/proc/self/mem" << Failure::BrokeOff
                                  << "Reading F broke off: Input/output error";
    QTest::newRow("device failing after records")
        << "failing" << Failure::BrokeOff << "Reading F broke off: Input/output error";
}

void IndexFileOnDiskTest::readFailuresAreTyped() {
    QFETCH(QString, kind);
    QFETCH(Failure, failure);
    QFETCH(QString, text);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString path = dir.filePath(QStringLiteral("x.oqx"));
    // The real opener serves every row but "failing", which swaps in a device made in memory.
    IndexFileOpener open = openIndexFile;
    if (kind == QLatin1String("below a file"))
        path = DataDir + QStringLiteral("three_items.oqx/x.oqx");
    if (kind == QLatin1String("folder")) path = dir.path();
    if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    if (kind == QLatin1String("device")) path = QStringLiteral("/dev/null");
    // A kind that starts with a slash is itself the path to read.
    if (kind.startsWith(u'/')) path = kind;
    if (kind == QLatin1String("failing")) {
        open = [](const QString&) {
            // At 77 bytes an item, 77 * 7 + 3 is 542, three bytes into the eighth record, so whole
            // records come before the failure.
            return OpenedIndexFile{std::make_unique<PiecewiseDevice>(fileOf(20), 100, 77 * 7 + 3),
                                   Outcome()};
        };
    }
    // The store starts with three items, so the count of 0 below proves that a failed read leaves
    // neither the old items nor those read before the failure.
    IndexStore store = emptyStore();
    QVERIFY(readIndexFile(DataDir + QStringLiteral("three_items.oqx"), store));

    const ReadResult result = readIndexFile(path, store, open);

    QCOMPARE(result.failure(), failure);
    QCOMPARE(store.itemCount(), 0);
    QCOMPARE(describeReadFailure(result, QStringLiteral("F")), text);
}

void IndexFileOnDiskTest::foreignBytesInANameReachTheFile() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The byte DC followed by C is not valid UTF-8, so an ordinary conversion to QString would
    // lose it. The literal is split because the hex escape would otherwise take in the C of CHE as
    // a further digit.
    const QByteArray name = QFile::encodeName(dir.path()) +
                            "/K\xdc"
                            "CHE.OQX";
    // Created by the system call, which takes the bytes as they are, with no conversion of the
    // name in between.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    QVERIFY(fd >= 0);
    const QByteArray bytes = fileOf(4);
    QCOMPARE(::write(fd, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
    ::close(fd);

    const QString path = decodeNativePath(name);
    QCOMPARE(encodeNativePath(path), name);
    IndexStore store = emptyStore();
    const ReadResult result = readIndexFile(path, store);
    QVERIFY2(result, qPrintable(result.words()));
    QCOMPARE(store.itemCount(), 4);

    // The save replaces that very file; no other name appears beside it (the last check).
    store.replace(1, store.itemLine(2));
    QString error;
    QVERIFY2(recorded(saveIndexFile(path, store), error), qPrintable(error));
    IndexStore back = emptyStore();
    QVERIFY(readIndexFile(path, back));
    QCOMPARE(back.itemCount(), 4);
    QCOMPARE(back.lineView(1), store.lineView(2));
    QCOMPARE(::unlink(name.constData()), 0);  // QDir cannot name it
    QVERIFY(QDir(dir.path()).isEmpty());
}

// The second save is the shorter one, 154 bytes after 385, so writing over the old file in place
// without cutting it would leave a tail and fail the comparison.
void IndexFileOnDiskTest::saveReplacesTheFile() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Quorvel.oqx"));
    QString error;
    QVERIFY2(recorded(saveIndexFile(path, storeOf(5)), error), qPrintable(error));
    QCOMPARE(fileBytes(path), fileOf(5));
    QVERIFY2(recorded(saveIndexFile(path, storeOf(2)), error), qPrintable(error));
    QCOMPARE(fileBytes(path), fileOf(2));
    QCOMPARE(QDir(dir.path()).entryList(AllEntries), QStringList{QStringLiteral("Quorvel.oqx")});
}

void IndexFileOnDiskTest::saveOnFullDiskKeepsTheOldFile_data() {
    QTest::addColumn<int>("items");
    // The filler leaves one page: of the 16 pages in 64 KiB, the old file of 770 bytes takes one
    // and the filler 14.
    QTest::addColumn<int>("fillerBytes");

    QTest::newRow("large save on an empty volume") << 1000 << 0;  // 77,000 bytes
    // 7,700 bytes against 4 KiB left: small enough for one buffered write, so only a
    // final flush would meet the full disk.
    QTest::newRow("small save on a nearly full volume") << 100 << 14 * 4096;
}

void IndexFileOnDiskTest::saveOnFullDiskKeepsTheOldFile() {
    QFETCH(int, items);
    QFETCH(int, fillerBytes);
    OwnSmallVolume volume("64k");
    if (!volume.mounted()) QSKIP("Cannot mount a small tmpfs here (needs root)");
    const QString path = volume.path() + QStringLiteral("/Quorvel.oqx");
    QString error;
    QVERIFY2(recorded(saveIndexFile(path, storeOf(10)), error), qPrintable(error));
    const QByteArray before = fileBytes(path);
    QCOMPARE(before, fileOf(10));
    QStringList entries{QStringLiteral("Quorvel.oqx")};
    if (fillerBytes > 0) {
        QFile filler(volume.path() + QStringLiteral("/filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        QCOMPARE(filler.write(QByteArray(fillerBytes, 'f')), qint64(fillerBytes));
        // Flushed and checked before the save, so that the space is known to be taken by then.
        QVERIFY(filler.flush());
        entries.append(QStringLiteral("filler"));
    }

    QVERIFY(!recorded(saveIndexFile(path, storeOf(items)), error));
    QCOMPARE(error, QStringLiteral("No space left on the disk"));
    QCOMPARE(fileBytes(path), before);
    // Sorting by name is case-sensitive, so the capital Q comes before filler, as in entries. A
    // partly written temporary file would be an extra name here.
    QCOMPARE(QDir(volume.path()).entryList(AllEntries, QDir::Name), entries);
}

void IndexFileOnDiskTest::saveRefusesWhatIsNotAFile() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("Quorvel.oqx"));
    QVERIFY(QDir().mkdir(folder));
    const QString fifo = dir.filePath(QStringLiteral("pipe.oqx"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    // A rename would replace a pipe without complaint, and opening one for writing waits for a
    // reader, so the save has to look at the kind of entry first.
    for (const QString& path : {folder, fifo}) {
        QString error;
        QVERIFY(!recorded(saveIndexFile(path, storeOf(3)), error));
        QVERIFY2(!error.isEmpty(), qPrintable(path));
    }
    QVERIFY(QFileInfo(folder).isDir());
    QVERIFY(QDir(folder).isEmpty());
    QCOMPARE(QDir(dir.path()).entryList(AllEntries).size(), 2);
}

void IndexFileOnDiskTest::saveKeepsOwnerGroupAndMode_data() {
    QTest::addColumn<uint>("owner");
    QTest::addColumn<uint>("group");
    QTest::addColumn<uint>("mode");
    QTest::newRow("group-shared") << 1000u << 1001u << 0660u;
    QTest::newRow("private to its owner") << 1000u << 1000u << 0600u;
    QTest::newRow("set-group bit on a folder share") << 1002u << 1001u << 02664u;
    QTest::newRow("read-only for others, the saver's own") << 0u << 0u << 0644u;
}

void IndexFileOnDiskTest::saveKeepsOwnerGroupAndMode() {
    QFETCH(uint, owner);
    QFETCH(uint, group);
    QFETCH(uint, mode);
    // Only root can give a file away; a runner who already is the row's owner goes on.
    if (::geteuid() != 0 && owner != ::geteuid())
        QSKIP("Handing a file to another owner needs root");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Shared.oqx"));
    QVERIFY(saveIndexFile(path, storeOf(3)));
    const QByteArray native = QFile::encodeName(path);
    // The owner is set before the mode, because chown may clear the set-user and set-group bits.
    QCOMPARE(::chown(native.constData(), owner, group), 0);
    QCOMPARE(::chmod(native.constData(), mode), 0);

    QString error;
    QVERIFY2(recorded(saveIndexFile(path, storeOf(5)), error), qPrintable(error));

    struct stat status {};
    QCOMPARE(::stat(native.constData(), &status), 0);
    QCOMPARE(uint(status.st_uid), owner);
    QCOMPARE(uint(status.st_gid), group);
    // The mask drops the file type and keeps the set-user, set-group and sticky bits, which the
    // 02664 row needs.
    QCOMPARE(uint(status.st_mode & 07777), mode);
    QCOMPARE(fileBytes(path), fileOf(5));
}

void IndexFileOnDiskTest::saveOnReadOnlyFileSystemSaysSo_data() {
    QTest::addColumn<bool>("existing");
    QTest::newRow("replacing a file") << true;
    QTest::newRow("a new file") << false;
}

void IndexFileOnDiskTest::saveOnReadOnlyFileSystemSaysSo() {
    QFETCH(bool, existing);
    OwnSmallVolume volume("64k");
    if (!volume.mounted()) QSKIP("Cannot mount a small tmpfs here (needs root)");
    const QString path = volume.path() + QStringLiteral("/Quorvel.oqx");
    // Written while the volume still accepts writes; after makeReadOnly no old file could be put
    // there.
    if (existing) QVERIFY(saveIndexFile(path, storeOf(3)));
    QVERIFY(volume.makeReadOnly());

    QString error;
    QVERIFY(!recorded(saveIndexFile(path, storeOf(5)), error));

    QCOMPARE(error, QStringLiteral("Read-only file system"));
    if (existing) QCOMPARE(fileBytes(path), fileOf(3));
}

void IndexFileOnDiskTest::saveRemovesOnlyItsOwnLeftovers() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Quorvel.oqx"));
    QVERIFY(saveIndexFile(path, storeOf(3)));
    // A leftover is the index's full name, then ".~" and eight lowercase hex digits.
    const QStringList leftovers{QStringLiteral("Quorvel.oqx.~0a1b2c3d"),
                                QStringLiteral("Quorvel.oqx.~ffffffff")};
    // Near misses that must survive: another index's leftover, seven digits, a character too many,
    // capital digits, other endings, and a prefix before the name.
    const QStringList kept{QStringLiteral("Other.oqx.~0a1b2c3d"),
                           QStringLiteral("Quorvel.oqx.~0a1b2c3"),
                           QStringLiteral("Quorvel.oqx.~0a1b2c3dx"),
                           QStringLiteral("Quorvel.oqx.~0A1B2C3D"),
                           QStringLiteral("Quorvel.oqx.backup"),
                           QStringLiteral("Quorvel.oqx.aB3dE9"),
                           QStringLiteral("Quorvel.bak"),
                           QStringLiteral("xQuorvel.oqx.~0a1b2c3d")};
    for (const QString& name : leftovers + kept) QVERIFY(QFile::copy(path, dir.filePath(name)));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Quorvel.oqx.folder")));

    QVERIFY(saveIndexFile(path, storeOf(4)));

    QStringList expected =
        kept + QStringList{QStringLiteral("Quorvel.oqx"), QStringLiteral("Quorvel.oqx.folder")};
    // Sorted because the two names were appended after the kept ones, while the listing comes in
    // name order.
    expected.sort();
    QCOMPARE(QDir(dir.path()).entryList(AllEntries, QDir::Name), expected);
    QCOMPARE(fileBytes(path), fileOf(4));
}

QTEST_GUILESS_MAIN(IndexFileOnDiskTest)
#include "tst_indexfileondisk.moc"
