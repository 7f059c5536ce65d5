// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Directory [Change]: asks for the directory in which the file dialogs and the utilities
// start from now on. The program's own current directory stays.

#include "commands/App.h"

namespace quorvel {

void changeDirectory(App& app);

}  // namespace quorvel
