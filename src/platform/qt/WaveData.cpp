// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/WaveData.h"

#include <QtEndian>

namespace quorvel {

namespace {

// Takes a RIFF wave apart and converts its samples to the one output format. parseWave walks the
// chunks until it has both a format and data, cuts the data to whole frames and works out the
// length. toOutputFrames divides by the channels, sample size and rate, so it needs a wave with
// the values parseWave lets through. The small readers check no bounds; their callers must.
quint16 u16At(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 u32At(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

constexpr quint16 PcmFormatTag = 1;
constexpr qsizetype RiffHeaderSize = 12;
constexpr qsizetype ChunkHeaderSize = 8;
constexpr qsizetype PcmFormatSize = 16;

// One sample of the wave, as a signed 16-bit value.
qint16 sampleAt(const WaveData& wave, qsizetype frame, int channel) {
    const qsizetype index = frame * wave.channels + channel;
    // Unsigned 8-bit samples are centred on 128: 0 becomes -32768, 128 becomes 0 and 255 becomes
    // 32512.
    if (wave.bitsPerSample == 8) return qint16((quint8(wave.samples[index]) - 128) * 256);
    return qFromLittleEndian<qint16>(wave.samples.constData() + index * 2);
}

}  // namespace

std::optional<WaveData> parseWave(const QByteArray& file) {
    if (file.size() < RiffHeaderSize || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return std::nullopt;

    std::optional<WaveData> format;
    std::optional<QByteArray> samples;
    qsizetype at = RiffHeaderSize;
    while (at + ChunkHeaderSize <= file.size() && !(format && samples)) {
        const QByteArray id = file.mid(at, 4);
        const qsizetype size = u32At(file, at + 4);
        const qsizetype body = at + ChunkHeaderSize;
        // The loop condition keeps body within the file, so the remainder is not negative.
        if (size > file.size() - body) return std::nullopt;  // a chunk cut short

        if (id == "fmt ") {
            // At least 16 bytes, already known to be in the file, cover the last field read below,
            // at offset 14.
            if (size < PcmFormatSize || u16At(file, body) != PcmFormatTag) return std::nullopt;
            WaveData f;
            f.channels = u16At(file, body + 2);
            f.sampleRate = int(u32At(file, body + 4));
            f.bitsPerSample = u16At(file, body + 14);
            if (f.channels < 1 || f.sampleRate < 1 ||
                (f.bitsPerSample != 8 && f.bitsPerSample != 16))
                return std::nullopt;
            format = f;
        } else if (id == "data") {
            samples = file.mid(body, size);
        }
        // A 5-byte chunk is followed by one pad byte, so the next header starts 6 bytes after
        // body.
        at = body + size + (size & 1);  // chunks are padded to an even length
    }
    if (!format || !samples) return std::nullopt;

    WaveData wave = *format;
    const qint64 bytesPerFrame = qint64(wave.channels) * wave.bitsPerSample / 8;
    // With 16-bit stereo a frame is 4 bytes, so 10 bytes of data are cut to 8.
    wave.samples = samples->left(samples->size() / bytesPerFrame * bytesPerFrame);
    wave.durationMs = int(qint64(wave.samples.size()) * 1000 / (bytesPerFrame * wave.sampleRate));
    return wave;
}

QByteArray toOutputFrames(const WaveData& wave) {
    const qsizetype frames = wave.samples.size() / (wave.channels * wave.bitsPerSample / 8);
    // At 11025 Hz, 100 frames become 200. Rounding down here and in the loop keeps the source
    // frame in range: output frame 199 reads frame 99.
    const qsizetype outFrames = qsizetype(qint64(frames) * OutputSampleRate / wave.sampleRate);
    QByteArray out(outFrames * OutputChannels * 2, Qt::Uninitialized);
    char* to = out.data();
    for (qsizetype i = 0; i < outFrames; ++i) {
        // Takes the source frame at or before the output's moment, without blending neighbours:
        // from 11025 Hz, output frames 2 and 3 both read frame 1.
        const qsizetype from = qsizetype(qint64(i) * wave.sampleRate / OutputSampleRate);
        const qint16 left = sampleAt(wave, from, 0);
        const qint16 right = wave.channels > 1 ? sampleAt(wave, from, 1) : left;
        qToLittleEndian(left, to);
        qToLittleEndian(right, to + 2);
        to += 4;
    }
    return out;
}

}  // namespace quorvel
