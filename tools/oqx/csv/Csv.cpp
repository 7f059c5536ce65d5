// SPDX-License-Identifier: GPL-3.0-or-later
#include "oqx/csv/Csv.h"

namespace quorvel::oqx {

char csvSeparator(QByteArrayView text) {
    bool quoted = false;
    for (const char c : text) {
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted) {
            if (c == ',' || c == ';') return c;
            if (c == '\n' || c == '\r') break;
        }
    }
    return ',';
}

CsvReader::CsvReader(QByteArrayView text, char separator) : text_(text), separator_(separator) {
    if (text_.startsWith("\xEF\xBB\xBF")) pos_ = 3;
}

bool CsvReader::atLineEnd() const {
    if (pos_ >= text_.size()) return false;
    const char c = text_[pos_];
    return c == '\n' || c == '\r';
}

// CR LF, LF or CR alone.
void CsvReader::skipLineEnd() {
    const bool crLf = text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n';
    pos_ += crLf ? 2 : 1;
}

// A field in quotes is most often a plain text between them: then it is the text itself;
// otherwise it is put together in buffer.
QByteArrayView CsvReader::readQuoted(QByteArray& buffer, CsvRecord& record) {
    const qsizetype start = pos_ + 1;  // after the opening quote
    if (const qsizetype quote = text_.indexOf('"', start); quote >= 0) {
        pos_ = quote + 1;
        if (pos_ == text_.size() || text_[pos_] == separator_ || atLineEnd())
            return text_.sliced(start, quote - start);
    }
    pos_ = start;
    buffer.resize(0);
    while (true) {
        const qsizetype quote = text_.indexOf('"', pos_);
        if (quote < 0) {
            buffer += text_.sliced(pos_);
            pos_ = text_.size();
            record.error = QStringLiteral("a quoted field is not closed");
            return buffer;
        }
        buffer += text_.sliced(pos_, quote - pos_);
        pos_ = quote + 1;
        if (pos_ < text_.size() && text_[pos_] == '"') {
            buffer += '"';
            ++pos_;
            continue;
        }
        if (pos_ < text_.size() && text_[pos_] != separator_ && !atLineEnd()) {
            // Keep the rest up to the next separator, so that the count of fields holds.
            if (record.error.isEmpty())
                record.error = QStringLiteral("text after the closing quote of a field");
            buffer += readPlain();
        }
        return buffer;
    }
}

QByteArrayView CsvReader::readPlain() {
    const char* data = text_.data();
    qsizetype end = pos_;
    while (end < text_.size() && data[end] != separator_ && data[end] != '\n' && data[end] != '\r')
        ++end;
    const QByteArrayView field = text_.sliced(pos_, end - pos_);
    pos_ = end;
    return field;
}

bool CsvReader::next(CsvRecord& record) {
    if (pos_ >= text_.size()) return false;
    record.row = ++row_;
    record.error.clear();
    record.fields.resize(0);
    while (true) {
        if (buffers_.size() <= record.fields.size()) buffers_.append(QByteArray());
        QByteArray& buffer = buffers_[record.fields.size()];
        record.fields.append(text_[pos_] == '"' ? readQuoted(buffer, record) : readPlain());
        if (pos_ < text_.size() && text_[pos_] == separator_) {
            ++pos_;
            if (pos_ < text_.size()) continue;
            record.fields.append(
                QByteArrayView());  // a separator at the very end: one more, empty field
        } else if (pos_ < text_.size()) {
            skipLineEnd();
        }
        return true;
    }
}

}  // namespace quorvel::oqx
