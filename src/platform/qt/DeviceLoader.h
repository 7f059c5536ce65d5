// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Loads the program's device module the first time a sound or the printer is asked for, and
// keeps what it opened: one audio output and one printer for the whole run. A module that is
// missing or broken leaves the program silent and without a printer.

#include <QLibrary>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "platform/Printer.h"
#include "platform/qt/SoundOutput.h"

namespace quorvel {

class DeviceModule;

class DeviceLoader {
public:
    // Whether a sound server may be reached; without one the module is not loaded for sound.
    using SoundServerCheck = std::function<bool()>;

    // The module installed with the program, found beside it (bin/ -> lib/.../quorvel/).
    DeviceLoader();
    // The module at that path (tests, benchmarks); an empty path: no module.
    explicit DeviceLoader(QString modulePath, SoundServerCheck soundServer = machineSoundServer);

    static bool machineSoundServer();
    ~DeviceLoader();
    DeviceLoader(const DeviceLoader&) = delete;
    DeviceLoader& operator=(const DeviceLoader&) = delete;

    static QString installedModulePath();

    // Each null when the module could not be loaded.
    SoundOutput* soundOutput();
    Printer* printer();

    bool moduleLoaded() const { return module_ != nullptr; }

private:
    DeviceModule* module();

    QString path_;
    SoundServerCheck soundServer_;
    std::optional<bool> soundServerSeen_;
    QLibrary library_;
    bool tried_ = false;
    DeviceModule* module_ = nullptr;
    std::unique_ptr<SoundOutput> sound_;
    std::unique_ptr<Printer> printer_;
};

}  // namespace quorvel
