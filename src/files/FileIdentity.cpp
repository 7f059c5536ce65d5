// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/FileIdentity.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xxhash.h>

#include <new>

#include "files/NativePath.h"

namespace quorvel {

namespace {

// The digest of an open regular file's bytes, or empty when a read fails.
QByteArray digestOf(int fd) {
    // Reads from the descriptor's current position, so fd must stand at the start of the file.
    // Memory stays at one 64 KiB buffer whatever the file's length, and the pieces give the same
    // digest as changeDigestOf would for the whole.
    ChangeDigest digest;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) return digest.hex();
        if (got < 0) {
            // A signal interrupted the read before any byte came; nothing is lost, so it is tried
            // again.
            if (errno == EINTR) continue;
            return QByteArray();
        }
        digest.add(QByteArrayView(buffer, got));
    }
}

}  // namespace

struct ChangeDigest::State {
    XXH3_state_t* xxh = XXH3_createState();
    State() {
        if (!xxh) throw std::bad_alloc();
        XXH3_64bits_reset(xxh);
    }
    ~State() { XXH3_freeState(xxh); }
};

std::optional<FileKey> fileKeyOf(const QString& path) {
    struct stat status {};
    if (::stat(encodeNativePath(path).constData(), &status) != 0) return std::nullopt;
    return FileKey{quint64(status.st_dev), quint64(status.st_ino)};
}

ChangeDigest::ChangeDigest() : state_(std::make_unique<State>()) {}
// Defined here because unique_ptr needs the complete State to delete it, and the header only
// declares it.
ChangeDigest::~ChangeDigest() = default;

void ChangeDigest::add(QByteArrayView piece) {
    XXH3_64bits_update(state_->xxh, piece.data(), size_t(piece.size()));
}

QByteArray ChangeDigest::hex() const {
    // Padding restores the leading zeros number() drops: 0x1a2b becomes twelve zeros and "1a2b".
    // changeDigestOf must format alike, as digests are compared as text.
    return QByteArray::number(quint64(XXH3_64bits_digest(state_->xxh)), 16).rightJustified(16, '0');
}

QByteArray changeDigestOf(QByteArrayView bytes) {
    return QByteArray::number(quint64(XXH3_64bits(bytes.data(), size_t(bytes.size()))), 16)
        .rightJustified(16, '0');
}

bool changedSince(const FileIdentity& read, const FileIdentity& now) {
    if (!read.exists || !now.exists) return false;
    // Inode and time are left out on purpose. Equal sizes with an empty new digest still give
    // true.
    return now.size != read.size || now.digest != read.digest || now.digest.isEmpty();
}

FileIdentity FileIdentity::of(const QString& path) {
    FileIdentity identity;
    // Non-blocking, so that a pipe put in the file's place cannot hold the caller.
    const int fd = ::open(encodeNativePath(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat st {};
    if (fd < 0) {
        // A file that exists but cannot be opened, for lack of permission say, still gets its
        // size, time and inode; its digest stays empty, so changedSince counts it as changed.
        if (::stat(encodeNativePath(path).constData(), &st) != 0) return identity;
    } else if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return identity;
    }
    identity.exists = true;
    identity.device = quint64(st.st_dev);
    identity.inode = quint64(st.st_ino);
    identity.size = qint64(st.st_size);
    identity.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    if (fd >= 0) {
        // Only regular files are read, as a device or pipe may have no end. Using the same
        // descriptor as fstat keeps digest and inode about one file, even if the name is replaced
        // meanwhile.
        if (S_ISREG(st.st_mode)) identity.digest = digestOf(fd);
        ::close(fd);
    }
    return identity;
}

}  // namespace quorvel
