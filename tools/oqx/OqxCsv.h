#pragma once
// CSV as RFC 4180 describes it and spreadsheets write it: fields separated by commas,
// records ended by CR LF or LF, a field in double quotes may hold commas, line breaks and
// doubled quotes. Bytes in, bytes out: the text's encoding is the caller's business.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

namespace quorvel::oqx {

struct CsvRecord {
    int row = 0;  // 1 for the first record, as a spreadsheet numbers its rows
    QList<QByteArray> fields;
    QString error;  // not empty: the record is malformed (its fields are what could be read)
};

class CsvReader {
public:
    // A UTF-8 byte-order mark at the start is skipped. text must outlive the reader.
    explicit CsvReader(QByteArrayView text);

    // The next record; false at the end of the text. A line end just before the end of
    // the text ends the last record and starts no new one.
    bool next(CsvRecord& record);

private:
    bool atLineEnd() const;
    void skipLineEnd();
    void readQuoted(QByteArray& field, CsvRecord& record);
    void readPlain(QByteArray& field);

    QByteArrayView text_;
    qsizetype pos_ = 0;
    int row_ = 0;
};

// Appends the field as it stands in a record: in double quotes, inner quotes doubled, when it
// holds a comma, a quote, a line break, or begins with a blank (which some spreadsheets
// would drop); otherwise as it is.
void appendCsvField(QByteArray& out, QByteArrayView field);

}  // namespace quorvel::oqx
