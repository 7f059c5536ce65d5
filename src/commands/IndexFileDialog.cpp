// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/IndexFileDialog.h"

#include "commands/Captions.h"

namespace quorvel {

// Runs the file dialog and stores its choice in the session before testing it, so a choice without
// a name also overwrites the current directory and name; currentFilePath stays as it was.
bool chooseIndexFile(App& app, FileMode mode) {
    Session& session = app.session;
    const FileChoice choice = app.velkit().fileSelect(
        session.startDirectory, QString(), captionFor(app), QStringLiteral("oqx"),
        app.display.mainWidth, app.ui().clientTopLeft().y(), mode);
    session.currentFileDir = choice.directory;
    session.currentFileName = choice.name;
    return !choice.name.isEmpty();
}

}  // namespace quorvel
