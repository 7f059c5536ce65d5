// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/ReadCommand.h"

#include <QCoreApplication>

#include "commands/Captions.h"
#include "commands/ErrorReport.h"
#include "commands/IndexFileDialog.h"
#include "commands/LoadIndexFile.h"
#include "commands/Recovery.h"

namespace quorvel {

// Loads an index chosen by the user, but only into an empty store, so items in memory are not
// replaced. It then offers any recovery copy that belongs to the loaded file.
void readCommand(App& app) {
    const IndexStore& store = app.store;
    Session& session = app.session;
    Ui& ui = app.ui();
    // Declared outside the guarded lambda, so it still exists while an error report is shown.
    const CommandTitle title(session, QCoreApplication::translate("quorvel::CommandTable", "Read"));
    runGuarded(app, [&] {
        if (store.itemCount() != 0) {
            ui.playSound(SoundId::Wave2);
            const QString first =
                session.modified
                    ? QCoreApplication::translate("quorvel::ReadCommand", " WRITE then")
                    : QCoreApplication::translate("quorvel::ReadCommand", "Data in memory!");
            ui.showStatus(
                first + QCoreApplication::translate("quorvel::ReadCommand", " CLEAR it..."),
                colours::DarkRed, StatusTicks);
            return;
        }
        if (!chooseIndexFile(app, FileMode::Read)) {
            reportAborted(app);
            return;
        }
        loadIndexFile(app, LoadMode::StatusLine, session.file.folder() + session.file.name());
        // This must follow the load, since copies are matched by the path it records. After a
        // failed or refused load that path is empty and nothing is offered.
        offerRecoveryCopy(app, LoadMode::StatusLine);
    });
}

}  // namespace quorvel
