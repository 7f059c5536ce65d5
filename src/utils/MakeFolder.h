// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Make folder: asks for the new folder's name, and creates it.

#include "commands/App.h"

namespace quorvel {

void makeFolder(App& app);

}  // namespace quorvel
