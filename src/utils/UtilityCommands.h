#pragma once
// Puts the six file utilities into the command procedures.

#include "App.h"

namespace quorvel {

void installUtilityCommands(App& app);

}  // namespace quorvel
