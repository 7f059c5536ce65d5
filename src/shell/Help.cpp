#include "Help.h"

#include "ErrorReport.h"
#include "Captions.h"

#include <QFileInfo>

namespace quorvel {

void showHelp(App& app, bool contents) {
    runGuarded(app, [&] {
        const QString name = QString::fromLatin1(HelpFileName);
        QString path = app.host().currentDirectory() + name;
        if (!QFileInfo(path).isFile()) path = app.host().installedDataDirectory() + name;
        if (QFileInfo(path).isFile()) {
            app.ui().playSound(SoundId::Wave1);
            app.host().openHelp(path, contents);
        } else {
            app.ui().playSound(SoundId::Wave2);
            app.ui().showStatus(QStringLiteral("Can't find ") + name + QLatin1Char('!'),
                                colours::DarkRed, StatusTicks);
        }
    });
}

}  // namespace quorvel
