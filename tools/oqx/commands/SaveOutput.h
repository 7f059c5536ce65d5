// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the commands of oqx put a file in place: safely (the old file stays whole on any
// failure), never over a file the user may not write, and over a file they read only
// while it still holds what they read, looked at just before the new file takes its name.

#include <QIODevice>
#include <QString>
#include <optional>

#include "core/IndexStore.h"
#include "files/FileIdentity.h"
#include "files/ReplaceFile.h"

namespace quorvel::oqx {

// True when both paths name one existing file (links followed): the same device and
// inode, or the same canonical path.
bool sameFile(const QString& path, const QString& otherPath);

// Saves path with write. Refused with status 1, named as "oqx: FILE: reason" and left as
// it is: a file the user may not write, and, when `read` says what the file was when it
// was read, a file that holds other bytes now. Any other failure: status 2. Nothing when
// the new file is in place.
// With a backup path, the old file is kept there once the new one is written whole, just
// before it takes the name: a write that fails (a full disk) leaves no backup behind.
std::optional<int> saveOutput(const QString& path, const FileWriter& write, QIODevice& err,
                              const FileIdentity* read = nullptr,
                              const QString& backupPath = QString());
std::optional<int> saveOutput(const QString& path, const IndexStore& store, QIODevice& err,
                              const FileIdentity* read = nullptr,
                              const QString& backupPath = QString());

// The words for a file that changed since it was read.
QString changedSinceRead();

}  // namespace quorvel::oqx
