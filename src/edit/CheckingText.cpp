// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit/CheckingText.h"

#include <QCoreApplication>

namespace quorvel {
namespace {

constexpr int MaxDigits = 10;

}  // namespace

CheckingText::CheckingText()
    : prefixSize_(
          QCoreApplication::translate("quorvel::CheckingText", "Checking ... File #").size()) {
    text_.reserve(prefixSize_ + MaxDigits);
    text_.append(QCoreApplication::translate("quorvel::CheckingText", "Checking ... File #"));
    text_.append(u'0');
}

const QString& CheckingText::forItem(int n) {
    Q_ASSERT(n >= 0);
    // In place: whoever kept the last text has a copy of it. The next item's number is the
    // last one counted up, unless that needs one more digit.
    QChar* digits = text_.data() + prefixSize_;
    if (n == number_ + 1) {
        qsizetype k = text_.size() - prefixSize_;
        while (k > 0 && digits[k - 1] == u'9') digits[--k] = u'0';
        if (k > 0) {
            digits[k - 1] = QChar(digits[k - 1].unicode() + 1);
            number_ = n;
            return text_;
        }
    }
    char16_t reversed[MaxDigits];
    int count = 0;
    auto rest = unsigned(n);
    do {
        reversed[count++] = char16_t(u'0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    if (text_.size() != prefixSize_ + count) text_.resize(prefixSize_ + count);
    digits = text_.data() + prefixSize_;
    while (count > 0) *digits++ = QChar(reversed[--count]);
    number_ = n;
    return text_;
}

}  // namespace quorvel
