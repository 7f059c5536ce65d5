// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A PCM wave file taken apart in memory: its format, its samples and its length.

#include <QAudioFormat>
#include <QByteArray>
#include <optional>

namespace quorvel {

struct WaveData {
    QAudioFormat format;
    QByteArray samples;  // the bytes of the "data" chunk
    int durationMs = 0;
};

// The sound in a complete RIFF wave file of 8- or 16-bit PCM; nothing for anything else.
std::optional<WaveData> parseWave(const QByteArray& file);

}  // namespace quorvel
