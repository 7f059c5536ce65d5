// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/WaveData.h"

#include <QtEndian>

namespace quorvel {

namespace {

// Reads little-endian bytes whatever the machine's own order. The caller must already have checked
// that the bytes lie within the array.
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

}  // namespace

std::optional<WaveData> parseWave(const QByteArray& file) {
    if (file.size() < RiffHeaderSize || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return std::nullopt;

    std::optional<QAudioFormat> format;
    std::optional<QByteArray> samples;
    qsizetype at = RiffHeaderSize;
    // Chunks may come in either order and unknown ones are skipped; the walk ends once both are
    // found or no whole chunk header is left.
    while (at + ChunkHeaderSize <= file.size() && !(format && samples)) {
        const QByteArray id = file.mid(at, 4);
        const qsizetype size = u32At(file, at + 4);
        const qsizetype body = at + ChunkHeaderSize;
        if (size > file.size() - body) return std::nullopt;  // a chunk cut short

        if (id == "fmt ") {
            if (size < PcmFormatSize || u16At(file, body) != PcmFormatTag) return std::nullopt;
            // The fields lie at fixed offsets in the chunk body. The last one read ends at 14 + 2
            // = 16, which the size check above covers.
            const int channels = u16At(file, body + 2);
            const int rate = int(u32At(file, body + 4));
            const int bits = u16At(file, body + 14);
            if (channels < 1 || rate < 1 || (bits != 8 && bits != 16)) return std::nullopt;
            QAudioFormat f;
            f.setSampleRate(rate);
            f.setChannelCount(channels);
            f.setSampleFormat(bits == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
            format = f;
        } else if (id == "data") {
            samples = file.mid(body, size);
        }
        // A 5-byte chunk at 12 has its body at 20, so the next header is at 20 + 5 + 1 = 26.
        at = body + size + (size & 1);  // chunks are padded to an even length
    }
    if (!format || !samples) return std::nullopt;

    // The checks on channels, rate and bits keep this divisor above zero. For 16-bit mono at 22050
    // Hz it is 44100, so 22050 bytes last 22050 * 1000 / 44100 = 500 ms.
    const qint64 bytesPerSecond = qint64(format->bytesPerFrame()) * format->sampleRate();
    return WaveData{*format, *samples, int(qint64(samples->size()) * 1000 / bytesPerSecond)};
}

}  // namespace quorvel
