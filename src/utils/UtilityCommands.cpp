// SPDX-License-Identifier: GPL-3.0-or-later
#include "utils/UtilityCommands.h"

#include <memory>

#include "utils/ChangeDirectory.h"
#include "utils/CopyFiles.h"
#include "utils/FreeSpace.h"
#include "utils/KillFiles.h"
#include "utils/MakeFolder.h"
#include "utils/RenameFile.h"

namespace quorvel {

void installUtilityCommands(App& app) {
    CommandProcedures& p = app.procedures;
    // The volume Free Space offers lives as long as the procedure.
    p.freeSpace = [&app, drive = std::make_shared<QString>()] { freeSpace(app, *drive); };
    p.copyFiles = [&app] { copyFiles(app); };
    p.killFiles = [&app] { killFiles(app); };
    p.renameFile = [&app] { renameFile(app); };
    p.makeFolder = [&app] { makeFolder(app); };
    p.changeDirectory = [&app] { changeDirectory(app); };
}

}  // namespace quorvel
