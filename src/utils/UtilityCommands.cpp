#include "UtilityCommands.h"

#include "ChangeDirectory.h"
#include "CopyFiles.h"
#include "FreeSpace.h"
#include "KillFiles.h"
#include "MakeFolder.h"
#include "RenameFile.h"

#include <memory>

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
