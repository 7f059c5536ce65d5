// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "commands/App.h"

namespace quorvel {

// Installs View Index, Print Index and Print Item in the command table.
void installViewCommands(App& app);

}  // namespace quorvel
