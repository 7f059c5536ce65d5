// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ProgramCommands.h"

#include "edit/EditCommands.h"
#include "shell/Dispatcher.h"
#include "utils/UtilityCommands.h"
#include "view/ViewCommands.h"

namespace quorvel {

// Fills the command table's procedure slots one subsystem after another, then reports the slots
// still empty, which main takes as a reason to stop.
QStringList installProgramCommands(App& app) {
    installShellCommands(app);
    installEditCommands(app);
    installUtilityCommands(app);
    installViewCommands(app);
    return app.commands.missing();
}

}  // namespace quorvel
