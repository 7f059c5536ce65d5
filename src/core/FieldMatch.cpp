// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/FieldMatch.h"

#include <algorithm>

#include "core/CaseFold.h"

namespace quorvel {

namespace {

// The byte that folds to the folded byte c besides c itself (c when there is none): a
// folded text holds no byte of the ranges that fold, so only c - 32 can.
char otherCase(char c) {
    const uchar u = uchar(c);
    return (u >= 'a' && u <= 'z') || (u >= 224 && u <= 254) ? char(u - 32) : c;
}

}  // namespace

FieldMatcher::FieldMatcher(FieldWindow window, QByteArrayView query)
    : window_(window), folded_(foldLower(query)), matchAll_(folded_ == "*") {
    otherCase_.resize(folded_.size());
    std::transform(folded_.cbegin(), folded_.cend(), otherCase_.begin(), otherCase);
}

// Each byte of the field is compared with the query's byte in both its cases where it
// stands, without a folded copy of the field: most starts fail at the first byte.
bool FieldMatcher::matches(QByteArrayView line) const {
    if (matchAll_) return true;
    const qsizetype length = folded_.size();
    if (length > window_.length) return false;
    // A line that ends inside the window (only a corrupted one can) offers what it has.
    const QByteArrayView field = windowText(line, window_);
    const char* text = field.data();
    const char* lower = folded_.constData();
    const char* upper = otherCase_.constData();
    for (qsizetype start = 0; start + length <= field.size(); ++start) {
        qsizetype k = 0;
        while (k < length && (text[start + k] == lower[k] || text[start + k] == upper[k])) ++k;
        if (k == length) return true;
    }
    return false;
}

}  // namespace quorvel
