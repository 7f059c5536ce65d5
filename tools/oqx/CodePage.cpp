// SPDX-License-Identifier: GPL-3.0-or-later
#include "oqx/CodePage.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/Windows1252.h"

namespace quorvel::oqx {

namespace {

// What converting a byte needs, looked up by the byte: its UTF-8 and whether it comes back
// from UTF-8 as itself. Made once from the program's code-page table.
struct Tables {
    std::array<std::array<char, 3>, 256> utf8{};
    std::array<quint8, 256> utf8Length{};
    std::array<bool, 256> keptThroughUtf8{};

    Tables() {
        for (int b = 0; b < 256; ++b) {
            const char32_t cp = windows1252CodePoint(uchar(b));
            std::array<char, 3>& bytes = utf8[std::size_t(b)];
            if (cp < 0x80) {
                bytes[0] = char(cp);
                utf8Length[std::size_t(b)] = 1;
            } else if (cp < 0x800) {
                bytes[0] = char(0xC0 | (cp >> 6));
                bytes[1] = char(0x80 | (cp & 0x3F));
                utf8Length[std::size_t(b)] = 2;
            } else {  // the code page has nothing beyond the basic plane
                bytes[0] = char(0xE0 | (cp >> 12));
                bytes[1] = char(0x80 | ((cp >> 6) & 0x3F));
                bytes[2] = char(0x80 | (cp & 0x3F));
                utf8Length[std::size_t(b)] = 3;
            }
            const std::optional<char> back = windows1252Byte(cp);
            keptThroughUtf8[std::size_t(b)] = !isControlCharacter(cp) && back && uchar(*back) == b;
        }
    }
};

const Tables& tables() {
    static const Tables built;
    return built;
}

// The code point of the UTF-8 sequence at text[i], advancing i; -1 for a bad sequence.
qint64 decodeOne(QByteArrayView text, qsizetype& i) {
    const uchar lead = uchar(text[i++]);
    if (lead < 0x80) return lead;
    int extra;
    char32_t cp;
    char32_t least;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, least = 0x10000;
    } else {
        return -1;
    }
    for (int k = 0; k < extra; ++k, ++i) {
        if (i >= text.size() || (uchar(text[i]) & 0xC0) != 0x80) return -1;
        cp = (cp << 6) | (uchar(text[i]) & 0x3F);
    }
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return -1;
    return cp;
}

}  // namespace

bool isControlCharacter(char32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F);
}

bool isControlByte(char byte) {
    return isControlCharacter(windows1252CodePoint(uchar(byte)));
}

bool isKeptThroughUtf8(QByteArrayView bytes) {
    const Tables& t = tables();
    return std::all_of(bytes.begin(), bytes.end(),
                       [&t](char c) { return t.keptThroughUtf8[uchar(c)]; });
}

// Both conversions write through a pointer into room made beforehand (a character takes
// at most 3 bytes of UTF-8, a byte of Windows-1252 at least one): appending byte by byte
// cost more than everything else an export or import does.
char* writeUtf8(char* to, QByteArrayView windows1252) {
    const Tables& t = tables();
    for (char c : windows1252) {
        const uchar b = uchar(c);
        if (b < 0x80) {
            *to++ = c;
            continue;
        }
        const auto& bytes = t.utf8[b];
        for (int k = 0; k < t.utf8Length[b]; ++k) *to++ = bytes[std::size_t(k)];
    }
    return to;
}

char* writeVisibleUtf8(char* to, QByteArrayView windows1252) {
    static constexpr char Hex[] = "0123456789abcdef";
    const Tables& t = tables();
    for (char c : windows1252) {
        const uchar b = uchar(c);
        if (b >= 0x20 && b < 0x7F) {
            *to++ = c;
            continue;
        }
        const char32_t cp = windows1252CodePoint(b);
        if (isControlCharacter(cp)) {  // below U+00A0, so two digits
            *to++ = '\\';
            *to++ = 'x';
            *to++ = Hex[(cp >> 4) & 0xF];
            *to++ = Hex[cp & 0xF];
            continue;
        }
        const auto& bytes = t.utf8[b];
        for (int k = 0; k < t.utf8Length[b]; ++k) *to++ = bytes[std::size_t(k)];
    }
    return to;
}

void appendUtf8(QByteArray& out, QByteArrayView windows1252) {
    const qsizetype start = out.size();
    out.resize(start + 3 * windows1252.size());
    out.resize(writeUtf8(out.data() + start, windows1252) - out.constData());
}

Utf8Failure writeWindows1252(char* to, QByteArrayView utf8, qsizetype& written) {
    char* const start = to;
    Utf8Failure failure;
    for (qsizetype i = 0; i < utf8.size();) {
        const uchar lead = uchar(utf8[i]);
        if (lead >= 0x20 && lead < 0x7F) {  // printable ASCII: the same byte
            *to++ = char(lead);
            ++i;
            continue;
        }
        const qint64 cp = decodeOne(utf8, i);
        if (cp < 0) {
            failure = {Utf8Failure::NotUtf8, 0};
            break;
        }
        if (isControlCharacter(char32_t(cp))) {
            failure = {Utf8Failure::Control, char32_t(cp)};
            break;
        }
        const std::optional<char> byte = windows1252Byte(char32_t(cp));
        if (!byte) {
            failure = {Utf8Failure::NoByte, char32_t(cp)};
            break;
        }
        *to++ = *byte;
    }
    written = to - start;
    return failure;
}

}  // namespace quorvel::oqx
