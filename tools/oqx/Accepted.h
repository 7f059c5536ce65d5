// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Loading for the commands that work on the items: only a file the program accepts.

#include <QIODevice>
#include <optional>

#include "oqx/Index.h"

namespace quorvel::oqx {

// Loads the file into index. When it cannot be read, or the program would reject it
// (empty or corrupted), says so on err as "oqx: FILE: reason" and returns the exit
// status; nothing when the file was accepted.
std::optional<int> loadAccepted(const QString& path, LoadedIndex& index, QIODevice& err);

}  // namespace quorvel::oqx
