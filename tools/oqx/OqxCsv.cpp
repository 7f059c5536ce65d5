/*
 * Reads CSV records one at a time from bytes in memory, and writes single fields. next moves pos_
 * through the text: it fills a field by readQuoted or readPlain, which both stop at a comma, a
 * line end or the end of the text, and steps over that separator itself. Malformed quoting sets
 * the record's error, yet reading goes on, so a caller has to test error after each true result.
 */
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
        // A doubled quote stands for one and the field goes on: "a""b" gives a"b. Any other byte
        // after a quote means that it closed the field.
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
    const char* data = text_.data();
    qsizetype end = pos_;
    while (end < text_.size() && data[end] != ',' && data[end] != '\n') ++end;
    // Leaves the CR of a CR LF to skipLineEnd; a CR without LF after it stays in the field.
    if (end < text_.size() && data[end] == '\n' && end > pos_ && data[end - 1] == '\r') --end;
    field += text_.sliced(pos_, end - pos_);
    pos_ = end;
}

bool CsvReader::next(CsvRecord& record) {
    if (pos_ >= text_.size()) return false;
    record.row = ++row_;
    record.error.clear();
    qsizetype count = 0;
    // The record's field buffers are kept from one record to the next.
    auto nextField = [&record, &count]() -> QByteArray& {
        // Append may move the list, so the reference returned holds only until the next call.
        if (record.fields.size() <= count) record.fields.append(QByteArray());
        QByteArray& field = record.fields[count++];
        field.resize(0);
        return field;
    };
    while (true) {
        QByteArray& field = nextField();
        if (text_[pos_] == '"')
            readQuoted(field, record);
        else
            readPlain(field);
        if (pos_ < text_.size() && text_[pos_] == ',') {
            ++pos_;
            // Going on needs a byte at pos_, which the top of the loop reads unchecked.
            if (pos_ < text_.size()) continue;
            nextField();  // a comma at the very end: one more, empty field
        } else if (pos_ < text_.size()) {
            skipLineEnd();
        }
        // Drops the fields that a longer record before this one left behind.
        record.fields.resize(count);
        return true;
    }
}

void appendCsvField(QByteArray& out, QByteArrayView field) {
    const bool quoted = field.startsWith(' ') || field.contains(',') || field.contains('"') ||
                        field.contains('\n') || field.contains('\r');
    if (!quoted) {
        out.append(field);
        return;
    }
    out.append('"');
    for (char c : field) {
        if (c == '"') out.append('"');
        out.append(c);
    }
    out.append('"');
}

}  // namespace quorvel::oqx
