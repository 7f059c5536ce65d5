// SPDX-License-Identifier: GPL-3.0-or-later
#include "utils/UtilityCommands.h"

#include <QCoreApplication>
#include <memory>

#include "utils/ChangeDirectory.h"
#include "utils/FileUtility.h"
#include "utils/FreeSpace.h"

namespace quorvel {

namespace {

// The utilities the dialog library does all the work of, by their place in the popup.
struct LibraryUtility {
    int position;
    const char* title;  // in the status line while the dialog runs (English)
    FileUtilityDialog dialog;
};

constexpr LibraryUtility libraryUtilities[] = {
    {3, QT_TRANSLATE_NOOP("quorvel::UtilityCommands", "Copy/Move File(s)"), &Velkit::copyFiles},
    {4, QT_TRANSLATE_NOOP("quorvel::UtilityCommands", "Kill File(s)"), &Velkit::killFiles},
    {5, QT_TRANSLATE_NOOP("quorvel::UtilityCommands", "ReName File"), &Velkit::renameFile},
    {6, QT_TRANSLATE_NOOP("quorvel::UtilityCommands", "Create a Folder"), &Velkit::makeFolder},
};

constexpr int FreeSpacePosition = 2;
constexpr int ChangeDirectoryPosition = 7;

}  // namespace

void installUtilityCommands(App& app) {
    CommandTable& table = app.commands;
    // The volume Free Space offers lives as long as the procedure.
    table.install(Command::Utilities, FreeSpacePosition,
                  [&app, drive = std::make_shared<QString>()] { freeSpace(app, *drive); });
    for (const LibraryUtility& u : libraryUtilities)
        table.install(Command::Utilities, u.position, [&app, u] {
            runFileUtility(app, QCoreApplication::translate("quorvel::UtilityCommands", u.title),
                           u.dialog);
        });
    table.install(Command::Utilities, ChangeDirectoryPosition, [&app] { changeDirectory(app); });
}

}  // namespace quorvel
