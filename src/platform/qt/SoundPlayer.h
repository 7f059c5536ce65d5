// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Starts the program's sounds from the resources on the audio output and says how long the
// program is to hold for each: the sound's own length from its header, less the time the
// start took. The sound plays out on its own; the output is asked for at the first cue.

#include <functional>
#include <map>
#include <optional>

#include "platform/Ui.h"
#include "platform/qt/WaveData.h"

namespace quorvel {

class SoundOutput;

class SoundPlayer {
public:
    // The audio output, asked for at the first cue; null: silence.
    using OutputSource = std::function<SoundOutput*()>;
    explicit SoundPlayer(OutputSource output) : output_(std::move(output)) {}

    // Starts the sound and returns the milliseconds still to hold for it; 0 when nothing
    // sounds (no output, no device, a missing or broken resource).
    int start(SoundId sound);

    // The resource path of a sound, ":/sounds/WAVE_1.wav" ...
    static QString resourcePath(SoundId sound);

    struct Loaded {
        QByteArray frames;  // in the output's format
        int durationMs = 0;
    };

private:
    const std::optional<Loaded>& load(SoundId sound);

    OutputSource output_;
    // Parsed once per run; a sound that is missing or broken stays empty.
    std::map<SoundId, std::optional<Loaded>> loaded_;
};

}  // namespace quorvel
