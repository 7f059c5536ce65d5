// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/Trash.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "files/NativePath.h"

namespace quorvel {

namespace {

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

// The device of the path, or of its nearest existing folder above it.
dev_t deviceAt(QByteArray path) {
    while (!path.isEmpty()) {
        if (const auto status = entryOf(path)) return status->st_dev;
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
    const auto shared = entryOf(base + ".Trash");
    if (shared && S_ISDIR(shared->st_mode) && (shared->st_mode & S_ISVTX))
        return {base + ".Trash/" + userId(), base};
    const QByteArray own = base + ".Trash-" + userId();
    if (entryOf(own) || ::access(base.constData(), W_OK) == 0) return {own, base};
    return {};
}

// Makes the folder when missing; false with the reason when the name is not a folder of
// one's own.
QString ensureFolder(const QByteArray& path, dev_t device) {
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) return reasonOf(errno);
    const auto status = entryOf(path);
    if (!status) return reasonOf(errno);
    if (!S_ISDIR(status->st_mode))
        return QStringLiteral("the trash ") + shown(path) + QStringLiteral(" is not a folder");
    if (status->st_uid != ::getuid())
        return QStringLiteral("the trash ") + shown(path) + QStringLiteral(" is not yours");
    if (status->st_dev != device)
        return QStringLiteral("the trash ") + shown(path) +
               QStringLiteral(" is on another volume than the file");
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
    return ::fsync(fd) == 0 ? 0 : errno;
}

void syncFolder(const QByteArray& folder) {
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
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

// Empty when the file went into the trash; otherwise why it stays where it is.
QString moveIntoTrash(const QString& path) {
    // The file's absolute name, with its folder as the system resolves it.
    const QByteArray native = encodeNativePath(QFileInfo(path).absoluteFilePath());
    const qsizetype slash = native.lastIndexOf('/');
    const QByteArray name = native.mid(slash + 1);
    char* resolved = ::realpath(native.left(std::max<qsizetype>(slash, 1)).constData(), nullptr);
    if (!resolved) return reasonOf(errno);
    QByteArray folder(resolved);
    std::free(resolved);
    const QByteArray original = (folder.endsWith('/') ? folder : folder + '/') + name;
    const auto status = entryOf(original);
    if (!status) return reasonOf(errno);

    const TrashPlace place = trashFor(folder, status->st_dev);
    if (place.folder.isEmpty()) return QStringLiteral("this volume has no trash");
    const QByteArray files = place.folder + "/files";
    const QByteArray info = place.folder + "/info";
    for (const QByteArray& needed : {place.folder, files, info})
        if (const QString problem = ensureFolder(needed, status->st_dev); !problem.isEmpty())
            return problem;

    // A name free in both halves of the trash; the info file claims it.
    QByteArray trashed = name;
    int fd = -1;
    for (int n = 2; fd < 0; ++n) {
        if (!entryOf(QByteArray(files + '/' + trashed))) {
            const QByteArray claimed = info + '/' + trashed + ".trashinfo";
            fd = ::open(claimed.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            if (fd < 0 && errno != EEXIST) return reasonOf(errno);
            if (fd >= 0) break;
        }
        if (n > 10000) return reasonOf(EEXIST);
        trashed = name + '.' + QByteArray::number(n);
    }
    const QByteArray infoFile = info + '/' + trashed + ".trashinfo";
    const int written = writeSynced(fd, infoText(original, place.top));
    const bool closed = ::close(fd) == 0;
    if (written != 0 || !closed) {
        const int error = written != 0 ? written : errno;
        ::unlink(infoFile.constData());
        return QStringLiteral("the trash could not note where the file came from: ") +
               reasonOf(error);
    }
    syncFolder(info);
    const QByteArray inTrash = files + '/' + trashed;
    if (::rename(original.constData(), inTrash.constData()) != 0) {
        const int error = errno;
        ::unlink(infoFile.constData());
        return QStringLiteral("the trash could not take it: ") + reasonOf(error);
    }
    syncFolder(files);
    return {};
}

}  // namespace

Outcome trashFile(const QString& path) {
    const QString why = moveIntoTrash(path);
    return why.isEmpty() ? Outcome() : Outcome::failed(Failure::CannotWrite, why);
}

}  // namespace quorvel
