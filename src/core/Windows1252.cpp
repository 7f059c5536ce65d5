// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Windows1252.h"

#include <array>

namespace quorvel {

namespace {

// Code points of the bytes 0x80-0x9F; every other byte is the code point of its value.
constexpr std::array<char16_t, 32> HighControlBlock = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Byte 0x85 takes entry 5 of the table and gives U+2026, while 0xE9 lies outside the block and
// gives U+00E9.
char16_t codePointOf(uchar byte) {
    return (byte >= 0x80 && byte <= 0x9F) ? HighControlBlock[byte - 0x80] : char16_t(byte);
}

std::optional<char> byteOf(char16_t codePoint) {
    // These code points are their own byte; U+0080 to U+009F are left to the search below, which
    // finds U+0081 but not U+0080.
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) return char(codePoint);
    for (std::size_t i = 0; i < HighControlBlock.size(); ++i) {
        if (HighControlBlock[i] == codePoint) return char(0x80 + i);
    }
    return std::nullopt;
}

}  // namespace

QString fromWindows1252(QByteArrayView bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) text[i] = QChar(codePointOf(uchar(bytes[i])));
    return text;
}

// Empty text gives an empty array, not nullopt. A character beyond U+FFFF arrives as two
// surrogates, neither of which has a byte, so it fails the whole text.
std::optional<QByteArray> toWindows1252(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar c : text) {
        const std::optional<char> byte = byteOf(c.unicode());
        if (!byte) return std::nullopt;
        bytes.append(*byte);
    }
    return bytes;
}

bool isWindows1252(QChar c) {
    return byteOf(c.unicode()).has_value();
}

}  // namespace quorvel
