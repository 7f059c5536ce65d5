// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One item as a CSV row of four fields, Recipe, Category, Source and Page, and back.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <array>

#include "core/IndexItem.h"

namespace quorvel::oqx {

inline constexpr char CsvHeader[] = "Recipe,Category,Source,Page";

// The 1-based columns between the fields; the CSV has no place for what they hold.
inline constexpr int SeparatorColumns[] = {29, 46, 72};

// True for the header row, in any letter case.
bool isCsvHeader(const QList<QByteArrayView>& fields);

// The item's four fields as UTF-8 into fields (its buffers are reused): each text field
// without its trailing blanks, the page without blanks on either side. A marked item keeps
// its mark as the character it is.
void itemFields(QByteArrayView line, QList<QByteArray>& fields);

// The most bytes writeCsvRow writes for one item: every byte three of UTF-8, four fields
// in quotes, the commas and the line end.
inline constexpr qsizetype MaxCsvRowBytes = 3 * RecordLength + 4 * 2 + 3 + 2;

// Writes the item as a CSV row at to, ended by CR LF, and returns the end: its fields as
// itemFields gives them, each in double quotes with inner quotes doubled when it holds a
// comma, a quote, a line break, or begins with a blank (which some spreadsheets would drop).
char* writeCsvRow(char* to, QByteArrayView line);

// Makes items from rows, keeping its buffers and the pages it has worked out from one row
// to the next.
class ItemMaker {
public:
    // The item a row of four UTF-8 fields gives, into line (RecordLength bytes): each text
    // field left-aligned in its columns as given (trailing blanks removed), the page as
    // Modify takes a typed page (a number right-aligned, anything else as typed). Returns
    // why the row is refused, empty when it is not: not four fields, text that is not UTF-8,
    // a control character or one without a Windows-1252 byte, a field longer than its
    // columns, an empty Recipe. line is undefined after a refusal.
    QString makeItem(const QList<QByteArrayView>& fields, char* line);

    // True when the item comes back from its row as it is, byte for byte. False may still
    // mean it does: a quick test, for the common case only.
    bool surelyComesBack(QByteArrayView line);

private:
    using PageBytes = std::array<char, 3>;
    // The page columns for a page text without blanks on either side, at most 3 bytes.
    PageBytes pageColumns(QByteArrayView text);

    struct PageSlot {
        quint32 key = 0;  // 0: empty; else the text's length and bytes
        PageBytes columns{};
    };
    static constexpr int PageSlotBits = 12;
    static constexpr std::size_t PageSlots = std::size_t(1) << PageSlotBits;
    std::array<PageSlot, PageSlots> pages_{};  // open addressing by key
    std::size_t pagesKept_ = 0;
    QByteArray bytes_;  // one field as Windows-1252
};

}  // namespace quorvel::oqx
