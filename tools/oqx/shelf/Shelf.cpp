// SPDX-License-Identifier: GPL-3.0-or-later
#include "oqx/shelf/Shelf.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <set>
#include <utility>

#include "core/IndexItem.h"
#include "core/ReadOutcome.h"
#include "files/NativePath.h"
#include "oqx/Input.h"
#include "oqx/Output.h"

namespace quorvel::oqx {

namespace {

using Identity = std::pair<quint64, quint64>;

bool hasIndexExtension(QByteArrayView name) {
    // Five bytes at least, so a file named just ".oqx" does not count. Setting bit 0x20 folds the
    // letters: 'Q' (0x51) becomes 'q' (0x71).
    if (name.size() < 5) return false;
    const QByteArrayView tail = name.last(4);
    return tail[0] == '.' && (tail[1] | 0x20) == 'o' && (tail[2] | 0x20) == 'q' &&
           (tail[3] | 0x20) == 'x';
}

// Why a name cannot be taken, in the words a file that cannot be read gets.
QString whyNot(int code) {
    if (code == ELOOP) return QStringLiteral("a link that loops");
    if (code == ENOENT) return readFailureReason(Outcome::failed(Failure::Missing, {}));
    return QString::fromLocal8Bit(std::strerror(code));
}

// Gathers one shelf over all operands. operand and entry sort what they find into file and folder,
// and folder calls entry for each name, which leads back to folder for subfolders. The seen sets
// last for the whole run, so a file named directly and met again in a folder is listed once.
class Walker {
public:
    Walker(bool recursive, QIODevice& err) : recursive_(recursive), err_(err) {}

    void operand(const QString& path) {
        if (isStandardInput(path)) {  // read when its turn comes, as a file is
            // Standard input skips the seenFiles_ check, so "-" given twice is listed twice; its
            // size of 0 adds nothing to the estimate.
            shelf_.files.push_back({path, 0, 0, 0});
            return;
        }
        struct stat status {};
        // stat follows links, so type and identity are those of the target, not of the link.
        if (::stat(encodeNativePath(path).constData(), &status) != 0) {
            skip(path, whyNot(errno));
            return;
        }
        if (S_ISDIR(status.st_mode)) {
            if (!recursive_) {
                skip(path, QStringLiteral("a folder (give -r to search its files)"));
                return;
            }
            folder(path, status);
        } else {
            file(path, status);
        }
    }

    Shelf take() { return std::move(shelf_); }

private:
    void skip(const QString& path, const QString& why) {
        writeMessage(err_, fileMessage(path, why));
        ++shelf_.skipped;
    }

    void file(const QString& path, const struct stat& status) {
        if (!S_ISREG(status.st_mode)) {
            skip(path, QStringLiteral("not a file that can be read (a pipe, device or socket)"));
            return;
        }
        const Identity id{quint64(status.st_dev), quint64(status.st_ino)};
        // Device and inode together name the file, so a second path through a hard or symbolic
        // link is dropped here and not counted as skipped.
        if (!seenFiles_.insert(id).second) return;
        shelf_.files.push_back({path, id.first, id.second, qint64(status.st_size)});
    }

    void folder(const QString& path, const struct stat& status) {
        const Identity id{quint64(status.st_dev), quint64(status.st_ino)};
        // Entered before the folder is read, so a link to a parent stops here instead of recursing
        // forever. The same folder reached from a later operand stops here too.
        if (!seenFolders_.insert(id).second) {
            skip(path, QStringLiteral("a folder already walked (a link leads back to it)"));
            return;
        }
        shelf_.anyFolder = true;
        const QByteArray native = encodeNativePath(path);
        const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(native.constData()), ::closedir);
        if (!dir) {
            skip(path, whyNot(errno));
            return;
        }
        std::vector<QByteArray> names;
        // readdir returns null both at the end and on failure; only errno tells them apart, so it
        // must be zero before the loop.
        errno = 0;
        while (const dirent* entry = ::readdir(dir.get())) {
            const QByteArrayView name(entry->d_name);
            // The name is copied because the next readdir may overwrite the entry.
            if (name != "." && name != "..") names.emplace_back(name.toByteArray());
        }
        // After a failure partway, the names read so far are still walked.
        if (errno != 0)
            skip(path, QStringLiteral("could not be read to its end: ") % whyNot(errno));
        // readdir gives no fixed order; sorting makes the shelf's order repeatable. Bytes decide,
        // so "B.oqx" comes before "a.oqx".
        std::sort(names.begin(), names.end());
        const QByteArray prefix = native.endsWith('/') ? native : native + '/';
        for (const QByteArray& name : names) entry(prefix + name, name);
    }

    void entry(const QByteArray& native, QByteArrayView name) {
        const QString path = decodeNativePath(native);
        struct stat status {};
        if (::stat(native.constData(), &status) != 0) {
            const int code = errno;
            // A dangling link or one that loops matters only where a file was meant.
            if (hasIndexExtension(name)) skip(path, whyNot(code));
            return;
        }
        // Folders are tested first, so one named "old.oqx" is walked, not taken as a file. Other
        // names without the extension are passed over silently, while a pipe named "x.oqx" reaches
        // file and is reported.
        if (S_ISDIR(status.st_mode))
            folder(path, status);
        else if (hasIndexExtension(name))
            file(path, status);
    }

    bool recursive_;
    QIODevice& err_;
    Shelf shelf_;
    std::set<Identity> seenFiles_;
    std::set<Identity> seenFolders_;
};

}  // namespace

Shelf gatherShelf(const QStringList& operands, bool recursive, QIODevice& err) {
    Walker walker(recursive, err);
    for (const QString& operand : operands) walker.operand(operand);
    // The shelf is moved out, so this comes after the last operand.
    return walker.take();
}

bool isFolder(const QString& path) {
    struct stat status {};
    // A path that cannot be examined also gives false.
    return ::stat(encodeNativePath(path).constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

qint64 shelfItemEstimate(const Shelf& shelf) {
    qint64 bytes = 0;
    for (const ShelfFile& file : shelf.files) bytes += file.bytes;
    // The division rounds down and the 1 makes up for it, so the estimate is at least 1 even for
    // an empty shelf.
    return bytes / (RecordLength + 2) + 1;
}

}  // namespace quorvel::oqx
