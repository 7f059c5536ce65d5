// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/IndexItem.h"

#include <algorithm>
#include <limits>

namespace quorvel {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The number a text begins with: sign, digits with an optional decimal part, and an
// exponent. The value is kept as its digits, so that cutting it to a whole number is exact.
struct ScannedNumber {
    bool found = false;
    bool negative = false;
    QByteArray digits;         // integer and decimal digits, without the point
    qint64 pointPosition = 0;  // how many of the digits stand before the point
    qint64 exponent = 0;
};

// Far beyond any value that fits in 32 bits; keeps the arithmetic below from overflowing.
constexpr qint64 ExponentLimit = 1'000'000;

ScannedNumber scanNumber(QByteArrayView text) {
    ScannedNumber number;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == ' ') ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        number.negative = text[i] == '-';
        ++i;
    }
    while (i < n && isDigit(text[i])) number.digits.append(text[i++]);
    number.pointPosition = number.digits.size();
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && isDigit(text[i])) number.digits.append(text[i++]);
    }
    if (number.digits.isEmpty()) return number;
    number.found = true;

    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        qsizetype j = i + 1;
        bool negativeExponent = false;
        if (j < n && (text[j] == '+' || text[j] == '-')) negativeExponent = text[j++] == '-';
        qint64 exponent = 0;
        bool hasDigits = false;
        while (j < n && isDigit(text[j])) {
            exponent = std::min(exponent * 10 + (text[j++] - '0'), ExponentLimit);
            hasDigits = true;
        }
        if (hasDigits) number.exponent = negativeExponent ? -exponent : exponent;
    }
    return number;
}

// The value cut toward zero, held to the 32-bit range.
int truncatedValue(const ScannedNumber& number) {
    constexpr qint64 Largest = std::numeric_limits<int>::max();
    constexpr qint64 Limit = Largest + 1;  // the magnitude of the smallest int
    const qint64 integerDigits = number.pointPosition + number.exponent;
    qint64 magnitude = 0;
    for (qint64 k = 0; k < integerDigits; ++k) {
        if (k >= number.digits.size() && magnitude == 0) break;  // only zeros remain
        const int digit = k < number.digits.size() ? number.digits[k] - '0' : 0;
        magnitude = magnitude * 10 + digit;
        if (magnitude >= Limit) {
            magnitude = Limit;
            break;
        }
    }
    if (number.negative) return int(-magnitude);
    return int(std::min(magnitude, Largest));
}

QByteArrayView trimBlanks(QByteArrayView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == ' ') ++begin;
    while (end > begin && text[end - 1] == ' ') --end;
    return text.sliced(begin, end - begin);
}

// Copies the trimmed text into the window, cut to the window's width.
void placeText(QByteArray& line, FieldWindow window, QByteArrayView text) {
    const QByteArrayView trimmed = trimBlanks(text);
    const qsizetype length = std::min<qsizetype>(trimmed.size(), window.length);
    std::copy_n(trimmed.data(), length, line.data() + window.offset);
}

}  // namespace

FieldWindow fieldWindow(FieldKind kind) {
    switch (kind) {
        case FieldKind::Recipe:
            return RecipeWindow;
        case FieldKind::Category:
            return CategoryWindow;
        case FieldKind::Source:
            return SourceWindow;
    }
    Q_UNREACHABLE();
}

int sortKeyOffset(FieldKind kind) {
    return fieldWindow(kind).offset;
}

QString fieldLabel(FieldKind kind) {
    switch (kind) {
        case FieldKind::Recipe:
            return QStringLiteral("Recipe");
        case FieldKind::Category:
            return QStringLiteral("Category");
        case FieldKind::Source:
            return QStringLiteral("Source");
    }
    Q_UNREACHABLE();
}

bool beginsWithNumber(QByteArrayView text) {
    return scanNumber(text).found;
}

QByteArray numericPage(QByteArrayView text) {
    const ScannedNumber number = scanNumber(text);
    const QByteArray written = QByteArray::number(number.found ? truncatedValue(number) : 0);
    if (written.size() > PageWindow.length) return written.right(PageWindow.length);
    return written.rightJustified(PageWindow.length, ' ');
}

QByteArray composeLine(QByteArrayView recipe, QByteArrayView category, QByteArrayView source,
                       QByteArrayView page, PageRule rule) {
    QByteArray line(RecordLength, ' ');
    placeText(line, fieldWindow(FieldKind::Recipe), recipe);
    placeText(line, fieldWindow(FieldKind::Category), category);
    placeText(line, fieldWindow(FieldKind::Source), source);
    if (rule == PageRule::Numeric) {
        const QByteArray columns = numericPage(page);
        std::copy_n(columns.data(), PageWindow.length, line.data() + PageWindow.offset);
    } else {
        placeText(line, PageWindow, page);
    }
    return line;
}

// A number wider than five columns (not possible for item numbers up to the capacity
// ceiling) is written whole, so the line grows rather than losing digits.
QByteArray numberedLine(int number, QByteArrayView line) {
    QByteArray numbered = QByteArray::number(number).rightJustified(5, ' ');
    numbered.append(' ');
    numbered.append(line);
    return numbered;
}

}  // namespace quorvel
