// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/NativePath.h"

namespace quorvel {

namespace {

// Added to the whole byte, so 0x80 to 0xFF land on U+DC80 to U+DCFF: byte 0xE9 becomes U+DCE9.
constexpr char16_t EscapeBase = 0xDC00;

// The length of the valid UTF-8 sequence at bytes[at] with its code point, or 0.
int utf8Sequence(QByteArrayView bytes, qsizetype at, char32_t& codePoint) {
    // Goes through unsigned char because plain char may be signed, and the comparisons below need
    // 0 to 255.
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(at);
    int length = 0;
    // The smallest code point that needs this length. Longer spellings are refused, as they would
    // encode back to other bytes: C0 AF gives 0x2F, below 0x80.
    char32_t minimum = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, minimum = 0x80, codePoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, minimum = 0x800, codePoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, minimum = 0x10000, codePoint = lead & 0x07;
    } else {
        return 0;
    }
    // Has to come before the loop, which reads up to length - 1 bytes past the lead.
    if (at + length > bytes.size()) return 0;
    for (int i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
        codePoint = (codePoint << 6) | (byte(at + i) & 0x3F);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    // Surrogates must be refused for the way back: ED B2 80 would decode to U+DC80, the mark of
    // the single byte 0x80.
    if (codePoint < minimum || codePoint > 0x10FFFF || surrogate) return 0;
    return length;
}

}  // namespace

QString decodeNativePath(QByteArrayView bytes) {
    QString path;
    path.reserve(bytes.size());
    for (qsizetype at = 0; at < bytes.size();) {
        char32_t codePoint = 0;
        const int length = utf8Sequence(bytes, at, codePoint);
        if (length == 0) {
            // Escapes one byte only and tries again at the next, so valid text right after a stray
            // byte is still decoded.
            path += QChar(char16_t(EscapeBase + static_cast<unsigned char>(bytes[at])));
            ++at;
            continue;
        }
        path += QString::fromUcs4(&codePoint, 1);
        at += length;
    }
    return path;
}

int foreignByte(char16_t unit) {
    // U+DC00 to U+DC7F give -1, since bytes below 0x80 are valid UTF-8 and are not escaped.
    return unit >= EscapeBase + 0x80 && unit <= EscapeBase + 0xFF ? unit - EscapeBase : -1;
}

QByteArray encodeNativePath(const QString& path) {
    QByteArray bytes;
    bytes.reserve(path.size());
    qsizetype from = 0;  // the start of the text not yet encoded
    for (qsizetype i = 0; i < path.size(); ++i) {
        // The low half of a real pair can fall in the escape range: U+1F4C1 is D83D DCC1, and DCC1
        // alone would be taken for byte 0xC1.
        const bool pairedLow = i > 0 && path[i - 1].isHighSurrogate();
        const int byte = pairedLow ? -1 : foreignByte(path[i].unicode());
        if (byte < 0) continue;
        // Text is encoded in runs between foreign bytes. For "caf", U+DCE9, ".txt" this adds "caf"
        // at i = 3, then byte E9, and the last run starts at 4.
        bytes += QStringView(path).sliced(from, i - from).toUtf8();
        bytes += char(byte);
        from = i + 1;
    }
    bytes += QStringView(path).sliced(from).toUtf8();
    return bytes;
}

namespace {

bool isControl(char16_t unit) {
    return unit < 0x20 || (unit >= 0x7F && unit <= 0x9F);
}

QString escaped(int byte) {
    // Padded to two digits, so a line feed shows as \x0a. Both callers pass values below 256.
    return QStringLiteral("\\x") + QString::number(byte, 16).rightJustified(2, u'0');
}

}  // namespace

QString visibleText(const QString& text, bool keepLineEnds) {
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        // The same test as in encodeNativePath, so that half of a real character is not shown as a
        // byte.
        const bool pairedLow = i > 0 && text[i - 1].isHighSurrogate();
        const int foreign = pairedLow ? -1 : foreignByte(unit);
        if (foreign >= 0)
            shown += escaped(foreign);
        else if (isControl(unit) && !(keepLineEnds && unit == u'\n'))
            shown += escaped(unit);
        else
            shown += QChar(unit);
    }
    return shown;
}

bool holdsForeignBytes(const QString& path) {
    for (qsizetype i = 0; i < path.size(); ++i) {
        const bool pairedLow = i > 0 && path[i - 1].isHighSurrogate();
        if (!pairedLow && foreignByte(path[i].unicode()) >= 0) return true;
    }
    return false;
}

}  // namespace quorvel
