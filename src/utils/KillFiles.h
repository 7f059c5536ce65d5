#pragma once
// Kill: asks which files to delete, and deletes them.

#include "App.h"

namespace quorvel {

void killFiles(App& app);

}  // namespace quorvel
