// SPDX-License-Identifier: GPL-3.0-or-later
// Nothing overwritten or lost behind the user's back by the file utilities: a symbolic
// link planted at the target, a source that vanishes or changes during a move across
// volumes, a replaced file's owner and mode, a trash that cannot take a file, and names
// that are not UTF-8.

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <optional>
#include <thread>

#include "UtilityFixture.h"
#include "files/FileOperations.h"
#include "files/NativePath.h"
#include "files/OpenFolder.h"
#include "files/Trash.h"
#include "platform/dialogs/CopyFilesDialog.h"
#include "platform/dialogs/FilePicker.h"
#include "platform/dialogs/KillFilesDialog.h"
#include "platform/dialogs/RenameFileDialog.h"

using namespace quorvel;
using namespace quorvel::testing;

namespace {

QByteArray native(const QString& path) {
    return encodeNativePath(path);
}

struct Entry {
    bool exists = false;
    bool link = false;
    uint owner = 0, group = 0, mode = 0;
};

Entry entryAt(const QString& path) {
    struct stat status {};
    if (::lstat(native(path).constData(), &status) != 0) return {};
    return {true, S_ISLNK(status.st_mode), uint(status.st_uid), uint(status.st_gid),
            uint(status.st_mode & 07777)};
}

QByteArray bytesAt(const QByteArray& path) {
    QFile file(decodeNativePath(path));
    const int fd = ::open(path.constData(), O_RDONLY);
    if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return "<missing>";
    return file.readAll();
}

void writeAt(const QByteArray& path, const QByteArray& bytes, mode_t mode = 0644) {
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, mode);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
    ::close(fd);
    QCOMPARE(::chmod(path.constData(), mode), 0);
}

// Every entry of the folder by its exact bytes, dot files too.
QList<QByteArray> namesIn(const QString& folder) {
    QList<QByteArray> names;
    DIR* listing = ::opendir(native(folder).constData());
    if (!listing) return names;
    while (const dirent* entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..") names.append(name);
    }
    ::closedir(listing);
    std::sort(names.begin(), names.end());
    return names;
}

// Runs the copy dialog from the keyboard: the named file of from, copied or moved into
// the folder to, answering Yes to the question about an existing name.
QString copyThroughDialog(const QString& from, const QString& name, const QString& to, bool move) {
    CopyFilesDialog dialog(from);
    if (!showActive(dialog)) return QStringLiteral("<not shown>");
    chooseFiles(dialog.picker()->fileList(), {name});
    if (move) QTest::keyClick(&dialog, Qt::Key_M, Qt::AltModifier);
    if (!QTest::qWaitFor([&] { return dialog.moveChoice()->isChecked() == move; }))
        return QStringLiteral("<no move>");
    typeInto(dialog, 'T', to);
    Asked asked;
    answerNextBox(QMessageBox::Yes, &asked);
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
    if (!asked.text.startsWith(name + QStringLiteral(" already exists in ")))
        return QStringLiteral("<not asked>: ") + asked.text;
    return failureOf(dialog);
}

// Records the next message box and answers it with the button, if one comes while it
// lives; afterwards it answers none.
class AnyBox {
public:
    explicit AnyBox(QMessageBox::StandardButton answer, std::function<void()> before = {}) {
        whenShown([live = live_] { return *live ? QApplication::activeModalWidget() : nullptr; },
                  [this, answer, before, live = live_](QWidget* widget) {
                      if (!*live) return;
                      auto* box = qobject_cast<QMessageBox*>(widget);
                      if (!box) return;
                      asked_ = box->text();
                      if (before) before();
                      box->button(answer)->click();
                  });
    }
    ~AnyBox() { *live_ = false; }
    const QString& asked() const { return asked_; }

private:
    std::shared_ptr<bool> live_ = std::make_shared<bool>(true);
    QString asked_;
};

// The home trash of this run inside the tree, while it lives.
struct HomeIn {
    QByteArray oldHome = qgetenv("HOME"), oldData = qgetenv("XDG_DATA_HOME");
    explicit HomeIn(const QString& home) {
        QDir().mkpath(home + QStringLiteral("/data"));
        qputenv("HOME", QFile::encodeName(home));
        qputenv("XDG_DATA_HOME", QFile::encodeName(home + QStringLiteral("/data")));
    }
    ~HomeIn() {
        qputenv("HOME", oldHome);
        qputenv("XDG_DATA_HOME", oldData);
    }
};

}  // namespace

class FileSafetyTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aLinkAtTheTargetIsReplacedAsAName_data();
    void aLinkAtTheTargetIsReplacedAsAName();
    void aMoveRemovesOnlyTheFileItCopied_data();
    void aMoveRemovesOnlyTheFileItCopied();
    void copyOverAFileKeepsItsOwnerGroupAndMode();
    void copyRefusesWhereTheOwnerCannotBeKept();
    void aFolderThatMayBeWrittenButNotListedTakesACopy();
    void killLeavesWhatTheTrashCannotTakeWhole_data();
    void killLeavesWhatTheTrashCannotTakeWhole();
    void namesThatAreNotUtf8CanBeCopiedRenamedAndKilled();
    void aFolderThatIsNotThereShowsNoFilesAndIsNotActedOn_data();
    void aFolderThatIsNotThereShowsNoFilesAndIsNotActedOn();
    void aFolderSwappedForALinkAfterTheQuestionIsNotFollowed_data();
    void aFolderSwappedForALinkAfterTheQuestionIsNotFollowed();
    void aNameThatBecameAFifoIsRefusedAtOnce_data();
    void aNameThatBecameAFifoIsRefusedAtOnce();
};

void FileSafetyTest::aLinkAtTheTargetIsReplacedAsAName_data() {
    QTest::addColumn<bool>("move");
    QTest::addColumn<bool>("acrossVolumes");
    QTest::addColumn<bool>("dangling");
    for (const bool dangling : {false, true}) {
        const char* link = dangling ? "dangling link" : "link to a private file";
        QTest::addRow("copy onto a %s", link) << false << false << dangling;
        QTest::addRow("move on one volume onto a %s", link) << true << false << dangling;
        QTest::addRow("move across volumes onto a %s", link) << true << true << dangling;
    }
}

// Another user plants a.txt in the target folder as a link to a private file of the user
// (or to a name where no file is yet); Yes to "Replace it" replaces the entry.
void FileSafetyTest::aLinkAtTheTargetIsReplacedAsAName() {
    QFETCH(bool, move);
    QFETCH(bool, acrossVolumes);
    QFETCH(bool, dangling);
    Tree tree;
    QString target = tree.path("other");
    std::optional<SmallVolume> volume;
    if (acrossVolumes) {
        volume.emplace(tree.path("shared"), "1m");
        if (!volume->mounted) QSKIP("cannot mount a small file system here (needs root)");
        target = volume->path;
    }
    QDir().mkpath(tree.path("private"));
    const QByteArray secret = native(tree.path("private/secret"));
    if (!dangling) writeAt(secret, "SECRET", 0600);
    QFile::remove(target + "/a.txt");
    QCOMPARE(::symlink(secret.constData(), native(target + "/a.txt").constData()), 0);

    QCOMPARE(copyThroughDialog(tree.path("recipes"), "a.txt", target, move), QString());

    const Entry placed = entryAt(target + "/a.txt");
    QVERIFY(placed.exists);
    QVERIFY2(!placed.link, "the link was written through");
    QCOMPARE(bytesAt(native(target + "/a.txt")), "alpha");
    if (dangling) {
        QVERIFY2(!entryAt(tree.path("private/secret")).exists, "a file was made through the link");
    } else {
        QCOMPARE(bytesAt(secret), "SECRET");
        QCOMPARE(entryAt(tree.path("private/secret")).mode, 0600u);
    }
    QCOMPARE(tree.read("recipes/a.txt"), move ? QByteArray("<missing>") : QByteArray("alpha"));
    QCOMPARE(namesIn(target), QList<QByteArray>{"a.txt"});
}

void FileSafetyTest::aMoveRemovesOnlyTheFileItCopied_data() {
    QTest::addColumn<int>("meddling");
    QTest::addColumn<QString>("said");
    QTest::addColumn<QByteArray>("original");
    QTest::newRow("vanished") << 0
                              << "copied, but the original vanished during the copy; the copy "
                                 "is kept"
                              << QByteArray("<missing>");
    QTest::newRow("grew") << 1 << "copied, but the original changed during the copy; both are kept"
                          << QByteArray("alpha and more");
    QTest::newRow("another file under its name")
        << 2 << "copied, but the original changed during the copy; both are kept"
        << QByteArray("alpha");
    QTest::newRow("left alone") << 3 << QString() << QByteArray("<missing>");
}

// Across volumes the original goes only when it is still the file that was copied.
void FileSafetyTest::aMoveRemovesOnlyTheFileItCopied() {
    QFETCH(int, meddling);
    QFETCH(QString, said);
    QFETCH(QByteArray, original);
    Tree tree;
    SmallVolume volume(tree.path("elsewhere"), "1m");
    if (!volume.mounted) QSKIP("cannot mount a small file system here (needs root)");
    const QString source = tree.path("recipes/a.txt");
    const auto meddle = [&] {
        if (meddling == 0) QFile::remove(source);
        if (meddling == 1) {
            QFile file(source);
            QVERIFY(file.open(QIODevice::Append));
            file.write(" and more");
        }
        if (meddling == 2) {
            QFile::remove(source);
            tree.write("recipes/a.txt", "alpha");  // same content, another file
        }
    };

    const Outcome result = moveFile(source, volume.path + "/a.txt", false, meddle);

    QCOMPARE(result.words(), said);
    QCOMPARE(bool(result), said.isEmpty());
    QCOMPARE(bytesAt(native(volume.path + "/a.txt")), "alpha");
    QCOMPARE(tree.read("recipes/a.txt"), original);
    QCOMPARE(namesIn(volume.path), QList<QByteArray>{"a.txt"});
}

// A file another user owns, shared with a group, replaced by a copy of a private file:
// it keeps its owner, group and mode, as after Write.
void FileSafetyTest::copyOverAFileKeepsItsOwnerGroupAndMode() {
    if (::geteuid() != 0) QSKIP("Handing a file to another owner needs root");
    Tree tree;
    const QByteArray target = native(tree.path("other/a.txt"));
    QCOMPARE(::chown(target.constData(), 1000, 1001), 0);
    QCOMPARE(::chmod(target.constData(), 0664), 0);
    QCOMPARE(::chmod(native(tree.path("recipes/a.txt")).constData(), 0600), 0);

    QCOMPARE(copyThroughDialog(tree.path("recipes"), "a.txt", tree.path("other"), false),
             QString());

    const Entry placed = entryAt(tree.path("other/a.txt"));
    QCOMPARE(placed.owner, 1000u);
    QCOMPARE(placed.group, 1001u);
    QCOMPARE(placed.mode, 0664u);
    QCOMPARE(tree.read("other/a.txt"), "alpha");
    // A new name takes the source's mode and belongs to whoever copied it.
    QVERIFY(copyFile(tree.path("recipes/b.txt"), tree.path("other/b.txt"), false));
    QCOMPARE(entryAt(tree.path("other/b.txt")).mode, entryAt(tree.path("recipes/b.txt")).mode);
    QCOMPARE(entryAt(tree.path("other/b.txt")).owner, uint(::geteuid()));
}

// Someone who may write into the folder but cannot hand a file to its owner: nothing is
// replaced, and the reason says so.
void FileSafetyTest::copyRefusesWhereTheOwnerCannotBeKept() {
    if (::geteuid() != 0) QSKIP("needs a file of another owner (root makes one)");
    Tree tree;
    const QString folder = tree.path("other");
    QCOMPARE(::chmod(native(folder).constData(), 0777), 0);
    QCOMPARE(::chmod(native(tree.path("other/a.txt")).constData(), 0666), 0);
    QCOMPARE(::chmod(native(tree.path("recipes")).constData(), 0755), 0);
    QCOMPARE(::chmod(native(tree.dir.path()).constData(), 0755), 0);
    const int failed = asUnprivilegedUser([&] {
        const Outcome copied = copyFile(tree.path("recipes/a.txt"), folder + "/a.txt", true);
        return copied.failure() == Failure::Refused && copied.words().startsWith(QStringLiteral(
                                                           "It belongs to another user or group"))
                   ? 0
                   : 1;
    });
    if (failed < 0) QSKIP("cannot drop to an unprivileged user here");
    QCOMPARE(failed, 0);
    QCOMPARE(tree.read("other/a.txt"), "old");
    QCOMPARE(tree.entries("other"), QStringList{"a.txt"});
}

// A drop folder (write and search, no read) of someone else: the user cannot list it, but a
// file copied or moved into it goes in.
void FileSafetyTest::aFolderThatMayBeWrittenButNotListedTakesACopy() {
    if (::geteuid() != 0) QSKIP("needs a folder of another owner (root makes one)");
    Tree tree;
    const QString drop = tree.path("drop");
    QVERIFY(QDir().mkpath(drop));
    QCOMPARE(::chmod(native(drop).constData(), 0733), 0);
    QCOMPARE(::chmod(native(tree.path("recipes")).constData(), 0777), 0);
    QCOMPARE(::chmod(native(tree.dir.path()).constData(), 0755), 0);
    const int failed = asUnprivilegedUser([&] {
        Expected<OpenFolder> from = OpenFolder::open(tree.path("recipes"));
        Expected<OpenFolder> to = OpenFolder::openToPutIn(drop);
        if (!from || !to) return 1;
        if (!copyFile(*from, QStringLiteral("a.txt"), *to, false)) return 2;
        if (!moveFile(*from, QStringLiteral("b.txt"), *to, false)) return 3;
        return 0;
    });
    if (failed < 0) QSKIP("cannot drop to an unprivileged user here");
    QCOMPARE(failed, 0);
    QCOMPARE(tree.read("drop/a.txt"), "alpha");
    QCOMPARE(tree.read("drop/b.txt"), "beta");
    QCOMPARE(tree.entries("drop"), (QStringList{"a.txt", "b.txt"}));
    QCOMPARE(tree.entries("recipes"), (QStringList{"a.txt", "sub"}));
}

void FileSafetyTest::killLeavesWhatTheTrashCannotTakeWhole_data() {
    QTest::addColumn<bool>("fullVolume");
    QTest::addColumn<int>("forGood");
    QTest::addColumn<QString>("reason");
    const int yes = QMessageBox::Yes, no = QMessageBox::No;
    const QString taken = QStringLiteral("the trash %1 is not a folder");
    const QString full = QStringLiteral(
        "the trash could not note where the file came from: No space left on "
        "device");
    QTest::newRow("home trash taken by a file, kept") << false << no << taken;
    QTest::newRow("home trash taken by a file, deleted for good") << false << yes << taken;
    QTest::newRow("full volume, kept") << true << no << full;
}

// The trash takes a file whole or not at all; a file it refuses stays, unless the user
// then answers Yes to deleting it for good.
void FileSafetyTest::killLeavesWhatTheTrashCannotTakeWhole() {
    QFETCH(bool, fullVolume);
    QFETCH(int, forGood);
    QFETCH(QString, reason);
    Tree tree;
    HomeIn home(tree.path("home"));
    QString folder = tree.path("recipes");
    std::optional<SmallVolume> volume;
    if (fullVolume) {
        volume.emplace(tree.path("full"), "64k");
        if (!volume->mounted) QSKIP("cannot mount a small file system here (needs root)");
        folder = volume->path;
        writeAt(native(folder + "/a.txt"), "alpha");
        QFile filler(folder + "/filler");
        QVERIFY(filler.open(QIODevice::WriteOnly));
        while (filler.write(QByteArray(4096, 'f')) == 4096 && filler.flush()) {
        }
    } else {
        tree.write("home/data/Trash", "a file where the trash would be");
        reason = reason.arg(tree.path("home/data/Trash"));
    }
    const QDir started = QDir::current();
    QDir::setCurrent(tree.path("home"));  // where a lost trash folder would turn up
    KillFilesDialog dialog(folder);
    QVERIFY(showActive(dialog));
    chooseFiles(dialog.picker()->fileList(), {"a.txt"});
    Asked second;
    onNextModal([&](QWidget* first) {
        auto* box = qobject_cast<QMessageBox*>(first);
        QVERIFY(box);
        answerNextBox(forGood, &second);
        box->button(QMessageBox::Yes)->click();
    });
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
    QDir::setCurrent(started.path());

    QCOMPARE(second.byDefault, QMessageBox::No);
    QCOMPARE(second.text, "The trash cannot take this file:\n\na.txt: " + reason +
                              "\n\nDelete it for good instead? That cannot be undone.");
    if (forGood == QMessageBox::Yes) {
        QCOMPARE(failureOf(dialog), QString());
        QVERIFY(!entryAt(folder + "/a.txt").exists);
    } else {
        QCOMPARE(failureOf(dialog), "a.txt: " + reason + "; it stays where it is");
        QCOMPARE(bytesAt(native(folder + "/a.txt")), "alpha");
    }
    QVERIFY2(!QFileInfo::exists(tree.path("home/files")), "a trash folder turned up elsewhere");
    if (fullVolume)  // no info file that names nothing
        QCOMPARE(namesIn(folder + "/.Trash-" + QString::number(::getuid()) + "/info"),
                 QList<QByteArray>());
}

// A name from an old disk holds a byte that is not UTF-8: it is listed, shown escaped,
// and copied, renamed and killed by its exact bytes.
void FileSafetyTest::namesThatAreNotUtf8CanBeCopiedRenamedAndKilled() {
    Tree tree;
    HomeIn home(tree.path("home"));
    const QByteArray odd =
        "K\xdc"
        "CHE.txt";
    writeAt(native(tree.path("recipes/")) + odd, "kitchen");
    const QString shown = QStringLiteral("K\\xdcCHE.txt");

    {
        CopyFilesDialog dialog(tree.path("recipes"));
        QVERIFY(showActive(dialog));
        QListWidget* list = dialog.picker()->fileList();
        QStringList listed;
        for (int row = 0; row < list->count(); ++row) listed << list->item(row)->text();
        QCOMPARE(listed, (QStringList{"a.txt", "b.txt", shown}));
        chooseFiles(list, {shown});
        typeInto(dialog, 'T', tree.path("other"));
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
        QCOMPARE(failureOf(dialog), QString());
        QCOMPARE(bytesAt(native(tree.path("other/")) + odd), "kitchen");
    }
    {
        RenameFileDialog dialog(tree.path("other"));
        QVERIFY(showActive(dialog));
        QTest::keyClick(dialog.focusWidget(), Qt::Key_End);  // takes the odd name, after a.txt
        QCOMPARE(dialog.findChild<QLineEdit*>("renameFileName")->text(), shown);
        typeInto(dialog, 'N', "Kuche.txt");
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
        QCOMPARE(failureOf(dialog), QString());
        QCOMPARE(namesIn(tree.path("other")), (QList<QByteArray>{"Kuche.txt", "a.txt"}));
    }
    KillFilesDialog dialog(tree.path("recipes"));
    QVERIFY(showActive(dialog));
    chooseFiles(dialog.picker()->fileList(), {shown});
    Asked asked;
    answerNextBox(QMessageBox::Yes, &asked);
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
    QCOMPARE(asked.text, "Move this file to the trash?\n\n" + shown);
    QCOMPARE(failureOf(dialog), QString());
    QCOMPARE(namesIn(tree.path("recipes")), (QList<QByteArray>{"a.txt", "b.txt", "sub"}));
    QCOMPARE(bytesAt(native(tree.path("home/data/Trash/files/")) + odd), "kitchen");
    QVERIFY(bytesAt(native(tree.path("home/data/Trash/info/")) + odd + ".trashinfo")
                .contains("/recipes/K%DCCHE.txt\n"));
}

void FileSafetyTest::aFolderThatIsNotThereShowsNoFilesAndIsNotActedOn_data() {
    QTest::addColumn<QString>("dialog");
    QTest::newRow("Kill") << "kill";
    QTest::newRow("Copy") << "copy";
    QTest::newRow("Rename") << "rename";
}

// The Folder field names a folder that is not there, below the one shown before: no files
// are shown, the dialog says there is no such folder, and no file of the folder above is
// touched.
void FileSafetyTest::aFolderThatIsNotThereShowsNoFilesAndIsNotActedOn() {
    QFETCH(QString, dialog);
    Tree tree;
    HomeIn home(tree.path("home"));
    tree.write("keep/victim.txt", "keep me");
    const QString missing = tree.path("keep/nosuch");
    std::unique_ptr<UtilityDialog> shown;
    FilePicker* picker = nullptr;
    if (dialog == "kill") {
        auto* kill = new KillFilesDialog(tree.path("keep"));
        picker = kill->picker();
        shown.reset(kill);
    } else if (dialog == "copy") {
        auto* copy = new CopyFilesDialog(tree.path("keep"));
        copy->targetEdit()->setText(tree.path("other"));
        picker = copy->picker();
        shown.reset(copy);
    } else {
        auto* rename = new RenameFileDialog(tree.path("keep"));
        rename->findChild<QLineEdit*>("renameFileName")->setText("renamed.txt");
        picker = rename->picker();
        shown.reset(rename);
    }
    QVERIFY(showActive(*shown));
    QCOMPARE(picker->fileList()->count(), 1);
    typeInto(*shown, 'F', missing);
    QCOMPARE(picker->folderEdit()->text(), missing);
    QCOMPARE(picker->fileList()->count(), 0);
    chooseFiles(picker->fileList(), {"victim.txt"});  // were it listed
    const AnyBox box(QMessageBox::Yes);
    QTest::keyClick(shown->focusWidget(), Qt::Key_Return);

    QCOMPARE(box.asked(), QString());
    QCOMPARE(failureOf(*shown), "There is no folder " + missing + ".");
    QVERIFY(shown->isVisible());
    QCOMPARE(tree.entries("keep"), QStringList{"victim.txt"});
    QCOMPARE(tree.read("keep/victim.txt"), "keep me");
    QCOMPARE(tree.entries("other"), QStringList{"a.txt"});
}

void FileSafetyTest::aFolderSwappedForALinkAfterTheQuestionIsNotFollowed_data() {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("destination");
    QTest::addColumn<bool>("acrossVolumes");
    QTest::newRow("Kill, to the trash") << "kill" << false << false;
    QTest::newRow("Move, replacing") << "move" << false << false;
    QTest::newRow("Copy, replacing in a swapped To folder") << "copy" << true << false;
    QTest::newRow("Move, replacing in a swapped To folder") << "move" << true << false;
    QTest::newRow("Move across volumes, replacing in a swapped To folder")
        << "move" << true << true;
}

// Between the question and Yes, the folder shown (or the To folder typed) is renamed and a
// link to another folder with a file of the same name takes its name: the file acted on is
// the one shown, and it goes into the folder that was typed.
void FileSafetyTest::aFolderSwappedForALinkAfterTheQuestionIsNotFollowed() {
    QFETCH(QString, operation);
    QFETCH(bool, destination);
    QFETCH(bool, acrossVolumes);
    Tree tree;
    HomeIn home(tree.path("home"));
    QString to = tree.path("to");
    std::optional<SmallVolume> volume;
    if (acrossVolumes) {
        volume.emplace(tree.path("shared"), "1m");
        if (!volume->mounted) QSKIP("cannot mount a small file system here (needs root)");
        to = volume->path + "/to";
    }
    QVERIFY(QDir().mkpath(to));
    tree.write("keep/victim.txt", "shown");
    tree.write("elsewhere/victim.txt", "never shown");
    writeAt(native(to + "/victim.txt"), "to be replaced");
    const QString swapped = destination ? to : tree.path("keep");
    const auto swap = [&] {
        QVERIFY(QFile::rename(swapped, swapped + ".old"));
        QCOMPARE(::symlink(native(tree.path("elsewhere")).constData(), native(swapped).constData()),
                 0);
    };
    std::unique_ptr<UtilityDialog> shown;
    FilePicker* picker = nullptr;
    if (operation == "kill") {
        auto* kill = new KillFilesDialog(tree.path("keep"));
        picker = kill->picker();
        shown.reset(kill);
    } else {
        auto* copy = new CopyFilesDialog(tree.path("keep"));
        picker = copy->picker();
        shown.reset(copy);
    }
    QVERIFY(showActive(*shown));
    chooseFiles(picker->fileList(), {"victim.txt"});
    if (operation == "move") {
        QTest::keyClick(shown.get(), Qt::Key_M, Qt::AltModifier);
        QTRY_VERIFY(static_cast<CopyFilesDialog*>(shown.get())->moveChoice()->isChecked());
    }
    if (operation != "kill") typeInto(*shown, 'T', to);
    const AnyBox box(QMessageBox::Yes, swap);
    QTest::keyClick(shown->focusWidget(), Qt::Key_Return);

    QVERIFY2(!box.asked().isEmpty(), "no question was asked");
    QCOMPARE(failureOf(*shown), QString());
    QCOMPARE(tree.read("elsewhere/victim.txt"), "never shown");
    QCOMPARE(namesIn(tree.path("elsewhere")), QList<QByteArray>{"victim.txt"});
    const QString source = destination ? tree.path("keep") : tree.path("keep.old");
    QCOMPARE(bytesAt(native(source + "/victim.txt")),
             operation == "copy" ? QByteArray("shown") : QByteArray("<missing>"));
    if (operation == "kill") {
        QCOMPARE(tree.read("home/data/Trash/files/victim.txt"), "shown");
    } else {
        const QString landed = destination ? to + ".old" : to;
        QCOMPARE(bytesAt(native(landed + "/victim.txt")), "shown");
        QCOMPARE(namesIn(landed), QList<QByteArray>{"victim.txt"});
    }
}

void FileSafetyTest::aNameThatBecameAFifoIsRefusedAtOnce_data() {
    QTest::addColumn<bool>("move");
    QTest::newRow("copy") << false;
    QTest::newRow("move across volumes") << true;
}

// The list showed a file; by the time it is copied its name holds a FIFO with no writer.
// The copy is refused at once, with nothing left at the target. (A wait for a writer is
// ended by the test after 5 s, so that the fault shows as a failure, not a hang.)
void FileSafetyTest::aNameThatBecameAFifoIsRefusedAtOnce() {
    QFETCH(bool, move);
    Tree tree;
    QString target = tree.path("other");
    std::optional<SmallVolume> volume;
    if (move) {
        volume.emplace(tree.path("elsewhere"), "1m");
        if (!volume->mounted) QSKIP("cannot mount a small file system here (needs root)");
        target = volume->path;
    }
    const QByteArray fifo = native(tree.path("recipes/pipe"));
    QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
    std::atomic<bool> done{false};
    Outcome result;
    std::thread worker([&] {
        result = move ? moveFile(tree.path("recipes/pipe"), target + "/pipe", false)
                      : copyFile(tree.path("recipes/pipe"), target + "/pipe", false);
        done = true;
    });
    const bool promptly = QTest::qWaitFor([&] { return done.load(); }, 5000);
    if (!promptly) {  // a writer that leaves at once lets the waiting open go on
        const int writer = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) ::close(writer);
    }
    worker.join();
    QVERIFY2(promptly, "the copy waited for a writer to the FIFO");
    QVERIFY(!result);
    QCOMPARE(result.words(), QString::fromLocal8Bit(std::strerror(EINVAL)));
    QVERIFY(!entryAt(target + "/pipe").exists);
    QVERIFY(entryAt(tree.path("recipes/pipe")).exists);
}

QTEST_MAIN(FileSafetyTest)
#include "tst_platform_filesafety.moc"
