// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CSV as RFC 4180 describes it and spreadsheets write it: fields separated by commas (or
// by semicolons, as spreadsheets write it where the comma is the decimal sign), records
// ended by CR LF, LF or a lone CR (old Mac spreadsheets), a field in double quotes may hold
// separators, line breaks and doubled quotes. Bytes in, bytes out: the text's encoding is
// the caller's business.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

namespace quorvel::oqx {

struct CsvRecord {
    int row = 0;  // 1 for the first record, as a spreadsheet numbers its rows
    // Into the text, or into the reader's buffers for a field that had to be put together
    // (doubled quotes): valid until the next record is read.
    QList<QByteArrayView> fields;
    QString error;  // not empty: the record is malformed (its fields are what could be read)
};

// The separator of a CSV: the first comma or semicolon of its first record outside
// quotes; a comma when there is neither.
char csvSeparator(QByteArrayView text);

class CsvReader {
public:
    // A UTF-8 byte-order mark at the start is skipped. text must outlive the reader.
    explicit CsvReader(QByteArrayView text, char separator = ',');

    // The next record; false at the end of the text. A line end just before the end of
    // the text ends the last record and starts no new one.
    bool next(CsvRecord& record);

private:
    bool atLineEnd() const;
    void skipLineEnd();
    QByteArrayView readQuoted(QByteArray& buffer, CsvRecord& record);
    QByteArrayView readPlain();

    QByteArrayView text_;
    QList<QByteArray> buffers_;  // one for each field of a record, kept from record to record
    qsizetype pos_ = 0;
    int row_ = 0;
    char separator_;
};

}  // namespace quorvel::oqx
