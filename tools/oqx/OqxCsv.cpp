#include "OqxCsv.h"

namespace quorvel::oqx {

using namespace Qt::StringLiterals;

CsvReader::CsvReader(QByteArrayView text) : text_(text) {
    if (text_.startsWith("\xEF\xBB\xBF")) pos_ = 3;
}

bool CsvReader::atLineEnd() const {
    if (pos_ >= text_.size()) return false;
    const char c = text_[pos_];
    return c == '\n' || (c == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n');
}

void CsvReader::skipLineEnd() {
    pos_ += text_[pos_] == '\r' ? 2 : 1;
}

void CsvReader::readQuoted(QByteArray& field, CsvRecord& record) {
    ++pos_;  // the opening quote
    while (true) {
        const qsizetype quote = text_.indexOf('"', pos_);
        if (quote < 0) {
            field += text_.sliced(pos_);
            pos_ = text_.size();
            record.error = u"a quoted field is not closed"_s;
            return;
        }
        field += text_.sliced(pos_, quote - pos_);
        pos_ = quote + 1;
        if (pos_ < text_.size() && text_[pos_] == '"') {
            field += '"';
            ++pos_;
            continue;
        }
        if (pos_ < text_.size() && text_[pos_] != ',' && !atLineEnd()) {
            // Keep the rest up to the next separator, so that the count of fields holds.
            if (record.error.isEmpty()) record.error = u"text after the closing quote of a field"_s;
            readPlain(field);
        }
        return;
    }
}

void CsvReader::readPlain(QByteArray& field) {
    const qsizetype start = pos_;
    while (pos_ < text_.size() && text_[pos_] != ',' && !atLineEnd()) ++pos_;
    field += text_.sliced(start, pos_ - start);
}

bool CsvReader::next(CsvRecord& record) {
    if (pos_ >= text_.size()) return false;
    record = CsvRecord{++row_, {}, {}};
    while (true) {
        QByteArray field;
        if (text_[pos_] == '"')
            readQuoted(field, record);
        else
            readPlain(field);
        record.fields.append(field);
        if (pos_ >= text_.size()) return true;
        if (text_[pos_] == ',') {
            ++pos_;
            if (pos_ >= text_.size()) {  // a comma at the very end: one more, empty field
                record.fields.append(QByteArray());
                return true;
            }
            continue;
        }
        skipLineEnd();
        return true;
    }
}

QByteArray csvField(QByteArrayView field) {
    const bool quoted = field.startsWith(' ') || field.contains(',') || field.contains('"') ||
                        field.contains('\n') || field.contains('\r');
    if (!quoted) return field.toByteArray();
    QByteArray text = field.toByteArray();
    text.replace('"', "\"\"");
    return '"' + text + '"';
}

}  // namespace quorvel::oqx
