// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program's device module (a shared library of its own, loaded when a cue is first
// played or Print first chosen) gives the program: the audio output and the printer. Only
// the module links the multimedia, print and spooler libraries, so that start-up does not
// load them.

#include <memory>

namespace quorvel {

class Printer;
class SoundOutput;

class DeviceModule {
public:
    virtual ~DeviceModule() = default;
    // The default audio output, opened now; it plays nothing when there is none.
    virtual std::unique_ptr<SoundOutput> openSoundOutput() = 0;
    // The default printer of the spooler.
    virtual std::unique_ptr<Printer> makePrinter() = 0;
};

// The one function the module exports: its DeviceModule, which lives as long as the module.
using DeviceModuleEntry = DeviceModule* (*)();
inline constexpr char DeviceModuleEntryName[] = "quorvelDeviceModule";

}  // namespace quorvel
