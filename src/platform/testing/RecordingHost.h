// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The machine of the test double: settings a test chooses, and every request recorded.

#include <QStringList>

#include "platform/Clock.h"
#include "platform/Host.h"
#include "platform/testing/Transcript.h"

namespace quorvel::testing {

class RecordingHost final : public Host {
public:
    explicit RecordingHost(Transcript& transcript) : log_(transcript) {}

    qint64 freeMemory = 8388608;
    QDateTime clockNow{QDate(2026, 12, 21), QTime(9, 5, 3)};
    bool pointingDevice = true;
    QString directory = QStringLiteral("/");
    QString dataDirectory;  // the tests that need one point it at a fixture folder
    // The mounted volumes' roots; a path is on the longest root that begins it.
    QStringList volumeRoots{QStringLiteral("/")};
    bool exitRequested = false;

    qint64 freeMemoryBytes() override { return freeMemory; }
    QDateTime now() override { return clockNow; }
    bool hasPointingDevice() override { return pointingDevice; }
    QString currentDirectory() override { return directory; }
    bool setCurrentDirectory(const QString& dir) override;
    QString volumeOf(const QString& path) override;
    QString installedDataDirectory() override { return dataDirectory; }
    void startTerminal() override;
    void openHelp(const QString& helpFile, bool contents) override;
    void exitProgram() override;

private:
    Transcript& log_;
};

class RecordingClock final : public Clock {
public:
    explicit RecordingClock(Transcript& transcript) : log_(transcript) {}

    int waitedTicks = 0;

    void waitTicks(int ticks) override {
        log_.record(QStringLiteral("wait ") + QString::number(ticks));
        waitedTicks += ticks;
    }
    void waitMs(int ms) override {
        log_.record(QStringLiteral("wait ") + QString::number(ms) + QStringLiteral(" ms"));
    }

private:
    Transcript& log_;
};

}  // namespace quorvel::testing
