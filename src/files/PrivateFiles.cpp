// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/PrivateFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

#include "files/FileOperations.h"
#include "files/NativePath.h"

namespace quorvel {

namespace {

// Makes a folder that only the effective user can enter, and reads back files that user owns. Both
// functions open the name without following a link in its last part, then check the owner with
// fstat on the descriptor, so that what was checked is what is changed or read. Failures come back
// as an Outcome, worded by the system or by a translated reason.
QString systemWords(int code) {
    return QString::fromLocal8Bit(std::strerror(code));
}

Outcome refused(const QString& words) {
    return Outcome::failed(Failure::Refused, words);
}

}  // namespace

Outcome makePrivateFolder(const QString& path) {
    const QString clean = QDir::cleanPath(path);
    const QByteArray native = encodeNativePath(clean);
    if (!entryExists(clean)) {
        const QString parent = QFileInfo(clean).path();
        if (!QDir().mkpath(parent))
            return Outcome::failed(
                Failure::CannotWrite,
                QCoreApplication::translate("quorvel::PrivateFiles", "the folder ") + parent +
                    QCoreApplication::translate("quorvel::PrivateFiles", " could not be made"));
        // Only the last folder is made with 0700 here; those above it get the usual mode from
        // mkpath. EEXIST means the name was taken since the look above, and whatever took it is
        // judged below like any older entry.
        if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
            return Outcome::failed(Failure::CannotWrite, systemWords(errno));
    }
    // Looked at through a descriptor of the folder itself, never through a link.
    const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        // Kept first, since lstat may set errno anew. With O_DIRECTORY a link can fail with
        // ENOTDIR just as a plain file does, so lstat tells the two apart.
        const int code = errno;
        struct stat st {};
        if (::lstat(native.constData(), &st) == 0 && S_ISLNK(st.st_mode))
            return refused(QCoreApplication::translate("quorvel::PrivateFiles", "it is a link"));
        if (code == ENOTDIR)
            return refused(
                QCoreApplication::translate("quorvel::PrivateFiles", "it is not a folder"));
        return Outcome::failed(Failure::CannotOpen, systemWords(code));
    }
    struct stat st {};
    // The owner is judged before the mode, so another user's folder is not changed even when root
    // runs this. A mode of 0755, or 02700 with an inherited set-group bit, becomes 0700.
    Outcome outcome;
    if (::fstat(fd, &st) != 0)
        outcome = Outcome::failed(Failure::CannotOpen, systemWords(errno));
    else if (st.st_uid != ::geteuid())
        outcome = refused(
            QCoreApplication::translate("quorvel::PrivateFiles", "it belongs to another user"));
    else if ((st.st_mode & 07777) != 0700 && ::fchmod(fd, 0700) != 0)
        outcome = Outcome::failed(Failure::CannotWrite, systemWords(errno));
    ::close(fd);
    return outcome;
}

Expected<QByteArray> readPrivateFile(const QString& path, qint64 maxBytes) {
    const QByteArray native = encodeNativePath(path);
    // Non-blocking, so that a pipe planted under the name cannot hold the caller.
    const int fd = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int code = errno;
        if (code == ENOENT) return Outcome::failed(Failure::Missing, systemWords(code));
        if (code == ELOOP)
            return refused(QCoreApplication::translate("quorvel::PrivateFiles", "it is a link"));
        return Outcome::failed(Failure::CannotOpen, systemWords(code));
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return refused(
            QCoreApplication::translate("quorvel::PrivateFiles", "it is not a regular file"));
    }
    if (st.st_uid != ::geteuid()) {
        ::close(fd);
        return refused(
            QCoreApplication::translate("quorvel::PrivateFiles", "it belongs to another user"));
    }
    QByteArray bytes;
    bytes.reserve(qsizetype(std::min<qint64>(st.st_size, maxBytes) + 1));
    char buffer[64 * 1024];
    // Ends at the end of the file or once the limit is passed. With maxBytes 100, a 300-byte file
    // can arrive in one read and is then cut to 101 bytes; one of exactly 100 takes another read,
    // which returns 0.
    while (bytes.size() <= maxBytes) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            const int code = errno;
            ::close(fd);
            return Outcome::failed(Failure::BrokeOff, systemWords(code));
        }
        bytes.append(buffer, qsizetype(got));
    }
    ::close(fd);
    if (bytes.size() > maxBytes + 1) bytes.truncate(qsizetype(maxBytes + 1));
    return bytes;
}

}  // namespace quorvel
