#include "ChangeDirectory.h"

#include "Captions.h"
#include "FileUtility.h"

namespace quorvel {

void changeDirectory(App& app) {
    IndexStore& store = app.store;
    store.startDirectory = app.velkit()
                               .chooseDirectory(store.startDirectory, app.display.mainWidth,
                                                utilityDialogY(app))
                               .trimmed();
    app.ui().redrawMainWindow();
    app.ui().showStatus(QStringLiteral("Path: ") + store.startDirectory, colours::Blue,
                        StatusTicks);
}

}  // namespace quorvel
