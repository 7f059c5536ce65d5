#pragma once
// Rename: asks for a file and its new name, and renames it.

#include "App.h"

namespace quorvel {

void renameFile(App& app);

}  // namespace quorvel
