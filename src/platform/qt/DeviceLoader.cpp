// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/DeviceLoader.h"

#include <QCoreApplication>
#include <cstdio>

#include "platform/qt/DeviceModule.h"
#include "platform/qt/SoundOutputThread.h"
#include "platform/qt/SoundServer.h"

namespace quorvel {

DeviceLoader::DeviceLoader() : DeviceLoader(installedModulePath()) {}

DeviceLoader::DeviceLoader(QString modulePath, SoundServerCheck soundServer)
    : path_(std::move(modulePath)), soundServer_(std::move(soundServer)) {}

bool DeviceLoader::machineSoundServer() {
    return soundServerInSight(machineSoundServerPlaces());
}

DeviceLoader::~DeviceLoader() {
    // What the module made goes before the module; the module itself stays mapped until
    // the process ends, as the libraries it loaded keep their own state.
    sound_.reset();
    printer_.reset();
}

QString DeviceLoader::installedModulePath() {
    return QCoreApplication::applicationDirPath() +
           QStringLiteral("/" QUORVEL_MODULE_FROM_BIN "/" QUORVEL_MODULE_FILE);
}

DeviceModule* DeviceLoader::module() {
    if (tried_) return module_;
    tried_ = true;
    if (path_.isEmpty()) return nullptr;
    library_.setFileName(path_);
    const auto entry = reinterpret_cast<DeviceModuleEntry>(library_.resolve(DeviceModuleEntryName));
    if (entry) module_ = entry();
    if (!module_)
        std::fprintf(stderr, "quorvel: no sound and no printing: %s\n",
                     qPrintable(library_.errorString()));
    return module_;
}

SoundOutput* DeviceLoader::soundOutput() {
    // Asked once: a machine without a sound server never loads the sound libraries.
    if (!soundServerSeen_) soundServerSeen_ = soundServer_ && soundServer_();
    if (!*soundServerSeen_) return nullptr;
    // Opened on a thread of its own: a server that never answers holds up that thread only.
    if (!sound_ && module())
        sound_ = std::make_unique<SoundOutputThread>(
            [module = module_] { return module->openSoundOutput(); });
    return sound_.get();
}

Printer* DeviceLoader::printer() {
    if (!printer_ && module()) printer_ = module_->makePrinter();
    return printer_.get();
}

}  // namespace quorvel
