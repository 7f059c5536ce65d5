// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plays the program's sounds from the resources, to their end, without taking user input
// meanwhile. Without an audio device, or when anything fails, it plays nothing and returns.

#include <map>
#include <optional>

#include "platform/Ui.h"
#include "platform/qt/WaveData.h"

namespace quorvel {

class SoundPlayer {
public:
    void play(SoundId sound);

    // The resource path of a sound, ":/sounds/WAVE_1.wav" ...
    static QString resourcePath(SoundId sound);

private:
    const std::optional<WaveData>& load(SoundId sound);

    // Parsed once per run; a sound that is missing or broken stays empty.
    std::map<SoundId, std::optional<WaveData>> loaded_;
};

}  // namespace quorvel
