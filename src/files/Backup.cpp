// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/Backup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    const int fd = ::open(source.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || !original.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        const int code = errno;
        if (fd >= 0) ::close(fd);
        return Outcome::failed(Failure::CannotOpen, QString::fromLocal8Bit(std::strerror(code)));
    }
    // The copy belongs to the file's owner, as the file itself did.
    Replacement how;
    how.ownership = ownershipOf(path);
    return replaceFile(
        backupPath, [&](QIODevice& file) { return copyContent(original, file); }, how);
}

}  // namespace quorvel
