// SPDX-License-Identifier: GPL-3.0-or-later
#include "utils/FileUtility.h"

namespace quorvel {

// Gives the file dialogs a common height on the screen, 6 pixels below workTop, and runs a
// utility's dialog between a title and a cleared status line.
int utilityDialogY(const App& app) {
    return app.ports.ui.clientTopLeft().y() + app.display.workTop + 6;
}

void runFileUtility(App& app, const QString& title, FileUtilityDialog dialog) {
    Ui& ui = app.ui();
    ui.playSound(SoundId::Wave1);
    ui.writeStatus(title, colours::Black);
    // Comes before the dialog, whose directory is read from the same file object through folder().
    app.session.file.handedToUtility(app.session.startDirectory);
    (app.velkit().*dialog)(app.session.file.folder(), app.display.mainWidth, utilityDialogY(app));
    ui.clearStatus();
}

}  // namespace quorvel
