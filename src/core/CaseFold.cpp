// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/CaseFold.h"

namespace quorvel {

namespace {

// Folds letter case by fixed code ranges, whatever the locale. The two forms lie 32 apart, so 'A'
// (65) pairs with 'a' (97) and 192 with 224, while 223 and 255 stay as they are. Lowering looks
// each byte up in a table built at compile time; raising tests each character against the ranges.
constexpr bool isFoldableUpper(uchar c) {
    return (c >= 'A' && c <= 'Z') || (c >= 192 && c <= 222);
}

constexpr bool isFoldableLower(uint c) {
    return (c >= 'a' && c <= 'z') || (c >= 224 && c <= 254);
}

}  // namespace

namespace {

struct LowerTable {
    uchar to[256];
    constexpr LowerTable() : to() {
        for (int c = 0; c < 256; ++c) to[c] = uchar(isFoldableUpper(uchar(c)) ? c + 32 : c);
    }
};
constexpr LowerTable lowerTable;

}  // namespace

void foldLowerInPlace(char* data, qsizetype length) {
    // The cast to uchar matters where char is signed: byte 192 would otherwise be index -64,
    // outside the table.
    for (qsizetype i = 0; i < length; ++i) data[i] = char(lowerTable.to[uchar(data[i])]);
}

void foldLowerCopy(const char* from, qsizetype length, char* to) {
    for (qsizetype i = 0; i < length; ++i) to[i] = char(lowerTable.to[uchar(from[i])]);
}

QByteArray foldLower(QByteArrayView text) {
    QByteArray folded = text.toByteArray();
    foldLowerInPlace(folded.data(), folded.size());
    return folded;
}

QString foldUpper(const QString& text) {
    QString folded = text;
    for (QChar& c : folded) {
        if (isFoldableLower(c.unicode())) c = QChar(c.unicode() - 32);
    }
    return folded;
}

QByteArray foldUpper(QByteArrayView text) {
    QByteArray folded = text.toByteArray();
    for (char& c : folded) {
        if (isFoldableLower(uchar(c))) c = char(uchar(c) - 32);
    }
    return folded;
}

}  // namespace quorvel
