// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Services of the machine the program runs on.

#include <QDateTime>
#include <QString>

namespace quorvel {

class Host {
public:
    virtual ~Host() = default;

    virtual qint64 freeMemoryBytes() = 0;
    virtual QDateTime now() = 0;
    virtual bool hasPointingDevice() = 0;

    // The process's current directory, ending with a separator.
    virtual QString currentDirectory() = 0;
    virtual bool setCurrentDirectory(const QString& directory) = 0;
    // The root path of the mounted volume that holds the path (ending with a separator),
    // or empty when none does.
    virtual QString volumeOf(const QString& path) = 0;
    // Where the program's shared files (the help) were installed, ending with a separator.
    virtual QString installedDataDirectory() = 0;

    // Starts the user's terminal emulator, detached; failures are not reported.
    virtual void startTerminal() = 0;
    // Opens the help viewer on the file at its contents, or on the page about the viewer.
    virtual void openHelp(const QString& helpFile, bool contents) = 0;

    // Ends the program once the current event has been handled.
    virtual void exitProgram() = 0;
};

}  // namespace quorvel
