// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One item of the index: a line of exactly 75 Windows-1252 bytes with fixed columns.
//   Recipe 1-28, Category 30-45, Source 47-71, Page # 73-75, blanks between.
// The same bytes are held in memory and written to the index file.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>

namespace quorvel {

inline constexpr int RecordLength = 75;
inline constexpr int CapacityCeiling = 16000;
inline constexpr int NumberedLineLength = 81;  // 5-column number, a blank, the item
inline constexpr char DeletedMark = char(251);

enum class FieldKind { Recipe = 1, Category = 2, Source = 3 };

// The part of an item line a field occupies; offset is 0-based.
struct FieldWindow {
    int offset;
    int length;
};

inline constexpr FieldWindow RecipeWindow{0, 28};
inline constexpr FieldWindow CategoryWindow{29, 16};
inline constexpr FieldWindow SourceWindow{46, 25};
inline constexpr FieldWindow PageWindow{72, 3};
// The four fields in the order the item windows show them.
inline constexpr std::array<FieldWindow, 4> ItemFieldWindows{RecipeWindow, CategoryWindow,
                                                             SourceWindow, PageWindow};

FieldWindow fieldWindow(FieldKind kind);  // the Recipe, Category or Source window
int sortKeyOffset(FieldKind kind);        // 0, 29, 46: the key runs to the end of the line
QString fieldLabel(FieldKind kind);       // "Recipe", "Category", "Source"

// The bytes of the line inside the window; fewer, or none, when the line ends inside it.
inline QByteArrayView windowText(QByteArrayView line, FieldWindow window) {
    if (line.size() <= window.offset) return {};
    return line.sliced(window.offset, qMin<qsizetype>(window.length, line.size() - window.offset));
}

enum class PageRule {
    Numeric,  // the text's numeric value, cut toward zero, right-aligned, last 3 characters
    AsTyped,  // the trimmed text, left-aligned
};

// Builds a new item from the four typed texts (Windows-1252 bytes); each text is trimmed
// of blanks and cut to its field's width, so the result is always RecordLength bytes.
QByteArray composeLine(QByteArrayView recipe, QByteArrayView category, QByteArrayView source,
                       QByteArrayView page, PageRule rule);

// The three page columns for a typed text by the numeric rule ("7" -> "  7", "1e3" -> "000").
QByteArray numericPage(QByteArrayView text);

// True when the text begins with a number by the numeric rule (after leading blanks).
bool beginsWithNumber(QByteArrayView text);

// The number right-aligned in 5 columns, a blank, then the line.
QByteArray numberedLine(int number, QByteArrayView line);

inline bool isMarkedDeleted(QByteArrayView line) {
    return !line.isEmpty() && line.front() == DeletedMark;
}

}  // namespace quorvel
