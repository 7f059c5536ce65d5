// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/IndexFileOnDisk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "files/NativePath.h"
#include "files/ReplaceFile.h"
#include "files/SaveGuards.h"

namespace quorvel {

namespace {

// Reading a directory, a pipe or a device as an index file makes no sense, and opening a
// pipe would wait for a writer; such paths are refused before they are opened.
Outcome refuseIfNotRegularFile(const QFileInfo& info) {
    if (!info.exists() || info.isFile()) return {};
    return Outcome::failed(
        Failure::NotAFile,
        info.isDir()
            ? QCoreApplication::translate("quorvel::IndexFileOnDisk", "Is a directory, not a file")
            : QCoreApplication::translate("quorvel::IndexFileOnDisk", "Is not a regular file"));
}

}  // namespace

OpenedIndexFile openIndexFile(const QString& path) {
    OpenedIndexFile opened;
    const QByteArray native = encodeNativePath(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int code = errno;
        const Failure failure = code == ENOENT || code == ENOTDIR ? Failure::Missing
                                : code == ENXIO || code == EISDIR ? Failure::NotAFile
                                                                  : Failure::CannotOpen;
        opened.outcome = Outcome::failed(failure, QString::fromLocal8Bit(std::strerror(code)));
        return opened;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        opened.outcome = Outcome::failed(Failure::NotAFile, QString());
        return opened;
    }
    auto file = std::make_unique<QFile>();
    // Unbuffered, so that no more of the file is read than readIndex asks for.
    if (!file->open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered,
                    QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        opened.outcome = Outcome::failed(Failure::CannotOpen, file->errorString());
        return opened;
    }
    opened.device = std::move(file);
    return opened;
}

ReadResult readIndexFile(const QString& path, IndexStore& store, const IndexFileOpener& open) {
    OpenedIndexFile opened = open(path);
    if (!opened.outcome) {
        store.beginReplace();
        return ReadResult{opened.outcome};
    }
    ReadResult result = readIndex(*opened.device, store);
    if (!result) store.beginReplace();  // the count must match what is held: nothing
    return result;
}

Expected<LineCount> countLines(const QString& path, qint64 maxBytes) {
    OpenedIndexFile opened = openIndexFile(path);
    if (!opened.outcome) return opened.outcome;
    QIODevice& file = *opened.device;
    LineCount count;
    char chunk[64 * 1024];
    qint64 seen = 0;
    char last = '\n';
    while (seen < maxBytes) {
        const qint64 got = file.read(chunk, std::min<qint64>(sizeof chunk, maxBytes - seen));
        if (got < 0) return Outcome::failed(Failure::BrokeOff, file.errorString());
        if (got == 0) break;
        for (qint64 i = 0; i < got; ++i) count.lines += chunk[i] == '\n';
        last = chunk[got - 1];
        seen += got;
    }
    char probe;
    if (seen == maxBytes && file.read(&probe, 1) > 0) count.more = true;
    if (!count.more && last != '\n') ++count.lines;
    return count;
}

// The new file goes in place whole or not at all (replaceFile). A name that is a symbolic
// link to the index stands for that file: the user's link stays and points at the new
// content. Each write meets the file unbuffered and reports its own failure with the
// reason (a full disk); any failure leaves the old file as it was.
Outcome saveFileSafely(const QString& path, const FileWriter& write,
                       const std::function<Outcome()>& lastLook) {
    if (Outcome refused = refuseIfNotRegularFile(QFileInfo(path)); !refused) return refused;
    if (onReadOnlyFileSystem(path))
        return Outcome::failed(
            Failure::CannotWrite,
            QCoreApplication::translate("quorvel::IndexFileOnDisk", "Read-only file system"));
    if (Outcome refused = refuseWriteProtected(path); !refused) return refused;
    Replacement how;
    how.throughLink = true;
    how.lastLook = lastLook;
    return replaceFile(path, write, how);
}

Outcome saveIndexFile(const QString& path, const IndexStore& store,
                      const std::function<Outcome()>& lastLook) {
    return saveFileSafely(
        path, [&](QIODevice& file) { return writeIndex(file, store); }, lastLook);
}

}  // namespace quorvel
