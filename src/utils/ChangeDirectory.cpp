// SPDX-License-Identifier: GPL-3.0-or-later
#include "utils/ChangeDirectory.h"

#include "commands/Captions.h"
#include "utils/FileUtility.h"

namespace quorvel {

void changeDirectory(App& app) {
    IndexStore& store = app.store;
    store.startDirectory =
        app.velkit()
            .chooseDirectory(store.startDirectory, app.display.mainWidth, utilityDialogY(app))
            .trimmed();
    app.ui().redrawMainWindow();
    app.ui().showStatus(QStringLiteral("Path: ") + store.startDirectory, colours::Blue,
                        StatusTicks);
}

}  // namespace quorvel
