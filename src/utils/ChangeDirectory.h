#pragma once
// Directory [Change]: asks for the directory in which the file dialogs and the utilities
// start from now on. The program's own current directory stays.

#include "App.h"

namespace quorvel {

void changeDirectory(App& app);

}  // namespace quorvel
