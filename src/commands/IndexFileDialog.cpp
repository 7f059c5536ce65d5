// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/IndexFileDialog.h"

#include "commands/Captions.h"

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

}  // namespace quorvel
