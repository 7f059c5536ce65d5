// SPDX-License-Identifier: GPL-3.0-or-later
#include "oqx/csv/CsvItem.h"

#include <algorithm>
#include <array>

#include "core/IndexItem.h"
#include "oqx/CodePage.h"

namespace quorvel::oqx {

namespace {

struct Column {
    QLatin1StringView name;
    FieldWindow window;
};

const std::array<Column, 4> Columns{{
    {QLatin1String("Recipe"), fieldWindow(FieldKind::Recipe)},
    {QLatin1String("Category"), fieldWindow(FieldKind::Category)},
    {QLatin1String("Source"), fieldWindow(FieldKind::Source)},
    {QLatin1String("Page"), PageWindow},
}};
constexpr std::size_t PageColumn = 3;

QByteArrayView withoutTrailingBlanks(QByteArrayView text) {
    while (!text.isEmpty() && text.back() == ' ') text.chop(1);
    return text;
}

QByteArrayView withoutBlanks(QByteArrayView text) {
    while (!text.isEmpty() && text.front() == ' ') text = text.sliced(1);
    return withoutTrailingBlanks(text);
}

QString codePoint(char32_t cp) {
    return QStringLiteral("U+") % QString::number(uint(cp), 16).toUpper().rightJustified(4, u'0');
}

// Whether a CSV field needs quotes: the same for the Windows-1252 bytes as for their UTF-8,
// whose bytes beyond ASCII are all above 0x7F.
bool needsQuotes(QByteArrayView field) {
    if (field.startsWith(' ')) return true;
    for (char c : field) {
        if (c == ',' || c == '"' || c == '\n' || c == '\r') return true;
    }
    return false;
}

char* writeCsvField(char* to, QByteArrayView field) {
    if (!needsQuotes(field)) return writeUtf8(to, field);
    *to++ = '"';
    for (qsizetype from = 0; from < field.size();) {
        const qsizetype quote = field.indexOf('"', from);
        const qsizetype end = quote < 0 ? field.size() : quote + 1;
        to = writeUtf8(to, field.sliced(from, end - from));
        if (quote >= 0) *to++ = '"';
        from = end;
    }
    *to++ = '"';
    return to;
}

// The field's Windows-1252 text at to, which has room for utf8.size() bytes; false, with
// the reason, when it cannot be.
bool encodeField(char* to, QByteArrayView utf8, const Column& column, qsizetype& written,
                 QString& refusal) {
    const Utf8Failure failure = writeWindows1252(to, utf8, written);
    switch (failure.kind) {
        case Utf8Failure::None:
            return true;
        case Utf8Failure::NotUtf8:
            refusal = QStringLiteral("the ") % column.name % QStringLiteral(" is not UTF-8 text");
            break;
        case Utf8Failure::Control:
            refusal = QStringLiteral("the ") % column.name %
                      QStringLiteral(" holds a control character (") %
                      codePoint(failure.codePoint) % u')';
            break;
        case Utf8Failure::NoByte:
            refusal = QStringLiteral("the ") % column.name % QStringLiteral(" holds ") %
                      QString::fromUcs4(&failure.codePoint, 1) % QStringLiteral(" (") %
                      codePoint(failure.codePoint) %
                      QStringLiteral("), which has no Windows-1252 byte");
            break;
    }
    return false;
}

}  // namespace

bool isCsvHeader(const QList<QByteArrayView>& fields) {
    if (fields.size() != qsizetype(Columns.size())) return false;
    for (std::size_t i = 0; i < Columns.size(); ++i) {
        const QByteArrayView name = withoutBlanks(fields.at(qsizetype(i)));
        if (QLatin1String(name).compare(Columns[i].name, Qt::CaseInsensitive) != 0) return false;
    }
    return true;
}

void itemFields(QByteArrayView line, QList<QByteArray>& fields) {
    fields.resize(qsizetype(Columns.size()));
    for (std::size_t i = 0; i < Columns.size(); ++i) {
        const QByteArrayView text = windowText(line, Columns[i].window);
        QByteArray& field = fields[qsizetype(i)];
        field.resize(0);  // keeps the buffer for the next item
        appendUtf8(field, i == PageColumn ? withoutBlanks(text) : withoutTrailingBlanks(text));
    }
}

char* writeCsvRow(char* to, QByteArrayView line) {
    for (std::size_t i = 0; i < Columns.size(); ++i) {
        if (i > 0) *to++ = ',';
        const QByteArrayView text = windowText(line, Columns[i].window);
        to = writeCsvField(to, i == PageColumn ? withoutBlanks(text) : withoutTrailingBlanks(text));
    }
    *to++ = '\r';
    *to++ = '\n';
    return to;
}

QString ItemMaker::makeItem(const QList<QByteArrayView>& fields, char* line) {
    if (fields.size() != qsizetype(Columns.size())) {
        return QStringLiteral("has ") % QString::number(fields.size()) %
               (fields.size() == 1 ? QStringLiteral(" field") : QStringLiteral(" fields")) %
               QStringLiteral(", not 4");
    }
    std::fill_n(line, RecordLength, ' ');
    for (std::size_t i = 0; i < Columns.size(); ++i) {
        const Column& column = Columns[i];
        const QByteArrayView utf8 = fields.at(qsizetype(i));
        if (bytes_.size() < utf8.size()) bytes_.resize(utf8.size());
        qsizetype written = 0;
        QString refusal;
        if (!encodeField(bytes_.data(), utf8, column, written, refusal)) return refusal;
        const QByteArrayView bytes(bytes_.constData(), written);
        QByteArrayView text = i == PageColumn ? withoutBlanks(bytes) : withoutTrailingBlanks(bytes);
        if (text.size() > column.window.length) {
            return QStringLiteral("the ") % column.name % QStringLiteral(" has ") %
                   QString::number(text.size()) % QStringLiteral(" characters, more than ") %
                   QString::number(column.window.length);
        }
        if (i == PageColumn) {
            const PageBytes page = pageColumns(text);
            std::copy(page.cbegin(), page.cend(), line + PageWindow.offset);
        } else if (i == 0 && text.isEmpty()) {
            return QStringLiteral("the Recipe is empty");
        } else {
            std::copy(text.begin(), text.end(), line + column.window.offset);
        }
    }
    return {};
}

// Each byte comes back through UTF-8, the separator columns are blank (a row has no place
// for them), the Recipe is not blank, and the page's columns come back from its text: then
// makeItem gives the line back, as each text field is the window without trailing blanks
// and goes back left-aligned into the same window.
bool ItemMaker::surelyComesBack(QByteArrayView line) {
    if (line.size() != RecordLength || !isKeptThroughUtf8(line)) return false;
    for (int column : SeparatorColumns) {
        if (line[column - 1] != ' ') return false;
    }
    if (withoutTrailingBlanks(windowText(line, Columns[0].window)).isEmpty()) return false;
    const PageBytes page = pageColumns(withoutBlanks(windowText(line, PageWindow)));
    return std::equal(page.cbegin(), page.cend(), line.begin() + PageWindow.offset);
}

// A page is one of a few hundred texts in a large index: each is worked out by the page
// rule once and then found in a small table (once that is half full, the rest are worked
// out each time).
ItemMaker::PageBytes ItemMaker::pageColumns(QByteArrayView text) {
    Q_ASSERT(text.size() <= PageWindow.length);
    quint32 key = quint32(text.size() + 1);
    for (qsizetype i = 0; i < text.size(); ++i) key |= quint32(uchar(text[i])) << (8 * (i + 1));
    constexpr std::size_t mask = PageSlots - 1;
    std::size_t slot = (key * 2654435761u) >> (32 - PageSlotBits);
    while (pages_[slot].key != 0 && pages_[slot].key != key) slot = (slot + 1) & mask;
    if (pages_[slot].key == key) return pages_[slot].columns;
    PageBytes columns;
    columns.fill(' ');
    // A number as the program writes one is right-aligned as Modify aligns it; any other
    // page ("1e3", "1,5", "007") keeps its characters as typed, not the number Modify would
    // read out of them.
    const QByteArray number = beginsWithNumber(text) ? numericPage(text) : QByteArray();
    if (!number.isEmpty() && QByteArrayView(number).trimmed() == text)
        std::copy(number.cbegin(), number.cend(), columns.begin());
    else
        std::copy(text.begin(), text.end(), columns.begin());
    if (pagesKept_ < PageSlots / 2) {
        pages_[slot] = {key, columns};
        ++pagesKept_;
    }
    return columns;
}

}  // namespace quorvel::oqx
