// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "commands/App.h"

namespace quorvel {

// Read: asks for an index file and loads it, unless items are held.
void readCommand(App& app);

}  // namespace quorvel
