// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a whole text file with a size cap.

#include <QByteArray>
#include <QString>

#include "core/Outcome.h"

namespace quorvel::oqx {

// The bytes of the file at path ("-": standard input); a failure when it cannot be read
// or holds more than maxBytes, which are all that is read of it.
Expected<QByteArray> readCapped(const QString& path, qint64 maxBytes);

}  // namespace quorvel::oqx
