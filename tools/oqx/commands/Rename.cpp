// SPDX-License-Identifier: GPL-3.0-or-later
// rename: every item whose Category or Source is OLD (letter case and trailing blanks
// aside) gets NEW, in one file to standard output or OUT, or in each file in place.
// Every file is read and checked before anything is written.

#include <sys/stat.h>
#include <unistd.h>

#include <QFileInfo>
#include <algorithm>
#include <memory>
#include <vector>

#include "core/CaseFold.h"
#include "core/IndexFile.h"
#include "core/Windows1252.h"
#include "files/Backup.h"
#include "files/FileIdentity.h"
#include "files/IndexFileOnDisk.h"
#include "files/NativePath.h"
#include "files/SaveGuards.h"
#include "oqx/Output.h"
#include "oqx/commands/Commands.h"
#include "oqx/commands/SaveOutput.h"
#include "oqx/csv/FoldedItems.h"
#include "oqx/shelf/Shelf.h"
#include "oqx/shelf/ShelfLoad.h"

namespace quorvel::oqx {

namespace {

QByteArrayView withoutTrailingBlanks(QByteArrayView text) {
    while (!text.isEmpty() && text.back() == ' ') text.chop(1);
    return text;
}

QString itemsText(int n) {
    return QString::number(n) % (n == 1 ? QStringLiteral(" item") : QStringLiteral(" items"));
}

struct RenamedFile {
    QString path;
    std::unique_ptr<LoadedIndex> index;  // the items after the rename
    int renamed = 0;
};

// Gives NEW to every item whose field is OLD; returns how many. Repeats the rename makes
// (an item now equal to another, letter case aside, that was not before) go to warnings.
int renameItems(const Arguments& args, RenamedFile& file, QString& warnings) {
    IndexStore& store = file.index->store;
    const IndexStore before = store;
    const FieldWindow window = fieldWindow(args.field);
    const QByteArray old = foldLower(withoutTrailingBlanks(args.oldText));
    QByteArray field(window.length, ' ');
    std::copy(args.newText.cbegin(), args.newText.cend(), field.begin());
    std::vector<bool> changed(std::size_t(store.itemCount()) + 1, false);
    for (int n = 1; n <= store.itemCount(); ++n) {
        const QByteArrayView text = withoutTrailingBlanks(windowText(store.lineView(n), window));
        if (foldLower(text) != old) continue;
        QByteArray line = store.itemLine(n);
        line.replace(window.offset, window.length, field);
        store.replace(n, line);
        changed[std::size_t(n)] = true;
        ++file.renamed;
    }
    if (file.renamed == 0) return 0;
    FoldedItems seen(store.itemCount());
    const QString name = visibleText(file.path);
    for (int n = 1; n <= store.itemCount(); ++n) {
        const int earlier = seen.findOrAdd(store.lineView(n), n);
        if (earlier == 0 || (!changed[std::size_t(n)] && !changed[std::size_t(earlier)])) continue;
        if (foldLower(before.lineView(n)) == foldLower(before.lineView(earlier))) continue;
        warnings += QStringLiteral("oqx: ") % name % u':' % QString::number(n) %
                    QStringLiteral(": warning: repeats line ") % QString::number(earlier) %
                    QStringLiteral(" after the rename\n");
    }
    return file.renamed;
}

// Done when the file can be replaced in place; else refused, and why. A file without any
// write permission bit is taken as meant to stay as it is, even where root could write it.
Outcome replaceableInPlace(const QString& path) {
    const auto refused = [](const char* why) {
        return Outcome::failed(Failure::Refused, QString::fromUtf8(why));
    };
    const QByteArray native = encodeNativePath(path);
    struct stat status {};
    if (::stat(native.constData(), &status) != 0) return refused("it is gone");
    if ((status.st_mode & 0222) == 0 || ::access(native.constData(), W_OK) != 0)
        return refused("the file is read-only");
    if (holdsForeignBytes(path)) return refused("a name that is not UTF-8 cannot be written");
    const QByteArray folder = encodeNativePath(QFileInfo(path).absolutePath());
    if (::access(folder.constData(), W_OK | X_OK) != 0)
        return refused("no new file can be made in its folder");
    if (onReadOnlyFileSystem(path)) return refused("read-only file system");
    return {};
}

// The backup beside the file, its name by Write's rule.
QString backupPathFor(const QString& path) {
    const qsizetype slash = path.lastIndexOf(u'/');
    return path.left(slash + 1) + backupNameFor(path.mid(slash + 1));
}

// Where a name that need not exist yet lies: its folder as the system resolves it (./x.bak,
// sub/../x.bak and x.bak are one place), and the name.
QString placeOf(const QString& path) {
    const QFileInfo info(path);
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return (folder.isEmpty() ? info.absolutePath() : folder) % u'/' % info.fileName();
}

int noneRenamed(const Arguments& args, QIODevice& err) {
    writeMessage(err, QStringLiteral("oqx: no item has the ") % fieldLabel(args.field).toLower() %
                          QStringLiteral(" \"") % visibleText(fromWindows1252(args.oldText)) %
                          QStringLiteral("\"; nothing written\n"));
    return ExitRejected;
}

// A file found in a walked folder (-r) that oqx must not write: reached through a
// symbolic link (to it or to a folder on the way), or another user's file in a folder that
// others may write, where a planted file would make oqx write where its owner did not mean.
// Nothing when it may be written.
QString plantedOrForeign(const QString& path, const QStringList& operands) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QString root;
    for (const QString& operand : operands) {
        const QString top = QFileInfo(operand).absoluteFilePath();
        if ((absolute == top || absolute.startsWith(top % u'/')) && top.size() > root.size())
            root = top;
    }
    if (root.isEmpty() || root == absolute) return {};  // named on the command line
    // The path as given ends as the absolute one does: the link is named the same way.
    const QString given = path.left(path.size() - (absolute.size() - root.size()));
    for (QString at = absolute; at.size() > root.size(); at = QFileInfo(at).absolutePath()) {
        struct stat status {};
        if (::lstat(encodeNativePath(at).constData(), &status) != 0)
            return QStringLiteral("it is gone");
        if (S_ISLNK(status.st_mode))
            return QStringLiteral("reached through the link ") %
                   visibleText(given % at.mid(root.size())) %
                   QStringLiteral(", which is not followed for writing");
    }
    struct stat file {};
    struct stat folder {};
    if (::stat(encodeNativePath(path).constData(), &file) != 0 ||
        ::stat(encodeNativePath(QFileInfo(absolute).absolutePath()).constData(), &folder) != 0)
        return QStringLiteral("it is gone");
    const bool sharedFolder = folder.st_uid != ::geteuid() || (folder.st_mode & 0022) != 0;
    if (file.st_uid != ::geteuid() && sharedFolder)
        return QStringLiteral("another user's file in a folder others may write");
    return {};
}

// A file to rewrite, as it was when it was checked.
struct PlannedFile {
    QString path;
    FileIdentity read;
    int renamed = 0;
};

// Every file is checked first, holding one at a time; then each is rewritten in turn,
// read again, and kept only while it is still what was checked. Stops at the first
// failure (a full disk), naming what was done; a file changed meanwhile is left as it is
// and named.
int renameInPlace(const Arguments& args, const Shelf& shelf, QIODevice& out, QIODevice& err) {
    std::vector<PlannedFile> planned;
    std::unique_ptr<LoadedIndex> reuse;
    QString warnings;
    int refused = 0;
    int renamed = 0;
    for (const ShelfFile& shelfFile : shelf.files) {
        const FileIdentity read = FileIdentity::of(shelfFile.path);
        ShelfLoad load = loadShelfFile(shelfFile.path, std::move(reuse));
        const Outcome problem = load.problem ? partlyRead(*load.index) : load.problem;
        if (!problem) {
            writeMessage(err, shelfProblem(shelfFile.path, problem, QStringLiteral("not renamed")));
            ++refused;
            reuse = std::move(load.index);
            continue;
        }
        RenamedFile file{shelfFile.path, std::move(load.index), 0};
        renamed += renameItems(args, file, warnings);
        if (file.renamed > 0) planned.push_back({shelfFile.path, read, file.renamed});
        reuse = std::move(file.index);
    }
    if (refused > 0) {
        writeMessage(err, QStringLiteral("oqx: nothing written\n"));
        return ExitRejected;
    }
    if (renamed == 0) return noneRenamed(args, err);
    writeMessage(err, warnings);

    QString problems;
    QString skipped;
    std::vector<ShelfFile> backups;
    std::vector<PlannedFile> written;
    for (const PlannedFile& file : planned) {
        if (args.recursive) {
            if (const QString why = plantedOrForeign(file.path, args.files); !why.isEmpty()) {
                skipped += fileMessage(file.path, why % QStringLiteral("; skipped"));
                continue;
            }
        }
        QString why = replaceableInPlace(file.path).words();
        ShelfFile backup{backupPathFor(file.path)};
        const std::optional<FileKey> backupKey = fileKeyOf(backup.path);
        const bool backupExists = backupKey.has_value();
        if (backupKey) {
            backup.device = backupKey->device;
            backup.inode = backupKey->inode;
        }
        const auto sameAs = [&](const ShelfFile& other) {
            return backupExists ? other.device == backup.device && other.inode == backup.inode
                                : placeOf(other.path) == placeOf(backup.path);
        };
        const QFileInfo backupInfo(backup.path);
        if (why.isEmpty() && backupInfo.exists() && !backupInfo.isSymLink() && !backupInfo.isFile())
            why = QStringLiteral("its backup ") % visibleText(backup.path) %
                  QStringLiteral(" is a folder or no file");
        if (why.isEmpty() && (std::any_of(shelf.files.begin(), shelf.files.end(), sameAs) ||
                              std::any_of(backups.begin(), backups.end(), sameAs)))
            why = QStringLiteral("its backup ") % visibleText(backup.path) %
                  QStringLiteral(" would be one of the files, or the backup of another");
        backups.push_back(backup);
        if (!why.isEmpty()) problems += fileMessage(file.path, why);
        written.push_back(file);
    }
    writeMessage(err, skipped);
    if (!problems.isEmpty()) {
        writeMessage(err, problems % QStringLiteral("oqx: nothing written\n"));
        return ExitFailure;
    }

    QStringList done;
    int leftAsTheyAre = 0;
    for (const PlannedFile& file : written) {
        const QString name = visibleText(file.path);
        const QString backup = backupPathFor(file.path);
        const FileIdentity now = FileIdentity::of(file.path);
        ShelfLoad load = loadShelfFile(file.path, std::move(reuse));
        if (changedSince(file.read, now) || !load.problem) {
            writeMessage(err, fileMessage(file.path, changedSinceRead()));
            ++leftAsTheyAre;
            reuse = std::move(load.index);
            continue;
        }
        RenamedFile renaming{file.path, std::move(load.index), 0};
        QString repeated;  // told when the file was checked
        renameItems(args, renaming, repeated);
        const std::optional<int> failed =
            saveOutput(file.path, renaming.index->store, err, &file.read, backup);
        reuse = std::move(renaming.index);
        if (failed == ExitRejected) {
            ++leftAsTheyAre;
            continue;
        }
        if (failed) {
            writeMessage(err, done.isEmpty() ? QStringLiteral("oqx: nothing written\n")
                                             : QStringLiteral("oqx: written before this: ") %
                                                   done.join(QStringLiteral(", ")) % u'\n');
            return *failed;
        }
        done.append(name);
        writeMessage(out, name % QStringLiteral(": renamed ") % itemsText(renaming.renamed) %
                              QStringLiteral(", the old file kept as ") % visibleText(backup) %
                              u'\n');
    }
    return leftAsTheyAre > 0 || !skipped.isEmpty() ? ExitRejected : ExitDone;
}

}  // namespace

int runRename(const Arguments& args, QIODevice& out, QIODevice& err) {
    const Shelf shelf = gatherShelf(args.files, args.recursive, err);
    if (shelf.skipped > 0) {
        writeMessage(err, QStringLiteral("oqx: not every file could be read; nothing written\n"));
        return ExitFailure;
    }
    if (!args.outputPath.isEmpty()) {
        const ShelfFile& only = shelf.files.front();
        if (fileKeyOf(args.outputPath) == FileKey{only.device, only.inode}) {
            writeMessage(err, fileMessage(args.outputPath,
                                          QStringLiteral("the file renamed in; give --in-place to "
                                                         "rewrite it (with a backup); nothing "
                                                         "written")));
            return ExitFailure;
        }
    }

    if (args.inPlace) return renameInPlace(args, shelf, out, err);

    std::vector<RenamedFile> files;
    QString warnings;
    int refused = 0;
    int renamed = 0;
    for (const ShelfFile& shelfFile : shelf.files) {
        ShelfLoad load = loadShelfFile(shelfFile.path);
        const Outcome problem = load.problem ? partlyRead(*load.index) : load.problem;
        if (!problem) {
            writeMessage(err, shelfProblem(shelfFile.path, problem, QStringLiteral("not renamed")));
            ++refused;
            continue;
        }
        RenamedFile file{shelfFile.path, std::move(load.index), 0};
        renamed += renameItems(args, file, warnings);
        files.push_back(std::move(file));
    }
    if (refused > 0) {
        writeMessage(err, QStringLiteral("oqx: nothing written\n"));
        return ExitRejected;
    }
    if (renamed == 0) return noneRenamed(args, err);
    writeMessage(err, warnings);

    const IndexStore& store = files.front().index->store;
    if (args.outputPath.isEmpty()) {
        const Outcome written = writeIndex(out, store);
        if (written) {
            writeMessage(err, QStringLiteral("Renamed ") % itemsText(renamed) % u'\n');
            return ExitDone;
        }
        writeMessage(
            err, QStringLiteral("oqx: cannot write the renamed index: ") % written.words() % u'\n');
        return ExitFailure;
    }
    if (const std::optional<int> failed = saveOutput(args.outputPath, store, err)) return *failed;
    writeMessage(out, QStringLiteral("Wrote ") % itemsText(store.itemCount()) %
                          QStringLiteral(" to ") % visibleText(args.outputPath) %
                          QStringLiteral(", renamed ") % itemsText(renamed) % u'\n');
    return ExitDone;
}

}  // namespace quorvel::oqx
