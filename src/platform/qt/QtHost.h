// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The machine: memory, time, pointing devices, the current directory, the terminal, the help
// viewer and the end of the program.

#include <QByteArray>
#include <QPointer>
#include <QStringList>
#include <optional>

#include "platform/Host.h"

namespace quorvel {

class HelpViewerWindow;

class QtHost final : public Host {
public:
    QtHost();
    ~QtHost() override;

    qint64 freeMemoryBytes() override;
    QDateTime now() override;
    bool hasPointingDevice() override;
    QString currentDirectory() override;
    bool setCurrentDirectory(const QString& directory) override;
    QString volumeOf(const QString& path) override;
    QString installedDataDirectory() override;
    void startTerminal() override;
    void openHelp(const QString& helpFile, bool contents) override;
    void exitProgram() override;

    // The one help viewer, once it has been opened.
    HelpViewerWindow* helpViewer() const;

private:
    QPointer<HelpViewerWindow> helpViewer_;
};

// The "MemAvailable" line of /proc/meminfo, in bytes.
std::optional<qint64> memAvailableBytes(const QByteArray& meminfo);

// The terminals to try, in order: $TERMINAL (a program name, never a command line),
// x-terminal-emulator, then the common ones.
QStringList terminalCandidates(const QString& terminalVariable);

}  // namespace quorvel
