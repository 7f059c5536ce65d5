// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Conversion between the stored Windows-1252 bytes and text shown on screen or a terminal,
// by the program's own table, so that it is the same on every platform. The five bytes the
// code page leaves undefined (81, 8D, 8F, 90, 9D) map to the code points of the same number,
// so that every byte survives the way there and back.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>
#include <optional>

namespace quorvel {

namespace windows1252 {

// Code points of the bytes 0x80-0x9F; every other byte is the code point of its value.
inline constexpr std::array<char16_t, 32> HighControlBlock = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace windows1252

// The character of a byte.
constexpr char16_t windows1252CodePoint(uchar byte) {
    return (byte >= 0x80 && byte <= 0x9F) ? windows1252::HighControlBlock[byte - 0x80]
                                          : char16_t(byte);
}

// The byte of a character, or nothing when the code page has none.
constexpr std::optional<char> windows1252Byte(char32_t codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) return char(codePoint);
    for (std::size_t i = 0; i < windows1252::HighControlBlock.size(); ++i) {
        if (windows1252::HighControlBlock[i] == codePoint) return char(0x80 + i);
    }
    return std::nullopt;
}

QString fromWindows1252(QByteArrayView bytes);

// The bytes of the text, or nothing when a character has no Windows-1252 byte.
std::optional<QByteArray> toWindows1252(const QString& text);

bool isWindows1252(QChar c);

}  // namespace quorvel
