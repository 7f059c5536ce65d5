// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A PCM wave file taken apart in memory: its format, its samples and its length. QtCore only,
// so that the program knows how long a cue lasts without loading the sound device.

#include <QByteArray>
#include <optional>

namespace quorvel {

struct WaveData {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;  // 8 (unsigned) or 16 (signed)
    QByteArray samples;     // the bytes of the "data" chunk
    int durationMs = 0;
};

// The sound in a complete RIFF wave file of 8- or 16-bit PCM; nothing for anything else.
std::optional<WaveData> parseWave(const QByteArray& file);

// What every sound is played as, so that one audio output serves all of them.
inline constexpr int OutputSampleRate = 22050;
inline constexpr int OutputChannels = 2;  // 16-bit signed, little-endian, interleaved

// The wave's samples in the output format: 8-bit widened, mono doubled to both channels,
// more than two channels down to the first two, another rate stretched to the output's.
QByteArray toOutputFrames(const WaveData& wave);

}  // namespace quorvel
