/*
 * Converts between the fixed columns of an index line and four CSV fields. The Columns table gives
 * each field its place, name and window, and both directions walk it in that order. itemFields
 * cuts and trims before it encodes to UTF-8; rowItem encodes first, then trims and measures, and
 * stops at the first field it refuses. Both trim the page on both sides and the other fields only
 * at the end, so leading blanks of a Recipe survive the round trip.
 */
#include "OqxCsvItem.h"

#include <algorithm>
#include <array>

#include "IndexItem.h"
#include "OqxCodePage.h"

namespace quorvel::oqx {

namespace {

using namespace Qt::StringLiterals;

struct Column {
    QLatin1StringView name;
    FieldWindow window;
};

const std::array<Column, 4> Columns{{
    {"Recipe"_L1, fieldWindow(FieldKind::Recipe)},
    {"Category"_L1, fieldWindow(FieldKind::Category)},
    {"Source"_L1, fieldWindow(FieldKind::Source)},
    {"Page"_L1, PageWindow},
}};
// The place of Page in Columns; the page rules below go by this index, so it has to move with the
// row.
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
    // Padded to four digits, longer ones left whole: a tab gives U+0009, 0x1F600 gives U+1F600.
    return u"U+"_s % QString::number(uint(cp), 16).toUpper().rightJustified(4, u'0');
}

// Appends the field's text as Windows-1252 bytes to out; false, with the reason, when it
// cannot be.
bool encodeField(QByteArray& out, QByteArrayView utf8, const Column& column, QString& refusal) {
    const Utf8Failure failure = appendWindows1252(out, utf8);
    switch (failure.kind) {
        case Utf8Failure::None:
            return true;
        case Utf8Failure::NotUtf8:
            refusal = u"the "_s % column.name % u" is not UTF-8 text"_s;
            break;
        case Utf8Failure::Control:
            refusal = u"the "_s % column.name % u" holds a control character ("_s %
                      codePoint(failure.codePoint) % u')';
            break;
        case Utf8Failure::NoByte:
            refusal = u"the "_s % column.name % u" holds "_s %
                      QString::fromUcs4(&failure.codePoint, 1) % u" ("_s %
                      codePoint(failure.codePoint) % u"), which has no Windows-1252 byte"_s;
            break;
    }
    return false;
}

}  // namespace

bool isCsvHeader(const QList<QByteArray>& fields) {
    if (fields.size() != qsizetype(Columns.size())) return false;
    for (std::size_t i = 0; i < Columns.size(); ++i) {
        // Blanks around a name do not count, but the four names must stand in the order of
        // Columns.
        const QByteArrayView name = withoutBlanks(fields.at(qsizetype(i)));
        if (QLatin1StringView(name).compare(Columns[i].name, Qt::CaseInsensitive) != 0)
            return false;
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

RowItem rowItem(const QList<QByteArray>& fields) {
    if (fields.size() != qsizetype(Columns.size())) {
        return {{},
                u"has "_s % QString::number(fields.size()) %
                    (fields.size() == 1 ? u" field"_s : u" fields"_s) % u", not 4"_s};
    }
    // Starting from blanks pads short fields and fills the columns between the windows.
    QByteArray line(RecordLength, ' ');
    QByteArray bytes;
    bytes.reserve(RecordLength);
    for (std::size_t i = 0; i < Columns.size(); ++i) {
        const Column& column = Columns[i];
        QString refusal;
        bytes.resize(0);
        if (!encodeField(bytes, fields.at(qsizetype(i)), column, refusal)) return {{}, refusal};
        QByteArrayView text = i == PageColumn ? withoutBlanks(bytes) : withoutTrailingBlanks(bytes);
        // Measured after trimming and in Windows-1252 bytes, one to a character, so an é counts
        // once although it takes two bytes in UTF-8. This also keeps the copy of a text field
        // inside its window.
        if (text.size() > column.window.length) {
            return {{},
                    u"the "_s % column.name % u" has "_s % QString::number(text.size()) %
                        u" characters, more than "_s % QString::number(column.window.length)};
        }
        if (i == PageColumn) {
            const QByteArray page = beginsWithNumber(text) ? numericPage(text) : text.toByteArray();
            std::copy(page.cbegin(), page.cend(), line.begin() + PageWindow.offset);
        } else if (i == 0 && text.isEmpty()) {
            // A Recipe of blanks alone is empty too, having been trimmed; an empty Category or
            // Source leaves its columns blank.
            return {{}, u"the Recipe is empty"_s};
        } else {
            std::copy(text.begin(), text.end(), line.begin() + column.window.offset);
        }
    }
    return {line, {}};
}

}  // namespace quorvel::oqx
