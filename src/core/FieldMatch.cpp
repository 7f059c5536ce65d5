#include "FieldMatch.h"

#include "CaseFold.h"

#include <QVarLengthArray>
#include <algorithm>

namespace quorvel {

FieldMatcher::FieldMatcher(FieldWindow window, QByteArrayView query)
    : window_(window), folded_(foldLower(query)), matchAll_(folded_ == "*") {}

bool FieldMatcher::matches(QByteArrayView line) const {
    if (matchAll_) return true;
    if (folded_.size() > window_.length) return false;
    // A line that ends inside the window (only a corrupted one can) offers what it has.
    const QByteArrayView field = windowText(line, window_);
    QVarLengthArray<char, 32> folded(field.begin(), field.end());
    foldLowerInPlace(folded.data(), folded.size());
    return QByteArrayView(folded.data(), folded.size()).contains(folded_);
}

bool fieldMatches(QByteArrayView line, FieldWindow window, QByteArrayView query) {
    return FieldMatcher(window, query).matches(line);
}

}  // namespace quorvel
