// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "commands/App.h"

namespace quorvel {

// Write: asks for a name, offers a backup of an existing file, saves the store and reads
// the saved file back.
void writeCommand(App& app);

}  // namespace quorvel
