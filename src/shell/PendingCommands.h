#pragma once
// Until a subsystem installs its command procedures, each one says plainly that it is not
// there yet, so that a chosen command never does nothing at all.

#include "App.h"

namespace quorvel {

// Fills every procedure of app.procedures that is not installed.
void installPendingCommands(App& app);

}  // namespace quorvel
