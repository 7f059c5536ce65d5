// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a whole text file with a size cap, and writing one safely.

#include <QByteArray>
#include <QString>

#include "core/Outcome.h"

namespace quorvel::oqx {

// The bytes of the file at path ("-": standard input); a failure when it cannot be read
// or holds more than maxBytes, which are all that is read of it.
Expected<QByteArray> readCapped(const QString& path, qint64 maxBytes);

// Writes through a safe save: the file at path is replaced only once every byte is
// written and flushed; on any failure the old file stays whole.
Outcome saveBytes(const QString& path, const QByteArray& bytes);

}  // namespace quorvel::oqx
