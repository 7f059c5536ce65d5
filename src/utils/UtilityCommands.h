// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Puts the six file utilities into the command procedures.

#include "commands/App.h"

namespace quorvel {

void installUtilityCommands(App& app);

}  // namespace quorvel
