// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Puts the editing commands (Input, View Item, Modify, Find, Sort) into the App's procedures.

#include "commands/App.h"

namespace quorvel {

void installEditCommands(App& app);

}  // namespace quorvel
