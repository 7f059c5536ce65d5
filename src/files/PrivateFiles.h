// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A folder of the user's own and the files in it: what the program keeps there (the
// recovery copies) is read back in a later run, so neither the folder nor a file in it may
// be one someone else could have put there or could change.

#include <QByteArray>
#include <QString>

#include "core/Outcome.h"

namespace quorvel {

// Makes the folder (and the folders above it) when missing and leaves it the user's
// alone (mode 0700). Refused when it is a symbolic link, not a folder, or another user's.
Outcome makePrivateFolder(const QString& path);

// The bytes of a file that is the user's own regular file, not a link; at most maxBytes
// + 1 of them, so that the caller sees one that is too large. Missing when there is none;
// Refused for a link, a folder, a device or another user's file; BrokeOff when a read
// fails part way (never a file cut short).
Expected<QByteArray> readPrivateFile(const QString& path, qint64 maxBytes);

}  // namespace quorvel
