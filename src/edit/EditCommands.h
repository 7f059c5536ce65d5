// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Installs the editing commands (Input, View Item, Modify, Find, Sort) in the command table.

#include "commands/App.h"

namespace quorvel {

void installEditCommands(App& app);

}  // namespace quorvel
