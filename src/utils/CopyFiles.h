// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Copy or move: asks which files to copy or move where, and does it.

#include "commands/App.h"

namespace quorvel {

void copyFiles(App& app);

}  // namespace quorvel
