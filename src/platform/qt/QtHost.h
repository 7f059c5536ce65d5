// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The machine: memory, time, pointing devices, the current directory, the terminal and the
// end of the program. The help viewer is the shell's window, opened by the shell's host.

#include <QByteArray>
#include <QStringList>
#include <optional>

#include "platform/Host.h"

namespace quorvel {

class QtHost : public Host {
public:
    qint64 freeMemoryBytes() override;
    QDateTime now() override;
    bool hasPointingDevice() override;
    QString currentDirectory() override;
    bool setCurrentDirectory(const QString& directory) override;
    QString volumeOf(const QString& path) override;
    QString installedDataDirectory() override;
    void startTerminal() override;
    void exitProgram() override;
};

// The "MemAvailable" line of /proc/meminfo, in bytes.
std::optional<qint64> memAvailableBytes(const QByteArray& meminfo);

// The terminals to try, in order: $TERMINAL (a program name, never a command line),
// x-terminal-emulator, then the common ones.
QStringList terminalCandidates(const QString& terminalVariable);

}  // namespace quorvel
