// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/FieldMatch.h"

#include <QVarLengthArray>
#include <algorithm>
#include <string_view>

#include "core/CaseFold.h"

namespace quorvel {

FieldMatcher::FieldMatcher(FieldWindow window, QByteArrayView query)
    : window_(window), folded_(foldLower(query)), matchAll_(folded_ == "*") {}

bool FieldMatcher::matches(QByteArrayView line) const {
    if (matchAll_) return true;
    if (folded_.size() > window_.length) return false;
    // A line that ends inside the window (only a corrupted one can) offers what it has.
    const QByteArrayView field = windowText(line, window_);
    QVarLengthArray<char, 32> folded(field.size());
    foldLowerCopy(field.data(), field.size(), folded.data());
    return std::string_view(folded.data(), std::size_t(folded.size()))
               .find(std::string_view(folded_.constData(), std::size_t(folded_.size()))) !=
           std::string_view::npos;
}

bool fieldMatches(QByteArrayView line, FieldWindow window, QByteArrayView query) {
    return FieldMatcher(window, query).matches(line);
}

}  // namespace quorvel
