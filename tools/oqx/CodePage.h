// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows-1252 to UTF-8 and back, byte by byte, straight from the program's own code-page
// table (core/Windows1252) and the UTF-8 of each byte worked out once from it: no codec is
// opened and no QString made for each field of a large CSV.

#include <QByteArray>
#include <QByteArrayView>

namespace quorvel::oqx {

// U+0000-U+001F, U+007F-U+009F: the five bytes the code page leaves undefined among them.
bool isControlCharacter(char32_t codePoint);
bool isControlByte(char byte);

// True when the character of each byte is no control character and comes back from UTF-8
// as the same byte: such bytes go to a CSV and back unchanged.
bool isKeptThroughUtf8(QByteArrayView bytes);

// The UTF-8 of the bytes written at to, at most 3 bytes for each; returns the end.
char* writeUtf8(char* to, QByteArrayView windows1252);
void appendUtf8(QByteArray& out, QByteArrayView windows1252);

// The most bytes writeVisibleUtf8 writes for one byte: "\xHH".
inline constexpr int MaxVisibleBytesPerByte = 4;

// As writeUtf8, but a control character is written as \xHH (its code point), so that no
// item can steer a terminal: the same text as the item's characters made visible.
char* writeVisibleUtf8(char* to, QByteArrayView windows1252);

struct Utf8Failure {
    enum Kind { None, NotUtf8, Control, NoByte } kind = None;
    char32_t codePoint = 0;  // Control and NoByte: the character
};

// Writes the UTF-8 text as Windows-1252 bytes at to, which has room for utf8.size() bytes,
// and sets written to their count; stops at the first character that is not UTF-8, is a
// control character, or has no byte.
Utf8Failure writeWindows1252(char* to, QByteArrayView utf8, qsizetype& written);

}  // namespace quorvel::oqx
