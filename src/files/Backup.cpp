// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/Backup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <cstring>

#include "files/NativePath.h"
#include "files/ReplaceFile.h"
#include "files/SaveGuards.h"

namespace quorvel {

namespace {

// A second name for the file, moved over the backup name in one step: nothing is copied.
bool linkedInPlace(const QByteArray& source, const QString& backupPath) {
    // A backup killed between linking and renaming left a name of that shape.
    removeReplacementLeftovers(backupPath);
    const QByteArray target = encodeNativePath(backupPath);
    const QByteArray staged = encodeNativePath(temporaryNameFor(backupPath));
    if (::link(source.constData(), staged.constData()) != 0) return false;
    if (::rename(staged.constData(), target.constData()) == 0) return true;
    ::unlink(staged.constData());
    return false;
}

}  // namespace

QString backupNameFor(const QString& name) {
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return (dot < 0 ? name + QLatin1Char('.') : name.left(dot + 1)) + QStringLiteral("bak");
}

Outcome keepBackup(const QString& path, const QString& backupPath) {
    const QByteArray source = encodeNativePath(path);
    struct stat status {};
    if (::lstat(source.constData(), &status) != 0)
        return Outcome::failed(errno == ENOENT ? Failure::Missing : Failure::CannotOpen,
                               QString::fromLocal8Bit(std::strerror(errno)));
    // A link to a symbolic link would follow the file's new content; such a file is copied.
    if (!S_ISLNK(status.st_mode) && linkedInPlace(source, backupPath)) return {};

    QFile original(path);
    // The link may lead to a FIFO or a device, whose open would wait: opened without
    // waiting, and its type taken from what was opened.
    const int fd = ::open(source.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat opened {};
    if (fd < 0 || ::fstat(fd, &opened) != 0) {
        const int code = errno;
        if (fd >= 0) ::close(fd);
        return Outcome::failed(Failure::CannotOpen, QString::fromLocal8Bit(std::strerror(code)));
    }
    if (!S_ISREG(opened.st_mode)) {
        ::close(fd);
        return Outcome::failed(Failure::NotAFile, QCoreApplication::translate(
                                                      "quorvel::Backup", "Is not a regular file"));
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!original.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Outcome::failed(Failure::CannotOpen, original.errorString());
    }
    // The copy belongs to the file's owner, as the file itself did.
    Replacement how;
    how.ownership = FileOwnership{opened.st_uid, opened.st_gid, unsigned(opened.st_mode & 07777)};
    return replaceFile(
        backupPath, [&](QIODevice& file) { return copyContent(original, file); }, how);
}

}  // namespace quorvel
