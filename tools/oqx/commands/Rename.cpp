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

// Each changed file with its backup; stops at the first failure, naming what was done.
int writeInPlace(const std::vector<RenamedFile>& files, QIODevice& out, QIODevice& err) {
    QStringList written;
    for (const RenamedFile& file : files) {
        if (file.renamed == 0) continue;
        const QString name = visibleText(file.path);
        const QString backup = backupPathFor(file.path);
        QString error;
        if (const Outcome kept = keepBackup(file.path, backup); !kept)
            error = QStringLiteral("the backup ") % visibleText(backup) %
                    QStringLiteral(" could not be made: ") % kept.words();
        else if (const Outcome saved = saveIndexFile(file.path, file.index->store); !saved)
            error = CannotBeWritten % saved.words();
        if (!error.isEmpty()) {
            writeMessage(err, fileMessage(file.path, error));
            writeMessage(err, written.isEmpty() ? QStringLiteral("oqx: nothing written\n")
                                                : QStringLiteral("oqx: written before this: ") %
                                                      written.join(QStringLiteral(", ")) % u'\n');
            return ExitFailure;
        }
        written.append(name);
        writeMessage(out, name % QStringLiteral(": renamed ") % itemsText(file.renamed) %
                              QStringLiteral(", the old file kept as ") % visibleText(backup) %
                              u'\n');
    }
    return ExitDone;
}

}  // namespace

int runRename(const Arguments& args, QIODevice& out, QIODevice& err) {
    const Shelf shelf = gatherShelf(args.files, args.recursive, err);
    if (shelf.skipped > 0) {
        writeMessage(err, QStringLiteral("oqx: not every file could be read; nothing written\n"));
        return ExitFailure;
    }
    if (!args.outputPath.isEmpty()) {
        quint64 device = 0;
        quint64 inode = 0;
        if (fileIdentity(args.outputPath, device, inode) && device == shelf.files.front().device &&
            inode == shelf.files.front().inode) {
            writeMessage(err, fileMessage(args.outputPath,
                                          QStringLiteral("the file renamed in; give --in-place to "
                                                         "rewrite it (with a backup); nothing "
                                                         "written")));
            return ExitFailure;
        }
    }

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
        // Only the files that change need to be held until the writing.
        if (file.renamed > 0 || !args.inPlace) files.push_back(std::move(file));
    }
    if (refused > 0) {
        writeMessage(err, QStringLiteral("oqx: nothing written\n"));
        return ExitRejected;
    }
    const QString fieldName = fieldLabel(args.field).toLower();
    if (renamed == 0) {
        writeMessage(err, QStringLiteral("oqx: no item has the ") % fieldName %
                              QStringLiteral(" \"") % visibleText(fromWindows1252(args.oldText)) %
                              QStringLiteral("\"; nothing written\n"));
        return ExitRejected;
    }
    writeMessage(err, warnings);

    if (args.inPlace) {
        QString problems;
        std::vector<ShelfFile> backups;
        for (const RenamedFile& file : files) {
            QString why = replaceableInPlace(file.path).words();
            ShelfFile backup{backupPathFor(file.path)};
            const bool backupExists = fileIdentity(backup.path, backup.device, backup.inode);
            const auto sameAs = [&](const ShelfFile& other) {
                return backupExists ? other.device == backup.device && other.inode == backup.inode
                                    : placeOf(other.path) == placeOf(backup.path);
            };
            if (why.isEmpty() && (std::any_of(shelf.files.begin(), shelf.files.end(), sameAs) ||
                                  std::any_of(backups.begin(), backups.end(), sameAs)))
                why = QStringLiteral("its backup ") % visibleText(backup.path) %
                      QStringLiteral(" would be one of the files, or the backup of another");
            backups.push_back(backup);
            if (!why.isEmpty()) problems += fileMessage(file.path, why);
        }
        if (!problems.isEmpty()) {
            writeMessage(err, problems % QStringLiteral("oqx: nothing written\n"));
            return ExitFailure;
        }
        return writeInPlace(files, out, err);
    }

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
