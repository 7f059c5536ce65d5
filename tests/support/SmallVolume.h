// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A volume of its own for a test: a move between two of them is a copy, and a full one
// shows what a full disk does.

#include <sys/mount.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

namespace quorvel::testing {

// A small file system (16 KiB unless told) mounted in the folder while it lives, where
// mounting is allowed.
struct SmallVolume {
    QString path;
    bool mounted = false;
    explicit SmallVolume(const QString& where, const QByteArray& size = "16k") : path(where) {
        QDir().mkpath(path);
        mounted = mount("tmpfs", QFile::encodeName(path).constData(), "tmpfs", 0,
                        QByteArray("size=" + size).constData()) == 0;
    }
    ~SmallVolume() {
        if (mounted) umount(QFile::encodeName(path).constData());
    }
    // Mounted again read-only, as a write-protected stick or a read-only share is.
    bool makeReadOnly() const {
        return mount(nullptr, QFile::encodeName(path).constData(), nullptr, MS_REMOUNT | MS_RDONLY,
                     nullptr) == 0;
    }
};

}  // namespace quorvel::testing
