// SPDX-License-Identifier: GPL-3.0-or-later
#include "utils/ChangeDirectory.h"

#include <QCoreApplication>

#include "commands/Captions.h"
#include "utils/FileUtility.h"

namespace quorvel {

// Offers the present start directory in a dialog and stores whatever comes back, trimmed, as the
// new one in the session. The window is redrawn first, so that the path is written on a fresh
// status line.
void changeDirectory(App& app) {
    Session& session = app.session;
    session.startDirectory =
        app.velkit()
            .chooseDirectory(session.startDirectory, app.display.mainWidth, utilityDialogY(app))
            .trimmed();
    app.ui().redrawMainWindow();
    app.ui().showStatus(
        QCoreApplication::translate("quorvel::ChangeDirectory", "Path: ") + session.startDirectory,
        colours::Blue, StatusTicks);
}

}  // namespace quorvel
