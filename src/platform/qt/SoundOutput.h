// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The machine's audio output, opened once and kept: it takes a sound and plays it out while
// the program goes on.

#include <QByteArray>

namespace quorvel {

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Starts the frames (toOutputFrames) and returns at once; false when nothing will sound:
    // no device, a device that refused the format, or a sound server that has gone away.
    virtual bool start(const QByteArray& frames) = 0;
};

}  // namespace quorvel
