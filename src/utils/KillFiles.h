// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Kill: asks which files to delete, and deletes them.

#include "commands/App.h"

namespace quorvel {

void killFiles(App& app);

}  // namespace quorvel
