// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/ReplaceFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "files/DiskSync.h"
#include "files/NativePath.h"
#include "files/OpenFolder.h"
#include "files/RenameDirectoryEntry.h"

namespace quorvel {

namespace {

constexpr int TemporaryDigits = 8;

// No look can see an item another program appends between the last look and the rename;
// one appended before the look must be seen. So that the drills can tell the two apart,
// where QUORVEL_LAST_LOOK_LOG names a file each last look appends to it the moment it
// begins (CLOCK_MONOTONIC, in nanoseconds) and the name it is about.
void noteLastLook(const QByteArray& native) {
    const char* log = std::getenv("QUORVEL_LAST_LOOK_LOG");
    if (log == nullptr || *log == '\0') return;
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    const QByteArray line =
        QByteArray::number(qint64(now.tv_sec) * 1000000000 + now.tv_nsec) + ' ' + native + '\n';
    const int fd = ::open(log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return;
    // A look left unnoted holds the drill to the stricter rule: every item counts as
    // appended before it.
    [[maybe_unused]] const ssize_t written = ::write(fd, line.constData(), size_t(line.size()));
    ::close(fd);
}

QString reasonOf(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
            return QCoreApplication::translate("quorvel::ReplaceFile", "No space left on the disk");
        case EACCES:
        case EPERM:
            return QCoreApplication::translate("quorvel::ReplaceFile", "Access denied");
        default:
            return QString::fromLocal8Bit(std::strerror(error));
    }
}

struct NativeName {
    QByteArray folder;  // ends with '/'
    QByteArray base;
};

NativeName split(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0) return {QByteArray("./"), path};
    return {path.left(slash + 1), path.mid(slash + 1)};
}

// The mode files are made with: what the umask leaves of rw for all.
unsigned madeFileMode() {
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return 0666u & ~unsigned(mask);
}

QByteArray temporarySuffix() {
    return ".~" + QByteArray::number(QRandomGenerator::global()->generate(), 16)
                      .rightJustified(TemporaryDigits, '0');
}

// The folder of the name, for reading or syncing: -1 when it cannot be opened.
int openFolderOf(int at, const NativeName& name) {
    return ::openat(at, name.folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// Whole or partial files a killed replacement of base left: regular files of the saver's
// own (or anyone's, for root), named base + the temporary suffix, nothing else.
void removeLeftovers(int at, const NativeName& name) {
    const int listed = openFolderOf(at, name);
    DIR* folder = listed < 0 ? nullptr : ::fdopendir(listed);
    if (!folder) {
        if (listed >= 0) ::close(listed);
        return;
    }
    const QRegularExpression suffix(QRegularExpression::anchoredPattern(temporaryNamePattern()));
    while (const dirent* entry = ::readdir(folder)) {
        const QByteArrayView entryName(entry->d_name);
        if (!entryName.startsWith(name.base) || entryName.size() <= name.base.size()) continue;
        const QString rest = QString::fromLatin1(entryName.sliced(name.base.size()));
        if (!suffix.match(rest).hasMatch()) continue;
        struct stat status {};
        if (::fstatat(::dirfd(folder), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(status.st_mode)) continue;
        if (::geteuid() != 0 && status.st_uid != ::geteuid()) continue;
        ::unlinkat(::dirfd(folder), entry->d_name, 0);
    }
    ::closedir(folder);
}

// The link's file, when the name is a symbolic link to an existing file.
QByteArray linkedFile(const QByteArray& path) {
    struct stat status {};
    if (::lstat(path.constData(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
    char* resolved = ::realpath(path.constData(), nullptr);
    if (!resolved) return path;  // dangling: the name itself is replaced
    QByteArray target(resolved);
    std::free(resolved);
    return target;
}

void syncFolder(int at, const NativeName& name) {
    const int fd = openFolderOf(at, name);
    if (fd < 0) return;
    syncToDisk(fd);  // the rename reaches the disk with the content; failing here loses nothing
    ::close(fd);
}

// The replacement of native, a path taken from the folder at (AT_FDCWD: a path as it is).
Outcome replaceAt(int at, QByteArray native, const FileWriter& write, const Replacement& how) {
    if (how.throughLink) native = linkedFile(native);
    const NativeName name = split(native);
    removeLeftovers(at, name);

    struct stat old {};
    const bool exists = ::fstatat(at, native.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    if (exists && !how.overwrite) return Outcome::failed(Failure::Refused, reasonOf(EEXIST));
    if (exists && S_ISDIR(old.st_mode))
        return Outcome::failed(
            Failure::NotAFile,
            QCoreApplication::translate("quorvel::ReplaceFile", "Is a directory, not a file"));

    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = name.folder + name.base + temporarySuffix();
        fd = ::openat(at, temporary.constData(),
                      O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return Outcome::failed(Failure::CannotWrite, reasonOf(errno));
    // Nothing of the attempt stays: the name keeps what it held.
    const auto abandoned = [&](Outcome why) {
        if (fd >= 0) ::close(fd);
        ::unlinkat(at, temporary.constData(), 0);
        return why;
    };
    const auto fail = [&](const QString& text) {
        return abandoned(Outcome::failed(Failure::CannotWrite, text));
    };

    std::optional<FileOwnership> owned = how.ownership;
    if (!owned && exists && S_ISREG(old.st_mode))
        owned = FileOwnership{old.st_uid, old.st_gid, unsigned(old.st_mode & 07777)};
    if (owned) {
        if (Outcome kept = keepOwnership(fd, *owned); !kept) return abandoned(kept);
    } else if (::fchmod(fd, mode_t(how.newMode.value_or(madeFileMode()))) != 0) {
        return fail(reasonOf(errno));
    }

    {
        QFile file;
        if (!file.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered,
                       QFileDevice::DontCloseHandle))
            return fail(file.errorString());
        if (Outcome written = write(file); !written) return abandoned(written);
    }
    if (how.modified) {
        const timespec times[2] = {{0, UTIME_OMIT}, *how.modified};
        if (::futimens(fd, times) != 0) return fail(reasonOf(errno));
    }
    // The content is on the disk before the name points at it.
    if (how.sync && syncToDisk(fd) != 0) return fail(reasonOf(errno));
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0) return fail(reasonOf(errno));
    if (how.lastLook) {
        noteLastLook(native);
        if (Outcome looked = how.lastLook(); !looked) return abandoned(looked);
    }
    if (const int failed =
            renameDirectoryEntry(at, temporary.constData(), at, native.constData(), how.overwrite);
        failed != 0)
        return fail(reasonOf(failed));
    if (how.sync) syncFolder(at, name);
    return {};
}

}  // namespace

QString temporaryNameFor(const QString& path) {
    return path + QString::fromLatin1(temporarySuffix());
}

void removeReplacementLeftovers(const QString& path) {
    removeLeftovers(AT_FDCWD, split(encodeNativePath(path)));
}

Outcome copyContent(QIODevice& from, QIODevice& to) {
    constexpr qint64 ChunkBytes = 1 << 16;
    QByteArray chunk(ChunkBytes, Qt::Uninitialized);
    while (true) {
        const qint64 got = from.read(chunk.data(), ChunkBytes);
        if (got == 0) return {};
        if (got < 0) return Outcome::failed(Failure::BrokeOff, from.errorString());
        for (qint64 done = 0; done < got;) {
            const qint64 written = to.write(chunk.constData() + done, got - done);
            if (written <= 0) {
                const auto* file = qobject_cast<const QFileDevice*>(&to);
                return Outcome::failed(Failure::CannotWrite,
                                       file && file->error() == QFileDevice::ResourceError
                                           ? reasonOf(ENOSPC)
                                           : to.errorString());
            }
            done += written;
        }
    }
}

QString temporaryNamePattern() {
    return QStringLiteral("\\.~[0-9a-f]{%1}").arg(TemporaryDigits);
}

Outcome replaceFile(const QString& path, const FileWriter& write, const Replacement& how) {
    return replaceAt(AT_FDCWD, encodeNativePath(path), write, how);
}

Outcome replaceFile(const OpenFolder& folder, const QString& name, const FileWriter& write,
                    const Replacement& how) {
    const QByteArray native = encodeNativePath(name);
    // A name of its own in that folder, never a way out of it.
    if (!folder.isOpen() || native.isEmpty() || native.contains('/') || native == "." ||
        native == "..")
        return Outcome::failed(Failure::Refused, reasonOf(EINVAL));
    Replacement asName = how;
    asName.throughLink = false;
    return replaceAt(folder.descriptor(), native, write, asName);
}

Outcome syncFileAndFolder(const QString& path) {
    const QByteArray native = encodeNativePath(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Outcome::failed(Failure::CannotWrite, reasonOf(errno));
    const int synced = syncToDisk(fd) == 0 ? 0 : errno;
    ::close(fd);
    syncFolder(AT_FDCWD, split(native));
    if (synced != 0) return Outcome::failed(Failure::CannotWrite, reasonOf(synced));
    return {};
}

}  // namespace quorvel
