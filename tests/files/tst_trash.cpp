// SPDX-License-Identifier: GPL-3.0-or-later
// The trash takes a file only into a trash folder that is safe to use: the user's own, not
// writable by others, not a link (but for a home trash linked to the user's own folder),
// a shared .Trash only with the sticky bit. It makes what a fresh home lacks, never
// overwrites what the trash holds, leaves no note of a file it did not take, and takes
// names too long to be noted whole.

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

#include "SmallVolume.h"
#include "files/DiskSync.h"
#include "files/NativePath.h"
#include "files/Trash.h"

using namespace quorvel;
using namespace quorvel::testing;

namespace {

constexpr uint OtherUser = 1000;

QByteArray native(const QString& path) {
    return encodeNativePath(path);
}

struct Tree {
    QTemporaryDir dir;
    QString path(const QString& relative) const { return dir.path() + u'/' + relative; }
    void write(const QString& relative, const QByteArray& bytes) const {
        QDir().mkpath(QFileInfo(path(relative)).path());
        QFile file(path(relative));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray read(const QString& relative) const {
        QFile file(path(relative));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    QStringList entries(const QString& relative) const {
        return QDir(path(relative))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    void mkdir(const QString& relative, mode_t mode, uint owner = ::getuid()) const {
        QVERIFY(QDir().mkpath(path(relative)));
        QCOMPARE(::chmod(native(path(relative)).constData(), mode), 0);
        QCOMPARE(::chown(native(path(relative)).constData(), owner, ::getgid()), 0);
    }
    void link(const QString& relative, const QString& to) const {
        QCOMPARE(::symlink(native(to).constData(), native(path(relative)).constData()), 0);
    }
};

// HOME and XDG_DATA_HOME in the tree while it lives (no XDG_DATA_HOME for an empty data).
struct HomeIn {
    QByteArray oldHome = qgetenv("HOME"), oldData = qgetenv("XDG_DATA_HOME");
    HomeIn(const QString& home, const QString& data) {
        QDir().mkpath(home);
        qputenv("HOME", QFile::encodeName(home));
        if (data.isEmpty())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", QFile::encodeName(data));
    }
    ~HomeIn() {
        qputenv("HOME", oldHome);
        if (oldData.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", oldData);
    }
};

uint modeOf(const QString& path) {
    struct stat status {};
    return ::lstat(native(path).constData(), &status) == 0 ? uint(status.st_mode & 07777) : 0;
}

bool isRoot() {
    return ::geteuid() == 0;
}

}  // namespace

class TrashTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void anUnsafeHomeTrashIsRefused_data();
    void anUnsafeHomeTrashIsRefused();
    void aFreshHomeGetsItsTrashForTheUserAlone();
    void aHomeTrashLinkedToTheUsersOwnFolderIsUsed();
    void aVolumeTrashIsUsedOnlyWhenSafe_data();
    void aVolumeTrashIsUsedOnlyWhenSafe();
    void aFailedRenameLeavesNoNote();
    void aFileKeptInTheTrashWithoutANoteIsNotOverwritten();
    void aFilePutUnderTheChosenNameMeanwhileStays();
    void aNameTooLongToBeNotedIsCutInTheTrashAndKeptInTheNote_data();
    void aNameTooLongToBeNotedIsCutInTheTrashAndKeptInTheNote();
};

void TrashTest::anUnsafeHomeTrashIsRefused_data() {
    QTest::addColumn<QString>("setUp");
    QTest::addColumn<QString>("said");  // %1: the trash folder
    QTest::newRow("files/ others may write") << "files 0777"
                                             << "the trash %1/files may be written by others";
    QTest::newRow("info/ others may write") << "info 0777"
                                            << "the trash %1/info may be written by others";
    QTest::newRow("info/ its group may write") << "info 0770"
                                               << "the trash %1/info may be written by others";
    QTest::newRow("files/ another user's") << "files other"
                                           << "the trash %1/files is not yours";
    QTest::newRow("the trash another user's") << "trash other"
                                              << "the trash %1 is not yours";
    QTest::newRow("files/ a link") << "files link"
                                   << "the trash %1/files is a link, not a folder";
    QTest::newRow("a link to another user's folder") << "trash link other"
                                                     << "the trash %1 is not yours";
    QTest::newRow("a link to a folder others may write") << "trash link 0777"
                                                         << "the trash %1 may be written by others";
}

// The file stays where it is, the trash gets no note of it, and the reason names the folder.
void TrashTest::anUnsafeHomeTrashIsRefused() {
    QFETCH(QString, setUp);
    QFETCH(QString, said);
    if (setUp.contains("other") && !isRoot()) QSKIP("a folder of another user needs root");
    Tree tree;
    HomeIn home(tree.path("home"), tree.path("home/data"));
    const QString trash = tree.path("home/data/Trash");
    tree.write("recipes/a.txt", "alpha");
    tree.mkdir("home/data", 0700);
    if (setUp.startsWith("trash link")) {
        const QString target = tree.path("elsewhere");
        tree.mkdir("elsewhere", setUp.endsWith("0777") ? 0777 : 0700,
                   setUp.endsWith("other") ? OtherUser : ::getuid());
        tree.link("home/data/Trash", target);
        said = said.arg(trash);
    } else {
        tree.mkdir("home/data/Trash", 0700, setUp == "trash other" ? OtherUser : ::getuid());
        tree.mkdir("home/data/Trash/info", setUp == "info 0777"   ? 0777
                                           : setUp == "info 0770" ? 0770
                                                                  : 0700);
        if (setUp == "files link") {
            tree.mkdir("elsewhere", 0700);
            tree.link("home/data/Trash/files", tree.path("elsewhere"));
        } else {
            tree.mkdir("home/data/Trash/files", setUp == "files 0777" ? 0777 : 0700,
                       setUp == "files other" ? OtherUser : ::getuid());
        }
        said = said.arg(trash);
    }

    const Outcome trashed = trashFile(tree.path("recipes/a.txt"));

    QCOMPARE(trashed.words(), said);
    QVERIFY(!trashed);
    QCOMPARE(tree.read("recipes/a.txt"), "alpha");
    QCOMPARE(tree.entries("home/data/Trash/files"), QStringList());
    QCOMPARE(tree.entries("home/data/Trash/info"), QStringList());
}

// No ~/.local/share yet: the folders are made, each for the user alone, and the file goes
// into the trash there (not into a files/ of the current folder).
void TrashTest::aFreshHomeGetsItsTrashForTheUserAlone() {
    Tree tree;
    HomeIn home(tree.path("home"), QString());
    tree.write("recipes/a.txt", "alpha");
    const QString started = QDir::currentPath();
    QDir::setCurrent(tree.path("recipes"));
    const Outcome trashed = trashFile(tree.path("recipes/a.txt"));
    QDir::setCurrent(started);

    QCOMPARE(trashed.words(), QString());
    QCOMPARE(tree.read("home/.local/share/Trash/files/a.txt"), "alpha");
    QVERIFY(tree.read("home/.local/share/Trash/info/a.txt.trashinfo")
                .contains(QByteArray("\nPath=" + native(tree.path("recipes/a.txt")) + '\n')));
    for (const char* made : {".local", ".local/share", ".local/share/Trash",
                             ".local/share/Trash/files", ".local/share/Trash/info"})
        QCOMPARE(modeOf(tree.path("home/") + QLatin1String(made)) & 0077, 0u);
    QCOMPARE(tree.entries("recipes"), QStringList());
}

// A home trash kept elsewhere on the same volume through a link of the user's own.
void TrashTest::aHomeTrashLinkedToTheUsersOwnFolderIsUsed() {
    Tree tree;
    HomeIn home(tree.path("home"), tree.path("home/data"));
    tree.write("recipes/a.txt", "alpha");
    tree.mkdir("home/data", 0700);
    tree.mkdir("kept/Trash", 0700);
    tree.link("home/data/Trash", tree.path("kept/Trash"));

    const Outcome trashed = trashFile(tree.path("recipes/a.txt"));

    QCOMPARE(trashed.words(), QString());
    QCOMPARE(tree.read("kept/Trash/files/a.txt"), "alpha");
    QVERIFY(QFileInfo::exists(tree.path("kept/Trash/info/a.txt.trashinfo")));
    QVERIFY(QFileInfo(tree.path("home/data/Trash")).isSymLink());
}

void TrashTest::aVolumeTrashIsUsedOnlyWhenSafe_data() {
    QTest::addColumn<QString>("setUp");
    QTest::addColumn<QString>("into");  // the trash folder used, from the volume's top; empty: none
    QTest::addColumn<QString>("said");
    const QString uid = QString::number(::getuid());
    QTest::newRow("a shared .Trash with the sticky bit") << "sticky"
                                                         << ".Trash/" + uid << QString();
    QTest::newRow("a shared .Trash without it") << "not sticky"
                                                << ".Trash-" + uid << QString();
    QTest::newRow("a shared .Trash that is a link") << "link"
                                                    << ".Trash-" + uid << QString();
    QTest::newRow("the user's folder in it another's") << "sticky, other's folder"
                                                       << ".Trash-" + uid << QString();
    QTest::newRow("a .Trash-UID of another user")
        << "own other" << QString() << "the trash %1/.Trash-" + uid + " is not yours";
    QTest::newRow("a .Trash-UID others may write")
        << "own 0777" << QString() << "the trash %1/.Trash-" + uid + " may be written by others";
}

void TrashTest::aVolumeTrashIsUsedOnlyWhenSafe() {
    QFETCH(QString, setUp);
    QFETCH(QString, into);
    QFETCH(QString, said);
    if (!isRoot()) QSKIP("a volume of its own and a folder of another user need root");
    Tree tree;
    HomeIn home(tree.path("home"), tree.path("home/data"));
    SmallVolume stick(tree.path("stick"), "1m");
    if (!stick.mounted) QSKIP("cannot mount a small volume here");
    const QString uid = QString::number(::getuid());
    tree.write("stick/c.txt", "gamma");
    if (setUp.startsWith("sticky")) tree.mkdir("stick/.Trash", 01777);
    if (setUp == "sticky, other's folder") tree.mkdir("stick/.Trash/" + uid, 0700, OtherUser);
    if (setUp == "not sticky") tree.mkdir("stick/.Trash", 0777);
    if (setUp == "link") {
        tree.mkdir("stick/shared", 01777);
        tree.link("stick/.Trash", tree.path("stick/shared"));
    }
    if (setUp == "own other") tree.mkdir("stick/.Trash-" + uid, 0700, OtherUser);
    if (setUp == "own 0777") tree.mkdir("stick/.Trash-" + uid, 0777);

    const Outcome trashed = trashFile(tree.path("stick/c.txt"));

    QCOMPARE(trashed.words(), said.isEmpty() ? QString() : said.arg(stick.path));
    if (into.isEmpty()) {
        QCOMPARE(tree.read("stick/c.txt"), "gamma");
    } else {
        QCOMPARE(tree.read("stick/" + into + "/files/c.txt"), "gamma");
        QVERIFY(tree.read("stick/" + into + "/info/c.txt.trashinfo").contains("\nPath=c.txt\n"));
        QCOMPARE(modeOf(tree.path("stick/") + into) & 0077, 0u);
    }
    if (setUp == "not sticky" || setUp == "link")
        QCOMPARE(tree.entries("stick/shared").size() + tree.entries("stick/.Trash").size(), 0);
    if (setUp == "sticky, other's folder")
        QCOMPARE(tree.entries("stick/.Trash/" + uid), QStringList());
}

// The note is written first; when the file then cannot be moved in (here: its folder is
// the home's volume seen through a second mount, across which nothing is renamed), the note
// goes too.
void TrashTest::aFailedRenameLeavesNoNote() {
    if (!isRoot()) QSKIP("a second mount of a folder needs root");
    Tree tree;
    HomeIn home(tree.path("home"), tree.path("home/data"));
    tree.write("recipes/a.txt", "alpha");
    QDir().mkpath(tree.path("bound"));
    if (::mount(native(tree.path("recipes")).constData(), native(tree.path("bound")).constData(),
                nullptr, MS_BIND, nullptr) != 0)
        QSKIP("cannot mount a folder a second time here");
    const Outcome trashed = trashFile(tree.path("bound/a.txt"));
    ::umount(native(tree.path("bound")).constData());

    QCOMPARE(trashed.words(),
             "the trash could not take it: " + QString::fromLocal8Bit(std::strerror(EXDEV)));
    QCOMPARE(tree.read("recipes/a.txt"), "alpha");
    QCOMPARE(tree.entries("home/data/Trash/info"), QStringList());
    QCOMPARE(tree.entries("home/data/Trash/files"), QStringList());
}

// files/a.txt without a note (another program's, half done): the new a.txt takes a name of
// its own, and the one there stays as it is.
void TrashTest::aFileKeptInTheTrashWithoutANoteIsNotOverwritten() {
    Tree tree;
    HomeIn home(tree.path("home"), tree.path("home/data"));
    tree.write("recipes/a.txt", "alpha");
    tree.mkdir("home/data", 0700);
    tree.mkdir("home/data/Trash", 0700);
    tree.mkdir("home/data/Trash/files", 0700);
    tree.mkdir("home/data/Trash/info", 0700);
    tree.write("home/data/Trash/files/a.txt", "orphan");

    const Outcome trashed = trashFile(tree.path("recipes/a.txt"));

    QCOMPARE(trashed.words(), QString());
    QCOMPARE(tree.read("home/data/Trash/files/a.txt"), "orphan");
    QCOMPARE(tree.entries("home/data/Trash/files"), (QStringList{"a.txt", "a.txt.2"}));
    QCOMPARE(tree.read("home/data/Trash/files/a.txt.2"), "alpha");
    QCOMPARE(tree.entries("home/data/Trash/info"), QStringList{"a.txt.2.trashinfo"});
    QVERIFY(tree.read("home/data/Trash/info/a.txt.2.trashinfo")
                .contains(QByteArray("\nPath=" + native(tree.path("recipes/a.txt")) + '\n')));
}

namespace {

// Another program's file put in the trash under the name chosen for ours, while the trash
// syncs the note it claimed that name with (after the choice, before the move).
QString plantedAt;
int plantWhileSyncing(int fd) {
    if (!plantedAt.isEmpty()) {
        QFile planted(std::exchange(plantedAt, QString()));
        if (planted.open(QIODevice::NewOnly)) planted.write("theirs");
    }
    return ::fsync(fd);
}

}  // namespace

void TrashTest::aFilePutUnderTheChosenNameMeanwhileStays() {
    Tree tree;
    HomeIn home(tree.path("home"), tree.path("home/data"));
    tree.write("recipes/a.txt", "alpha");
    tree.mkdir("home/data", 0700);
    tree.mkdir("home/data/Trash", 0700);
    tree.mkdir("home/data/Trash/files", 0700);
    tree.mkdir("home/data/Trash/info", 0700);
    plantedAt = tree.path("home/data/Trash/files/a.txt");
    const DiskSyncCall previous = replaceDiskSync(&plantWhileSyncing);

    const Outcome trashed = trashFile(tree.path("recipes/a.txt"));

    replaceDiskSync(previous);
    QVERIFY2(plantedAt.isEmpty(), "the trash synced nothing between choosing the name and moving");
    QVERIFY(!trashed);
    QCOMPARE(tree.read("home/data/Trash/files/a.txt"), "theirs");
    QCOMPARE(tree.read("recipes/a.txt"), "alpha");
    QCOMPARE(tree.entries("home/data/Trash/info"), QStringList());  // its note taken back
}

void TrashTest::aNameTooLongToBeNotedIsCutInTheTrashAndKeptInTheNote_data() {
    QTest::addColumn<QString>("start");  // one-byte letters before 125 two-byte ones
    // 245 bytes fit beside ".trashinfo" (243 beside ".2.trashinfo"): the cut falls after
    // the first byte of a letter with one leading letter, inside the next with two.
    QTest::newRow("251 bytes, cut between letters") << "a";
    QTest::newRow("252 bytes, cut inside a letter") << "ab";
}

// A name too long to have NAME.trashinfo (a letter or two and 125 two-byte letters): the
// trashed name is cut to fit, never inside a letter, and the note keeps the whole name.
// Twice, so that the second gets a name of its own that fits as well.
void TrashTest::aNameTooLongToBeNotedIsCutInTheTrashAndKeptInTheNote() {
    QFETCH(QString, start);
    Tree tree;
    HomeIn home(tree.path("home"), tree.path("home/data"));
    const QString name = start + QString(125, QChar(0xE9));
    QCOMPARE(name.toUtf8().size(), 250 + start.size());
    QStringList trashedNames;
    for (const QByteArray content : {"first", "second"}) {
        tree.write("recipes/" + name, content);
        const Outcome trashed = trashFile(tree.path("recipes/" + name));
        QCOMPARE(trashed.words(), QString());
    }
    QCOMPARE(tree.entries("recipes"), QStringList());
    const QStringList inTrash = tree.entries("home/data/Trash/files");
    QCOMPARE(inTrash.size(), 2);
    for (const QString& trashed : inTrash) {
        const QByteArray bytes = native(trashed);
        QVERIFY2(bytes.size() + 10 <= 255, bytes.constData());
        QVERIFY2(QString::fromUtf8(bytes).toUtf8() == bytes && !holdsForeignBytes(trashed),
                 "cut inside a letter");
        const QByteArray note = tree.read("home/data/Trash/info/" + trashed + ".trashinfo");
        const QByteArray path = native(tree.path("recipes/" + name)).toPercentEncoding("/");
        QVERIFY2(note.contains(QByteArray("\nPath=" + path + '\n')), note.constData());
    }
    QCOMPARE(tree.read("home/data/Trash/files/" + inTrash.at(0)) +
                 tree.read("home/data/Trash/files/" + inTrash.at(1)),
             inTrash.at(0).endsWith(".2") ? "secondfirst" : "firstsecond");
}

QTEST_GUILESS_MAIN(TrashTest)
#include "tst_trash.moc"
