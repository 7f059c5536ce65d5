// SPDX-License-Identifier: GPL-3.0-or-later
// Nothing is replaced unless asked, not even a name taken at the last moment; files on two
// volumes are never one file; and a move across volumes is a copy and a removal: the
// original goes only when the copy on the other volume holds the same bytes.

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <functional>

#include "SmallVolume.h"
#include "files/FileOperations.h"
#include "files/OpenFolder.h"
#include "files/ReplaceFile.h"

using namespace quorvel;
using namespace quorvel::testing;

namespace {

QByteArray contentAt(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// What happens to the copy on the other volume between its writing and the comparison:
// the copy's disk returning other bytes than were written is what the comparison is for.
enum class ToTheCopy { Nothing, OneByteChanged, CutShort };

}  // namespace

Q_DECLARE_METATYPE(ToTheCopy)

class FileOperationsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void nothingIsReplacedUnlessAsked_data();
    void nothingIsReplacedUnlessAsked();
    void filesOnTwoVolumesAreNeverTheSameFile();
    void aFolderListsItsVisibleFilesAlone();
    void aMoveKeepsTheOriginalUnlessTheCopyIsTheSame_data();
    void aMoveKeepsTheOriginalUnlessTheCopyIsTheSame();
};

void FileOperationsTest::nothingIsReplacedUnlessAsked_data() {
    QTest::addColumn<QString>("operation");
    QTest::newRow("rename onto an existing name") << "rename";
    QTest::newRow("move on one volume onto an existing name") << "move";
    QTest::newRow("safe replacement, the name taken while the new file is written")
        << "replacement";
}

// The last step of each is a rename that must not replace: what holds the name stays.
void FileOperationsTest::nothingIsReplacedUnlessAsked() {
    QFETCH(QString, operation);
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("new.oqx"));
    const QString target = dir.filePath(QStringLiteral("taken.oqx"));
    const auto put = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    };
    put(source, "NEW");
    QStringList names{QStringLiteral("new.oqx"), QStringLiteral("taken.oqx")};

    Outcome done;
    if (operation == QLatin1String("rename")) {
        put(target, "OLD");
        done = renameEntry(source, target, false);
    } else if (operation == QLatin1String("move")) {
        put(target, "OLD");
        done = moveFile(source, target, false);
    } else {
        QFile::remove(source);
        names.removeFirst();
        Replacement onlyNew;
        onlyNew.overwrite = false;
        done = replaceFile(
            target,
            [&](QIODevice& file) {
                put(target, "OLD");  // another program takes the name meanwhile
                return file.write("NEW") == 3 ? Outcome()
                                              : Outcome::failed(Failure::CannotWrite, QString());
            },
            onlyNew);
    }

    QVERIFY(!done);
    QCOMPARE(done.words(), QString::fromLocal8Bit(std::strerror(EEXIST)));
    QCOMPARE(contentAt(target), QByteArray("OLD"));
    if (names.size() == 2) QCOMPARE(contentAt(source), QByteArray("NEW"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), names);
}

// Two fresh volumes number their first files alike: x.oqx on one stick is not x.oqx on
// the other (else copying it across would be refused as a copy onto itself).
void FileOperationsTest::filesOnTwoVolumesAreNeverTheSameFile() {
    QTemporaryDir dir;
    SmallVolume one(dir.filePath(QStringLiteral("one"))), two(dir.filePath(QStringLiteral("two")));
    if (!one.mounted || !two.mounted) QSKIP("cannot mount a small file system here (needs root)");
    const QString first = one.path + QStringLiteral("/x.oqx");
    const QString second = two.path + QStringLiteral("/x.oqx");
    for (const QString& path : {first, second}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    struct stat a {
    }, b{};
    QCOMPARE(::stat(QFile::encodeName(first).constData(), &a), 0);
    QCOMPARE(::stat(QFile::encodeName(second).constData(), &b), 0);
    if (a.st_ino != b.st_ino) QSKIP("the two volumes numbered their files differently here");

    QVERIFY(!sameFile(first, second));
    QVERIFY(sameFile(first, one.path + QStringLiteral("/./x.oqx")));
}

void FileOperationsTest::aMoveKeepsTheOriginalUnlessTheCopyIsTheSame_data() {
    QTest::addColumn<ToTheCopy>("toTheCopy");
    QTest::addColumn<QString>("said");
    QTest::addColumn<QByteArray>("copy");
    QTest::addColumn<QByteArray>("original");
    const QByteArray bytes("Apple pie;Baking;Grandma's book;12");
    QByteArray changed = bytes;
    changed[3] = 'X';
    QTest::newRow("the same: the original goes")
        << ToTheCopy::Nothing << QString() << bytes << QByteArray("<missing>");
    QTest::newRow("one byte changed, same size: both kept")
        << ToTheCopy::OneByteChanged << "the copy differs from the original; both are kept"
        << changed << bytes;
    QTest::newRow("cut short: both kept")
        << ToTheCopy::CutShort << "the copy differs from the original; both are kept"
        << bytes.left(10) << bytes;
}

void FileOperationsTest::aMoveKeepsTheOriginalUnlessTheCopyIsTheSame() {
    QFETCH(ToTheCopy, toTheCopy);
    QFETCH(QString, said);
    QFETCH(QByteArray, copy);
    QFETCH(QByteArray, original);
    QTemporaryDir dir;
    SmallVolume stick(dir.filePath(QStringLiteral("stick")), "1m");
    if (!stick.mounted) QSKIP("cannot mount a small file system here (needs root)");
    const QString source = dir.filePath(QStringLiteral("recipes.oqx"));
    const QString target = stick.path + QStringLiteral("/recipes.oqx");
    {
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Apple pie;Baking;Grandma's book;12");
    }
    const auto spoilTheCopy = [&] {
        if (toTheCopy == ToTheCopy::Nothing) return;
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadWrite));
        if (toTheCopy == ToTheCopy::OneByteChanged) {
            file.seek(3);
            file.write("X");
        } else {
            file.resize(10);
        }
    };

    const Outcome moved = moveFile(source, target, false, spoilTheCopy);

    QCOMPARE(moved.words(), said);
    QCOMPARE(bool(moved), said.isEmpty());
    QCOMPARE(contentAt(target), copy);
    QCOMPARE(contentAt(source), original);
}

// The utility dialogs list what the folder shows a user: its files, not its folders nor its
// hidden entries (a lock, a save's temporary file), in the order of their visible names.
void FileOperationsTest::aFolderListsItsVisibleFilesAlone() {
    QTemporaryDir dir;
    for (const char* name : {"B1.oqx", "a2.oqx", ".hidden.oqx", ".~lock"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.oqx")));
    const Expected<OpenFolder> folder = OpenFolder::open(dir.path());
    QVERIFY2(folder, qPrintable(folder.error().words()));
    QCOMPARE(folder->files(), (QStringList{QStringLiteral("a2.oqx"), QStringLiteral("B1.oqx")}));
}

QTEST_MAIN(FileOperationsTest)
#include "tst_fileoperations.moc"
