// SPDX-License-Identifier: GPL-3.0-or-later
// The device module's one exported function.

#include <QtGlobal>

#include "platform/qt/AudioSinkOutput.h"
#include "platform/qt/DeviceModule.h"
#include "platform/qt/QtPrinter.h"

namespace quorvel {
namespace {

// Makes a new audio output or printer at each call, owned by the caller; the module object itself
// holds no state.
class QtDeviceModule final : public DeviceModule {
public:
    std::unique_ptr<SoundOutput> openSoundOutput() override {
        return std::make_unique<AudioSinkOutput>();
    }
    std::unique_ptr<Printer> makePrinter() override { return std::make_unique<QtPrinter>(); }
};

}  // namespace
}  // namespace quorvel

// C linkage keeps the name unmangled, so that DeviceLoader can resolve it by
// DeviceModuleEntryName.
extern "C" Q_DECL_EXPORT quorvel::DeviceModule* quorvelDeviceModule() {
    static quorvel::QtDeviceModule module;
    return &module;
}
