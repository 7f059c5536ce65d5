// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/Trash.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>
#include <cerrno>
#include <cstring>
#include <optional>

#include "files/DiskSync.h"
#include "files/NativePath.h"
#include "files/OpenFolder.h"
#include "files/RenameDirectoryEntry.h"

// The program keeps its own trash rather than QFile::moveToTrash: in Qt 6.4, with no
// ~/.local/share (a fresh home), moveToTrash reports success and moves the file into a
// folder files/ made in the current folder, where no desktop finds it; nor does it refuse
// a trash that others can write. This can go once the oldest Qt the program builds with
// makes the missing folders and refuses unsafe trashes, and a test here shows it.

namespace quorvel {

namespace {

// The longest name in files/ whose info file (NAME.trashinfo) still fits a name's 255 bytes.
constexpr qsizetype LongestTrashedName = 255 - qsizetype(sizeof(".trashinfo") - 1);

QString reasonOf(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

QString shown(const QByteArray& native) {
    return decodeNativePath(native);
}

std::optional<struct stat> entryOf(const QByteArray& path) {
    struct stat status {};
    if (::lstat(path.constData(), &status) != 0) return std::nullopt;
    return status;
}

// The device of the path (a link followed), or of its nearest existing folder above it.
dev_t deviceAt(QByteArray path) {
    while (!path.isEmpty()) {
        struct stat status {};
        if (::stat(path.constData(), &status) == 0) return status.st_dev;
        const qsizetype slash = path.lastIndexOf('/');
        if (slash <= 0) break;
        path.truncate(slash);
    }
    const auto root = entryOf("/");
    return root ? root->st_dev : 0;
}

QByteArray homeTrash() {
    return encodeNativePath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                            QStringLiteral("/Trash"));
}

QByteArray userId() {
    return QByteArray::number(::getuid());
}

// A folder of the user's own, that only the user may write, not a link.
bool ownPrivateFolder(const std::optional<struct stat>& status) {
    return status && S_ISDIR(status->st_mode) && status->st_uid == ::getuid() &&
           (status->st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// The trash for files of this volume, and the volume's top when it is not the home trash.
struct TrashPlace {
    QByteArray folder;  // empty: the volume has no trash
    QByteArray top;     // the volume's top, for a trash there
};

TrashPlace trashFor(const QByteArray& folder, dev_t device) {
    const QByteArray home = homeTrash();
    if (deviceAt(home) == device) return {home, {}};
    // The home's volume uses the home trash alone: where that lies elsewhere, it has none.
    if (deviceAt(encodeNativePath(QDir::homePath())) == device) return {};
    const QByteArray top = encodeNativePath(QStorageInfo(decodeNativePath(folder)).rootPath());
    if (top.isEmpty()) return {};
    const QByteArray base = top.endsWith('/') ? top : top + '/';
    // A shared .Trash is used only as a real folder with the sticky bit, so that no user can
    // take another's folder in it; a folder there that is not the user's own is not used.
    const auto shared = entryOf(base + ".Trash");
    if (shared && S_ISDIR(shared->st_mode) && (shared->st_mode & S_ISVTX)) {
        const QByteArray mine = base + ".Trash/" + userId();
        const auto status = entryOf(mine);
        if (!status || (S_ISDIR(status->st_mode) && status->st_uid == ::getuid()))
            return {mine, base};
    }
    const QByteArray own = base + ".Trash-" + userId();
    if (entryOf(own) || ::access(base.constData(), W_OK) == 0) return {own, base};
    return {};
}

// Makes the folder (mode 0700) and, with parents, the missing folders above it; the reason
// when that fails.
QString makeFolder(const QByteArray& path, bool parents) {
    if (parents) {
        for (qsizetype slash = path.indexOf('/', 1); slash > 0;
             slash = path.indexOf('/', slash + 1))
            if (::mkdir(path.left(slash).constData(), 0700) != 0 && errno != EEXIST)
                return reasonOf(errno);
    }
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) return reasonOf(errno);
    return {};
}

// Makes the trash folder when missing; the reason when it is not one to use: not a folder,
// not the user's own, writable by others, or on another volume than the file. The home
// trash may be a link to such a folder.
QString ensureFolder(const QByteArray& path, dev_t device, bool mayBeLink, bool parents) {
    if (const QString failed = makeFolder(path, parents); !failed.isEmpty()) return failed;
    auto status = entryOf(path);
    if (!status) return reasonOf(errno);
    if (S_ISLNK(status->st_mode)) {
        if (!mayBeLink)
            return QCoreApplication::translate("quorvel::Trash", "the trash ") + shown(path) +
                   QCoreApplication::translate("quorvel::Trash", " is a link, not a folder");
        struct stat target {};
        status = ::stat(path.constData(), &target) == 0 ? std::optional(target) : std::nullopt;
    }
    if (!status || !S_ISDIR(status->st_mode))
        return QCoreApplication::translate("quorvel::Trash", "the trash ") + shown(path) +
               QCoreApplication::translate("quorvel::Trash", " is not a folder");
    if (status->st_uid != ::getuid())
        return QCoreApplication::translate("quorvel::Trash", "the trash ") + shown(path) +
               QCoreApplication::translate("quorvel::Trash", " is not yours");
    if (!ownPrivateFolder(status))
        return QCoreApplication::translate("quorvel::Trash", "the trash ") + shown(path) +
               QCoreApplication::translate("quorvel::Trash", " may be written by others");
    if (status->st_dev != device)
        return QCoreApplication::translate("quorvel::Trash", "the trash ") + shown(path) +
               QCoreApplication::translate("quorvel::Trash", " is on another volume than the file");
    return {};
}

// Writes all of the bytes to the new file and syncs it; the reason when it could not.
int writeSynced(int fd, const QByteArray& bytes) {
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return written < 0 ? errno : ENOSPC;
        done += written;
    }
    return syncToDisk(fd) == 0 ? 0 : errno;
}

void syncFolder(const QByteArray& folder) {
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    syncToDisk(fd);
    ::close(fd);
}

QByteArray infoText(const QByteArray& original, const QByteArray& top) {
    // In a volume's own trash the path is told from the volume's top.
    const QByteArray path =
        !top.isEmpty() && original.startsWith(top) ? original.mid(top.size()) : original;
    return "[Trash Info]\nPath=" + path.toPercentEncoding("/") + "\nDeletionDate=" +
           QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toLatin1() +
           '\n';
}

// The n-th name tried for the file in files/ (NAME, NAME.2, ...): one whose info file
// fits, its start cut short where need be, never inside a character; the info file keeps
// the whole name.
QByteArray trashedName(const QByteArray& name, int n) {
    const QByteArray suffix = n < 2 ? QByteArray() : '.' + QByteArray::number(n);
    if (name.size() + suffix.size() <= LongestTrashedName) return name + suffix;
    qsizetype kept = LongestTrashedName - suffix.size();
    while (kept > 0 && (static_cast<unsigned char>(name[kept]) & 0xC0) == 0x80) --kept;
    return name.left(kept) + suffix;
}

}  // namespace

bool folderHasTrash(const QString& folder) {
    const QByteArray native = encodeNativePath(folder);
    const auto status = entryOf(native);
    return status && !trashFor(native, status->st_dev).folder.isEmpty();
}

QString trashOnOtherVolume(const QString& folder) {
    const QByteArray native = encodeNativePath(folder);
    const auto status = entryOf(native);
    if (!status) return {};
    const TrashPlace place = trashFor(native, status->st_dev);
    return place.top.isEmpty() ? QString() : decodeNativePath(place.folder);
}

namespace {

// Empty when the file went into the trash; otherwise why it stays where it is. The file is
// name in the folder opened as folderFd, whose path (as resolved) is folder.
QString moveIntoTrash(int folderFd, const QByteArray& folder, const QByteArray& name) {
    const QByteArray original = (folder.endsWith('/') ? folder : folder + '/') + name;
    struct stat status {};
    if (::fstatat(folderFd, name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return reasonOf(errno);

    const TrashPlace place = trashFor(folder, status.st_dev);
    if (place.folder.isEmpty())
        return QCoreApplication::translate("quorvel::Trash", "this volume has no trash");
    const QByteArray files = place.folder + "/files";
    const QByteArray info = place.folder + "/info";
    const bool home = place.top.isEmpty();
    if (const QString problem = ensureFolder(place.folder, status.st_dev, home, home);
        !problem.isEmpty())
        return problem;
    for (const QByteArray& needed : {files, info})
        if (const QString problem = ensureFolder(needed, status.st_dev, false, false);
            !problem.isEmpty())
            return problem;

    // A name free in both halves of the trash; the info file claims it.
    QByteArray trashed;
    int fd = -1;
    for (int n = 1; fd < 0; ++n) {
        if (n > 10000) return reasonOf(EEXIST);
        trashed = trashedName(name, n);
        if (entryOf(QByteArray(files + '/' + trashed))) continue;  // kept there without a note
        const QByteArray claimed = info + '/' + trashed + ".trashinfo";
        fd = ::open(claimed.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST) return reasonOf(errno);
    }
    const QByteArray infoFile = info + '/' + trashed + ".trashinfo";
    const int written = writeSynced(fd, infoText(original, place.top));
    const bool closed = ::close(fd) == 0;
    if (written != 0 || !closed) {
        const int error = written != 0 ? written : errno;
        ::unlink(infoFile.constData());
        return QCoreApplication::translate("quorvel::Trash",
                                           "the trash could not note where the file came from: ") +
               reasonOf(error);
    }
    syncFolder(info);
    const QByteArray inTrash = files + '/' + trashed;
    // Into a free name only: a file put there since the name was chosen stays.
    if (const int error =
            renameDirectoryEntry(folderFd, name.constData(), AT_FDCWD, inTrash.constData(), false);
        error != 0) {
        ::unlink(infoFile.constData());
        syncFolder(info);
        return QCoreApplication::translate("quorvel::Trash", "the trash could not take it: ") +
               reasonOf(error);
    }
    syncFolder(files);
    return {};
}

Outcome trashOutcome(const QString& why) {
    return why.isEmpty() ? Outcome() : Outcome::failed(Failure::CannotWrite, why);
}

}  // namespace

Outcome trashFile(const QString& path) {
    const QFileInfo file(path);
    const Expected<OpenFolder> folder = OpenFolder::open(file.absolutePath());
    if (!folder) return trashOutcome(folder.error().words());
    return trashFile(*folder, file.fileName());
}

Outcome trashFile(const OpenFolder& folder, const QString& name) {
    QByteArray path = encodeNativePath(folder.path());
    if (path.size() > 1 && path.endsWith('/')) path.chop(1);
    return trashOutcome(moveIntoTrash(folder.descriptor(), path, encodeNativePath(name)));
}

}  // namespace quorvel
