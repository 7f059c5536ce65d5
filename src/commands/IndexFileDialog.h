// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "commands/App.h"
#include "platform/Velkit.h"

namespace quorvel {

// The file dialog of Read and Write, starting in the start directory: the folder and name
// it returns become the chosen ones (for Write with the index extension forced). False
// when no name was chosen.
bool chooseIndexFile(App& app, FileMode mode);

}  // namespace quorvel
