// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Help.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "commands/Captions.h"
#include "commands/ErrorReport.h"

namespace quorvel {

// Finds the help file and hands it to the host, or plays the other sound and names the file in a
// red status line; runGuarded wraps the whole search.
void showHelp(App& app, bool contents) {
    runGuarded(app, [&] {
        const QString name = QString::fromLatin1(HelpFileName);
        QString path = app.host().currentDirectory() + name;
        // Both directory strings must end in a separator, as the name is appended directly; isFile
        // also turns down a folder of that name.
        if (!QFileInfo(path).isFile()) path = app.host().installedDataDirectory() + name;
        if (QFileInfo(path).isFile()) {
            app.ui().playSound(SoundId::Wave1);
            app.host().openHelp(path, contents);
        } else {
            app.ui().playSound(SoundId::Wave2);
            app.ui().showStatus(QCoreApplication::translate("quorvel::Help", "Can't find ") + name +
                                    QLatin1Char('!'),
                                colours::DarkRed, StatusTicks);
        }
    });
}

}  // namespace quorvel
