#pragma once
// One item as a CSV row of four fields, Recipe, Category, Source and Page, and back.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

namespace quorvel::oqx {

inline constexpr char CsvHeader[] = "Recipe,Category,Source,Page";

// True for the header row, in any letter case.
bool isCsvHeader(const QList<QByteArray>& fields);

// The item's four fields as UTF-8 into fields (its buffers are reused): each text field
// without its trailing blanks, the page without blanks on either side. A marked item keeps
// its mark as the character it is.
void itemFields(QByteArrayView line, QList<QByteArray>& fields);

struct RowItem {
    QByteArray line;  // the item, RecordLength bytes; empty when the row is refused
    QString refusal;  // why the row cannot become an item
};

// The item a row of four UTF-8 fields gives: each text field left-aligned in its columns
// as given (trailing blanks removed), the page as Modify takes a typed page (a number
// right-aligned, anything else as typed). Refused: not four fields, text that is not
// UTF-8, a control character or one without a Windows-1252 byte, a field longer than its
// columns, an empty Recipe.
RowItem rowItem(const QList<QByteArray>& fields);

}  // namespace quorvel::oqx
