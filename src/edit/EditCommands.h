#pragma once
// Puts the editing commands (Input, View Item, Modify, Find, Sort) into the App's procedures.

#include "App.h"

namespace quorvel {

void installEditCommands(App& app);

}  // namespace quorvel
