// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a file was at one moment: which file (device and inode), how long, when last
// changed, and a digest of its bytes. Two identities that differ in any of these mean the
// file was replaced or changed in between.

#include <QByteArray>
#include <QCryptographicHash>
#include <QString>
#include <QtGlobal>

namespace quorvel {

// The digest that names or compares bytes for good: BLAKE2b-256, which Qt computes about
// seven times as fast as SHA-256 (1.7 against 11.7 ms for 16000 items).
inline constexpr QCryptographicHash::Algorithm DigestAlgorithm = QCryptographicHash::Blake2b_256;
QByteArray contentDigest(QByteArrayView bytes);  // hex

// A quick digest that tells whether bytes changed between two looks in this program (64
// bits, 0.06 ms for 16000 items, so that every Read can take it; no defence against
// someone who sets out to make two files alike). Fed in pieces, each folded into the last.
class ChangeDigest {
public:
    void add(QByteArrayView piece);
    QByteArray hex() const;

private:
    size_t state_ = 0;
};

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

}  // namespace quorvel
