/*
 * Loads an index file, but only into an empty store. readCommand first turns down a store that
 * holds items, then asks for a file through chooseIndexFile, and joins directory and name into the
 * path before loadIndexFile runs. A dialog that yields no name ends in reportAborted.
 */
#include "ErrorReport.h"
#include "FileCommands.h"
#include "LoadIndexFile.h"
#include "Prompts.h"

namespace quorvel {

bool chooseIndexFile(App& app, FileMode mode) {
    IndexStore& store = app.store;
    const FileChoice choice = app.velkit().fileSelect(
        store.startDirectory, QString(), captionFor(store), QStringLiteral("oqx"),
        app.display.mainWidth, app.ui().clientTopLeft().y(), mode);
    store.currentFileDir = choice.directory;
    store.currentFileName = choice.name;
    return !choice.name.isEmpty();
}

void readCommand(App& app) {
    IndexStore& store = app.store;
    Ui& ui = app.ui();
    store.commandTitle = QStringLiteral("Read");
    runGuarded(app, [&] {
        if (store.itemCount() != 0) {
            ui.playSound(SoundId::Wave2);
            // Modified data gives " WRITE then CLEAR it...", unmodified data "Data in memory!
            // CLEAR it...".
            const QString first = store.modified ? QStringLiteral(" WRITE then")
                                                 : QStringLiteral("Data in memory!");
            ui.showStatus(first + QStringLiteral(" CLEAR it..."), colours::DarkRed, StatusTicks);
            return;
        }
        if (!chooseIndexFile(app, FileMode::Read)) {
            reportAborted(app);
            return;
        }
        // No separator is added, so the directory must end in one.
        store.currentFilePath = store.currentFileDir + store.currentFileName;
        loadIndexFile(app, LoadMode::StatusLine);
    });
}

}  // namespace quorvel
