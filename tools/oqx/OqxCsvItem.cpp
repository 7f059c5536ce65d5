#include "OqxCsvItem.h"

#include <QStringDecoder>
#include <array>
#include <optional>

#include "IndexItem.h"
#include "Windows1252.h"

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
    return u"U+"_s % QString::number(uint(cp), 16).toUpper().rightJustified(4, u'0');
}

bool isControl(char32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F);
}

// The field's text as Windows-1252 bytes, or why it cannot be.
std::optional<QByteArray> encodeField(const QByteArray& utf8, const Column& column,
                                      QString& refusal) {
    QStringDecoder decode(QStringDecoder::Utf8);
    const QString text = decode(utf8);
    if (decode.hasError()) {
        refusal = u"the "_s % column.name % u" is not UTF-8 text"_s;
        return std::nullopt;
    }
    for (char32_t cp : text.toUcs4()) {
        if (isControl(cp)) {
            refusal =
                u"the "_s % column.name % u" holds a control character ("_s % codePoint(cp) % u')';
            return std::nullopt;
        }
        if (cp > 0xFFFF || !isWindows1252(QChar(char16_t(cp)))) {
            refusal = u"the "_s % column.name % u" holds "_s % QString::fromUcs4(&cp, 1) % u" ("_s %
                      codePoint(cp) % u"), which has no Windows-1252 byte"_s;
            return std::nullopt;
        }
    }
    return toWindows1252(text);
}

}  // namespace

bool isCsvHeader(const QList<QByteArray>& fields) {
    if (fields.size() != qsizetype(Columns.size())) return false;
    for (std::size_t i = 0; i < Columns.size(); ++i) {
        const QByteArrayView name = withoutBlanks(fields.at(qsizetype(i)));
        if (QLatin1StringView(name).compare(Columns[i].name, Qt::CaseInsensitive) != 0)
            return false;
    }
    return true;
}

QList<QByteArray> itemFields(QByteArrayView line) {
    QList<QByteArray> fields;
    for (std::size_t i = 0; i < Columns.size(); ++i) {
        const QByteArrayView text = windowText(line, Columns[i].window);
        fields.append(
            fromWindows1252(i == PageColumn ? withoutBlanks(text) : withoutTrailingBlanks(text))
                .toUtf8());
    }
    return fields;
}

RowItem rowItem(const QList<QByteArray>& fields) {
    if (fields.size() != qsizetype(Columns.size())) {
        return {{},
                u"has "_s % QString::number(fields.size()) %
                    (fields.size() == 1 ? u" field"_s : u" fields"_s) % u", not 4"_s};
    }
    QByteArray line(RecordLength, ' ');
    for (std::size_t i = 0; i < Columns.size(); ++i) {
        const Column& column = Columns[i];
        QString refusal;
        const std::optional<QByteArray> bytes =
            encodeField(fields.at(qsizetype(i)), column, refusal);
        if (!bytes) return {{}, refusal};
        QByteArrayView text =
            i == PageColumn ? withoutBlanks(*bytes) : withoutTrailingBlanks(*bytes);
        if (text.size() > column.window.length) {
            return {{},
                    u"the "_s % column.name % u" has "_s % QString::number(text.size()) %
                        u" characters, more than "_s % QString::number(column.window.length)};
        }
        if (i == PageColumn) {
            const PageRule rule = beginsWithNumber(text) ? PageRule::Numeric : PageRule::AsTyped;
            const QByteArray page = composeLine({}, {}, {}, text, rule).sliced(PageWindow.offset);
            line.replace(PageWindow.offset, PageWindow.length, page);
        } else if (i == 0 && text.isEmpty()) {
            return {{}, u"the Recipe is empty"_s};
        } else {
            line.replace(column.window.offset, text.size(), text.toByteArray());
        }
    }
    return {line, {}};
}

}  // namespace quorvel::oqx
