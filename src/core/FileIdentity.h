// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a file was at one moment: which file (device and inode), how long, when last
// changed, and a digest of its bytes. Two identities that differ in any of these mean the
// file was replaced or changed in between.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace quorvel {

struct FileIdentity {
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;  // nanoseconds since the epoch
    QByteArray digest;      // SHA-256 of the bytes, hex; empty when they could not be read

    // The file at path now (a symbolic link is followed); exists is false when there is none.
    static FileIdentity of(const QString& path);

    bool operator==(const FileIdentity&) const = default;
};

}  // namespace quorvel
