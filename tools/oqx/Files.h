// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a whole text file with a size cap, and writing one safely.

#include <QByteArray>
#include <QString>
#include <optional>

namespace quorvel::oqx {

// The file's bytes; nothing, with the reason in error, when it cannot be read or holds
// more than maxBytes.
std::optional<QByteArray> readCapped(const QString& path, qint64 maxBytes, QString& error);

// Writes through QSaveFile: the file at path is replaced only once every byte is written
// and flushed; on any failure the old file stays whole.
bool saveBytes(const QString& path, const QByteArray& bytes, QString& error);

}  // namespace quorvel::oqx
