#pragma once
// Windows-1252 to UTF-8 and back, byte by byte, by tables made once from the program's own
// code-page table: no codec is opened and no QString made for each field of a large CSV.

#include <QByteArray>
#include <QByteArrayView>

namespace quorvel::oqx {

// U+0000-U+001F, U+007F-U+009F: the five bytes the code page leaves undefined among them.
bool isControlCharacter(char32_t codePoint);
bool isControlByte(char byte);

void appendUtf8(QByteArray& out, QByteArrayView windows1252);

struct Utf8Failure {
    enum Kind { None, NotUtf8, Control, NoByte } kind = None;
    char32_t codePoint = 0;  // Control and NoByte: the character
};

// Appends the UTF-8 text as Windows-1252 bytes; stops at the first character that is not
// UTF-8, is a control character, or has no byte.
Utf8Failure appendWindows1252(QByteArray& out, QByteArrayView utf8);

}  // namespace quorvel::oqx
