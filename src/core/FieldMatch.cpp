// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/FieldMatch.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "core/CaseFold.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quorvel {

namespace {

// The byte that folds to the folded byte c besides c itself (c when there is none): a
// folded text holds no byte of the ranges that fold, so only c - 32 can.
char otherCase(char c) {
    const uchar u = uchar(c);
    return (u >= 'a' && u <= 'z') || (u >= 224 && u <= 254) ? char(u - 32) : c;
}

// Whether text[0..length) equals the query, byte by byte in either case.
bool sameLetterCaseAside(const char* text, const char* lower, const char* upper, qsizetype length) {
    for (qsizetype k = 0; k < length; ++k) {
        if (text[k] != lower[k] && text[k] != upper[k]) return false;
    }
    return true;
}

#if defined(__SSE2__)
// The widest field window the vector path takes: two vectors of starts.
constexpr qsizetype VectorWindow = 32;

// One bit for each start in the 16 bytes at text where the byte equals lower or upper.
__m128i eitherCase(const char* text, char lower, char upper) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text));
    return _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(lower)),
                        _mm_cmpeq_epi8(bytes, _mm_set1_epi8(upper)));
}
#endif

}  // namespace

FieldMatcher::FieldMatcher(FieldWindow window, QByteArrayView query)
    : window_(window), folded_(foldLower(query)), matchAll_(folded_ == "*") {
    otherCase_.resize(folded_.size());
    std::transform(folded_.cbegin(), folded_.cend(), otherCase_.begin(), otherCase);
}

bool FieldMatcher::matchesPlain(QByteArrayView line) const {
    if (matchAll_) return true;
    const qsizetype length = folded_.size();
    if (length > window_.length) return false;
    // A line that ends inside the window (only a corrupted one can) offers what it has.
    const QByteArrayView field = windowText(line, window_);
    for (qsizetype start = 0; start + length <= field.size(); ++start) {
        if (sameLetterCaseAside(field.data() + start, folded_.constData(), otherCase_.constData(),
                                length))
            return true;
    }
    return false;
}

bool FieldMatcher::matches(QByteArrayView line) const {
#if defined(__SSE2__)
    const qsizetype length = folded_.size();
    if (matchAll_ || length == 0 || length > window_.length || window_.length > VectorWindow)
        return matchesPlain(line);
    const QByteArrayView field = windowText(line, window_);
    const qsizetype starts = field.size() - length + 1;
    if (starts <= 0) return false;
    // The field in a zeroed buffer, so that the loads never reach past the line; the
    // starts past the field's end are masked off below.
    alignas(16) char text[2 * VectorWindow] = {};
    std::memcpy(text, field.data(), std::size_t(field.size()));
    const char* lower = folded_.constData();
    const char* upper = otherCase_.constData();
    quint32 candidates = 0;
    for (int half = 0; half < 2 && half * 16 < starts; ++half) {
        const char* at = text + half * 16;
        const __m128i both =
            _mm_and_si128(eitherCase(at, lower[0], upper[0]),
                          eitherCase(at + length - 1, lower[length - 1], upper[length - 1]));
        candidates |= quint32(_mm_movemask_epi8(both)) << (half * 16);
    }
    if (starts < 32) candidates &= (quint32(1) << starts) - 1;
    while (candidates != 0) {
        const int start = std::countr_zero(candidates);
        if (sameLetterCaseAside(text + start + 1, lower + 1, upper + 1,
                                std::max<qsizetype>(length - 2, 0)))
            return true;
        candidates &= candidates - 1;
    }
    return false;
#else
    return matchesPlain(line);
#endif
}

}  // namespace quorvel
