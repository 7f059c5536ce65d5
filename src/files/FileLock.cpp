// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <utility>

#include "files/NativePath.h"

namespace quorvel {

namespace {

Outcome systemFailure(int code) {
    return Outcome::failed(code == EACCES ? Failure::CannotOpen : Failure::CannotWrite,
                           QString::fromLocal8Bit(std::strerror(code)));
}

// A new lock file: made and locked under a name of its own, then linked to the name (which
// fails when the name exists). -1 with errno EEXIST: someone else made it meanwhile.
int makeLocked(const QByteArray& path) {
    const QByteArray staging =
        path + ".~" + QByteArray::number(QRandomGenerator::global()->generate(), 16);
    const int fd =
        ::open(staging.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::link(staging.constData(), path.constData()) != 0) {
        const int code = errno;
        ::unlink(staging.constData());
        ::close(fd);
        errno = code;
        return -1;
    }
    ::unlink(staging.constData());
    return fd;
}

}  // namespace

QString heldElsewhereWords() {
    return QCoreApplication::translate("quorvel::FileLock",
                                       "it is in use by another running program");
}

bool heldElsewhere(const Outcome& failure) {
    return failure.failure() == Failure::Refused && failure.words() == heldElsewhereWords();
}

Expected<FileLock> FileLock::take(const QString& path) {
    const QByteArray native = encodeNativePath(path);
    // A few turns at most: each one is lost only to another program removing or making
    // the same file at the same moment.
    for (int turn = 0; turn < 8; ++turn) {
        int fd = ::open(native.constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0 && errno == ENOENT) {
            fd = makeLocked(native);
            if (fd >= 0) return FileLock(fd, path);
            if (errno == EEXIST) continue;
            return systemFailure(errno);
        }
        if (fd < 0) return systemFailure(errno);
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int code = errno;
            ::close(fd);
            if (code == EWOULDBLOCK) return Outcome::failed(Failure::Refused, heldElsewhereWords());
            return systemFailure(code);
        }
        // Still the file of that name? Its holder may have removed it before letting go.
        struct stat opened {
        }, named{};
        if (::fstat(fd, &opened) == 0 && ::lstat(native.constData(), &named) == 0 &&
            opened.st_dev == named.st_dev && opened.st_ino == named.st_ino) {
            if (!S_ISREG(opened.st_mode) || opened.st_uid != ::geteuid()) {
                ::close(fd);
                return Outcome::failed(
                    Failure::Refused,
                    QCoreApplication::translate("quorvel::FileLock",
                                                "its lock is not the user's own file"));
            }
            return FileLock(fd, path);
        }
        ::close(fd);
    }
    return Outcome::failed(
        Failure::CannotOpen,
        QCoreApplication::translate("quorvel::FileLock", "its lock keeps changing"));
}

FileLock::~FileLock() {
    release();
}

FileLock::FileLock(FileLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        release();
        fd_ = std::exchange(other.fd_, -1);
        path_ = std::move(other.path_);
    }
    return *this;
}

void FileLock::removeAndRelease() {
    if (fd_ < 0) return;
    ::unlink(encodeNativePath(path_).constData());
    release();
}

void FileLock::release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

}  // namespace quorvel
