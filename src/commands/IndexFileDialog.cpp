// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/IndexFileDialog.h"

#include "commands/Captions.h"
#include "commands/FileNames.h"

namespace quorvel {

bool chooseIndexFile(App& app, FileMode mode) {
    Session& session = app.session;
    const FileChoice choice = app.velkit().fileSelect(
        session.startDirectory, QString(), captionFor(app), QStringLiteral("oqx"),
        app.display.mainWidth, app.ui().clientTopLeft().y(), mode);
    // Write names its file with the extension forced; the name chosen is that one.
    const bool named = !choice.name.isEmpty();
    session.file.chosen(choice.directory, named && mode == FileMode::Write
                                              ? withIndexExtension(choice.name)
                                              : choice.name);
    return named;
}

}  // namespace quorvel
