// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Installs the six file utilities as the procedures of the Utilities command's popup.

#include "commands/App.h"

namespace quorvel {

void installUtilityCommands(App& app);

}  // namespace quorvel
