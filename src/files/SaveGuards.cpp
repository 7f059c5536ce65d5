// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/SaveGuards.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFileInfo>

#include "files/NativePath.h"

namespace quorvel {

namespace {

// Tells whether a save may replace a file, and carries that file's owner, group and mode over to
// the new one. The path checks follow a symbolic link to its file, while keepOwnership works on an
// open descriptor alone, so it can run before the new file has its final name.
constexpr mode_t PermissionBits = 07777;

// The file a save replaces: the target of a symbolic link, as QSaveFile does.
QFileInfo savedFile(const QString& path) {
    const QFileInfo info(path);
    // exists() follows the link, so a dangling one is kept as itself and its own folder is the one
    // looked at.
    return info.isSymLink() && info.exists() ? QFileInfo(info.canonicalFilePath()) : info;
}

}  // namespace

std::optional<FileOwnership> ownershipOf(const QString& path) {
    struct stat status {};
    if (::stat(encodeNativePath(path).constData(), &status) != 0) return std::nullopt;
    return FileOwnership{status.st_uid, status.st_gid, unsigned(status.st_mode & PermissionBits)};
}

Outcome keepOwnership(int fd, const FileOwnership& old) {
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return Outcome::failed(
            Failure::CannotWrite,
            QCoreApplication::translate("quorvel::SaveGuards", "The new file cannot be examined"));
    // Skipped when both ids already match, so an ordinary save of one's own file asks for no
    // change of owner.
    if ((status.st_uid != old.owner || status.st_gid != old.group) &&
        ::fchown(fd, old.owner, old.group) != 0)
        return Outcome::failed(
            Failure::Refused,
            QCoreApplication::translate("quorvel::SaveGuards",
                                        "It belongs to another user or group, and a saved "
                                        "copy could not keep its owner"));
    // After fchown, which clears the set-user and set-group bits.
    if (::fchmod(fd, mode_t(old.mode)) != 0)
        return Outcome::failed(Failure::Refused,
                               QCoreApplication::translate("quorvel::SaveGuards",
                                                           "Its permissions could not be kept"));
    return {};
}

Outcome refuseWriteProtected(const QString& path) {
    const QByteArray native = encodeNativePath(path);
    // AT_EACCESS asks for the effective user, as opening the file would. Only EACCES refuses: a
    // missing file (ENOENT) or a read-only file system (EROFS) passes here.
    if (::faccessat(AT_FDCWD, native.constData(), W_OK, AT_EACCESS) == 0 || errno != EACCES)
        return {};
    return Outcome::failed(
        Failure::Refused,
        QCoreApplication::translate("quorvel::SaveGuards", "The file is write-protected"));
}

bool onReadOnlyFileSystem(const QString& path) {
    struct statvfs volume {};
    // The folder is asked, so a file not yet made gets an answer too. When statvfs fails the
    // result is false.
    const QString folder = savedFile(path).absolutePath();
    return ::statvfs(encodeNativePath(folder).constData(), &volume) == 0 &&
           (volume.f_flag & ST_RDONLY) != 0;
}

}  // namespace quorvel
