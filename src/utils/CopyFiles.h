#pragma once
// Copy or move: asks which files to copy or move where, and does it.

#include "App.h"

namespace quorvel {

void copyFiles(App& app);

}  // namespace quorvel
