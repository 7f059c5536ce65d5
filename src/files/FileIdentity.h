// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a file was at one moment: which file (device and inode), how long, when last
// changed, and a digest of its bytes. Two identities that differ in any of these mean the
// file was replaced or changed in between.

#include <QByteArray>
#include <QCryptographicHash>
#include <QString>
#include <QtGlobal>
#include <memory>
#include <optional>

namespace quorvel {

// The digest the cross-volume move compares a copy with its source by, within one run:
// BLAKE2b-256, which Qt computes about seven times as fast as SHA-256.
inline constexpr QCryptographicHash::Algorithm DigestAlgorithm = QCryptographicHash::Blake2b_256;

// The digest that tells whether bytes changed between two looks, in this run or in a
// later one on another machine: XXH3-64 (xxHash), whose value is fixed by its definition
// and the same in every process and version (0.06 ms for 16000 items, so that every Read
// can take it; no defence against someone who sets out to make two files alike). Stored
// in recovery notes and compared by Write's changed-on-disk check. Fed in pieces.
class ChangeDigest {
public:
    ChangeDigest();
    ~ChangeDigest();
    ChangeDigest(const ChangeDigest&) = delete;
    ChangeDigest& operator=(const ChangeDigest&) = delete;

    void add(QByteArrayView piece);
    QByteArray hex() const;  // 16 hex digits

private:
    struct State;
    std::unique_ptr<State> state_;
};

// The change digest of bytes held whole.
QByteArray changeDigestOf(QByteArrayView bytes);

// Which file a path names, links followed: two paths with one key name one file.
struct FileKey {
    quint64 device = 0;
    quint64 inode = 0;
    bool operator==(const FileKey&) const = default;
};

// The key of the file at path now; nothing when there is none (or it cannot be examined).
std::optional<FileKey> fileKeyOf(const QString& path);

struct FileIdentity {
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;  // nanoseconds since the epoch
    QByteArray digest;      // ChangeDigest of the bytes; empty when they could not be read

    // The file at path now (a symbolic link is followed); exists is false when there is none.
    static FileIdentity of(const QString& path);

    bool operator==(const FileIdentity&) const = default;
};

// Whether the file holds other bytes now than when `read` was taken. Touched, or saved
// again with the same bytes (under another inode, say), it has not changed; gone, there is
// nothing to lose. Bytes that could not be digested count as changed.
bool changedSince(const FileIdentity& read, const FileIdentity& now);

}  // namespace quorvel
