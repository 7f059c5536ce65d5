// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Windows1252.h"

namespace quorvel {

QString fromWindows1252(QByteArrayView bytes) {
    // Each byte becomes exactly one UTF-16 unit, so the size is exact and the loop fills every
    // uninitialised place.
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        text[i] = QChar(windows1252CodePoint(uchar(bytes[i])));
    return text;
}

std::optional<QByteArray> toWindows1252(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar c : text) {
        const std::optional<char> byte = windows1252Byte(c.unicode());
        // One unmappable character fails the whole text; those beyond U+FFFF arrive as surrogates,
        // which have no byte.
        if (!byte) return std::nullopt;
        bytes.append(*byte);
    }
    return bytes;
}

bool isWindows1252(QChar c) {
    return windows1252Byte(c.unicode()).has_value();
}

}  // namespace quorvel
