// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rename: asks for a file and its new name, and renames it.

#include "commands/App.h"

namespace quorvel {

void renameFile(App& app);

}  // namespace quorvel
