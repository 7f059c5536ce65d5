// SPDX-License-Identifier: GPL-3.0-or-later
// Composing item lines: field placement, the two page rules, numbered lines.
#include <QTest>

#include "core/IndexItem.h"

using namespace quorvel;

namespace {

// The expected line, put together column by column.
QByteArray columns(QByteArrayView recipe, QByteArrayView category, QByteArrayView source,
                   QByteArrayView page) {
    // The widths add up to 28 + 1 + 16 + 1 + 25 + 1 + 3 = 75 bytes. leftJustified pads but does
    // not cut here, so callers pass texts already cut to their column and a page already three
    // bytes wide.
    QByteArray line = recipe.toByteArray().leftJustified(28, ' ') + ' ' +
                      category.toByteArray().leftJustified(16, ' ') + ' ' +
                      source.toByteArray().leftJustified(25, ' ') + ' ' + page.toByteArray();
    // Catches a wrongly sized expectation in the test data itself, before it could be mistaken for
    // a fault in composeLine. It takes effect in builds with assertions enabled.
    Q_ASSERT(line.size() == RecordLength);
    return line;
}

}  // namespace

// Each test is a pair: the _data slot lists inputs with their expected results, and its namesake
// runs once per row. Several slots share their name with the function they test, so inside the
// class the plain name means the slot, and the calls have to be written with quorvel:: in front.
class ItemRulesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void composeLine_data();
    void composeLine();
    void numericPage_data();
    void numericPage();
    void beginsWithNumber_data();
    void beginsWithNumber();
    void numberedLine_data();
    void numberedLine();
    void fieldTable_data();
    void fieldTable();
};

void ItemRulesTest::composeLine_data() {
    QTest::addColumn<QByteArray>("recipe");
    QTest::addColumn<QByteArray>("category");
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QByteArray>("page");
    // True selects PageRule::AsTyped, false PageRule::Numeric.
    QTest::addColumn<bool>("asTyped");
    QTest::addColumn<QByteArray>("expected");

    // Exactly 28 bytes, the full width of the recipe column, so that one more letter would have to
    // be cut.
    const QByteArray recipe28 = "Chocolate hazelnut torte XXL";
    QTest::newRow("plain") << QByteArray("Apple pie") << QByteArray("Dessert")
                           << QByteArray("Country Baking") << QByteArray("12") << false
                           << columns("Apple pie", "Dessert", "Country Baking", " 12");
    QTest::newRow("28-char recipe leaves column 29 blank")
        << recipe28 << QByteArray("Cake") << QByteArray("Book") << QByteArray("7") << false
        << columns(recipe28, "Cake", "Book", "  7");
    // Cutting goes by bytes, not words: 16 bytes of the category end with the blank after
    // "longer", and 25 bytes of the source end with the "t" of "than".
    QTest::newRow("texts cut to their widths")
        << QByteArray(recipe28 + "ABC") << QByteArray("Category longer than 16")
        << QByteArray("A source that is longer than twenty-five") << QByteArray("1") << false
        << columns(recipe28, "Category longer ", "A source that is longer t", "  1");
    QTest::newRow("blanks trimmed before cutting")
        << QByteArray("   Soup   ") << QByteArray("  Starter") << QByteArray("Notes  ")
        << QByteArray(" 5 ") << false << columns("Soup", "Starter", "Notes", "  5");
    // The tabs stay and count as one byte each, so "\tSoup\t" takes six columns and is followed by
    // 22 blanks of padding. The empty page still becomes a zero under the numeric rule.
    QTest::newRow("only code 32 is trimmed")
        << QByteArray("\tSoup\t") << QByteArray() << QByteArray() << QByteArray() << false
        << columns("\tSoup\t", "", "", "  0");
    QTest::newRow("all empty") << QByteArray() << QByteArray() << QByteArray() << QByteArray()
                               << false << columns("", "", "", "  0");
    QTest::newRow("letters, numeric rule")
        << QByteArray("Tea") << QByteArray() << QByteArray() << QByteArray("abc") << false
        << columns("Tea", "", "", "  0");
    QTest::newRow("letters, as typed")
        << QByteArray("Tea") << QByteArray() << QByteArray() << QByteArray("abc") << true
        << columns("Tea", "", "", "abc");
    // The two rules align differently: a page as typed starts at the left of its three columns, a
    // numeric one ends at the right.
    QTest::newRow("as typed is left-aligned and trimmed")
        << QByteArray("Tea") << QByteArray() << QByteArray() << QByteArray(" x ") << true
        << columns("Tea", "", "", "x  ");
    QTest::newRow("as typed cut to three")
        << QByteArray("Tea") << QByteArray() << QByteArray() << QByteArray("ivxl") << true
        << columns("Tea", "", "", "ivx");
    // Each accented letter is a single byte here and takes one column. In UTF-8 it would take two
    // and shift the padding.
    QTest::newRow("bytes above 127 kept")
        << QByteArray("Cr\xe8me br\xfbl\xe9") << QByteArray() << QByteArray("Caf\xe9")
        << QByteArray("9") << false << columns("Cr\xe8me br\xfbl\xe9", "", "Caf\xe9", "  9");
}

void ItemRulesTest::composeLine() {
    QFETCH(QByteArray, recipe);
    QFETCH(QByteArray, category);
    QFETCH(QByteArray, source);
    QFETCH(QByteArray, page);
    QFETCH(bool, asTyped);
    QFETCH(QByteArray, expected);
    const QByteArray line = quorvel::composeLine(recipe, category, source, page,
                                                 asTyped ? PageRule::AsTyped : PageRule::Numeric);
    // The length is compared first, so a misplaced column shows up as a wrong size before the full
    // lines are compared.
    QCOMPARE(line.size(), RecordLength);
    QCOMPARE(line, expected);
}

void ItemRulesTest::numericPage_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("7") << QByteArray("7") << QByteArray("  7");
    QTest::newRow("12") << QByteArray("12") << QByteArray(" 12");
    QTest::newRow("123") << QByteArray("123") << QByteArray("123");
    // The value is written out and its last three characters are kept, so 1234 and 234 give the
    // same page text.
    QTest::newRow("last three of 1234") << QByteArray("1234") << QByteArray("234");
    QTest::newRow("1.5 cut toward zero") << QByteArray("1.5") << QByteArray("  1");
    QTest::newRow("9. ") << QByteArray("9.") << QByteArray("  9");
    // A number may start with the point; its value 0.9 is then cut to 0.
    QTest::newRow(".9") << QByteArray(".9") << QByteArray("  0");
    QTest::newRow("letters") << QByteArray("abc") << QByteArray("  0");
    QTest::newRow("empty") << QByteArray() << QByteArray("  0");
    QTest::newRow("leading blanks") << QByteArray("  42") << QByteArray(" 42");
    QTest::newRow("plus sign") << QByteArray("+8") << QByteArray("  8");
    QTest::newRow("digits then letters") << QByteArray("5abc") << QByteArray("  5");
    QTest::newRow("blank inside ends the number") << QByteArray("1 2") << QByteArray("  1");
    // The exponent counts: 1e3 is 1000, and its last three characters are "000". These are real
    // digits, not padding, so no blanks appear.
    QTest::newRow("1e3 keeps the last three") << QByteArray("1e3") << QByteArray("000");
    QTest::newRow("1E2") << QByteArray("1E2") << QByteArray("100");
    QTest::newRow("2.5e1") << QByteArray("2.5e1") << QByteArray(" 25");
    // The cut to a whole number comes after the exponent is applied: 12e-1 is 1.2 and gives 1. In
    // 2.5e1 above, cutting first would give 20 and not 25.
    QTest::newRow("12e-1") << QByteArray("12e-1") << QByteArray("  1");
    // An exponent without digits is ignored and the number before it still stands.
    QTest::newRow("exponent without digits") << QByteArray("1e+") << QByteArray("  1");
    QTest::newRow("-0.5 is zero, no sign") << QByteArray("-0.5") << QByteArray("  0");
    QTest::newRow("-7") << QByteArray("-7") << QByteArray(" -7");
    QTest::newRow("-12") << QByteArray("-12") << QByteArray("-12");
    // "-123" has four characters, so keeping the last three drops the sign, while "-12" just fits.
    QTest::newRow("-123 loses its sign") << QByteArray("-123") << QByteArray("123");
    // Toward zero, not downward: -1.9 gives -1, where rounding down would give -2.
    QTest::newRow("-1.9") << QByteArray("-1.9") << QByteArray(" -1");
    QTest::newRow("sign alone") << QByteArray("-") << QByteArray("  0");
    QTest::newRow("point alone") << QByteArray(".") << QByteArray("  0");
    QTest::newRow("exponent alone") << QByteArray("e5") << QByteArray("  0");
    // Blanks are skipped before the sign but not after it, so no number is found.
    QTest::newRow("sign and blank") << QByteArray("- 5") << QByteArray("  0");
    // Beyond 32 bits the value is held to the range: 2147483647 and -2147483648.
    QTest::newRow("huge digits") << QByteArray("99999999999") << QByteArray("647");
    // Here the exponent itself is too large for 32 bits, so it must not wrap around while it is
    // being read. The result is still the upper limit, ending in 647.
    QTest::newRow("huge exponent") << QByteArray("1e999999999999999999") << QByteArray("647");
    QTest::newRow("huge negative") << QByteArray("-1e30") << QByteArray("648");
    // A zero stays zero whatever the exponent, so a large exponent alone must not lead to the
    // upper limit.
    QTest::newRow("zero with huge exponent") << QByteArray("0e999999999") << QByteArray("  0");
    QTest::newRow("tiny") << QByteArray("5e-999999999") << QByteArray("  0");
    // One above the upper limit, so it is held to 2147483647. The next row is the lower limit
    // itself and needs no change.
    QTest::newRow("2147483648") << QByteArray("2147483648") << QByteArray("647");
    QTest::newRow("-2147483648") << QByteArray("-2147483648") << QByteArray("648");
}

void ItemRulesTest::numericPage() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);
    QCOMPARE(quorvel::numericPage(text), expected);
}

// numericPage gives "  0" for "abc" as well as for a real zero, so its result cannot tell whether
// a number was there. This function answers that question.
void ItemRulesTest::beginsWithNumber_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("expected");

    QTest::newRow("digit") << QByteArray("7") << true;
    QTest::newRow("blanks then digit") << QByteArray("  7") << true;
    QTest::newRow("signed fraction") << QByteArray("-.5") << true;
    // Digits at the start are enough; the unfinished exponent does not matter. "e3" below fails
    // because no digit comes before the "e".
    QTest::newRow("digit then letters") << QByteArray("3e") << true;
    QTest::newRow("sign alone") << QByteArray("+") << false;
    QTest::newRow("point alone") << QByteArray(".") << false;
    QTest::newRow("letters") << QByteArray("abc") << false;
    QTest::newRow("exponent first") << QByteArray("e3") << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void ItemRulesTest::beginsWithNumber() {
    QFETCH(QByteArray, text);
    QFETCH(bool, expected);
    QCOMPARE(quorvel::beginsWithNumber(text), expected);
}

void ItemRulesTest::numberedLine_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QByteArray>("prefix");

    QTest::newRow("1") << 1 << QByteArray("    1 ");
    QTest::newRow("250") << 250 << QByteArray("  250 ");
    QTest::newRow("16000") << 16000 << QByteArray("16000 ");
    // The number is right-aligned in five columns and followed by a blank. Five is a minimum:
    // 123456 makes the prefix seven bytes, so the line grows to 82 instead of 81.
    QTest::newRow("wider than five keeps every digit") << 123456 << QByteArray("123456 ");
}

void ItemRulesTest::numberedLine() {
    QFETCH(int, number);
    QFETCH(QByteArray, prefix);
    const QByteArray item = columns("Apple pie", "Dessert", "Country Baking", " 12");
    QCOMPARE(quorvel::numberedLine(number, item), prefix + item);
    // The fixed length of 75 + 6 = 81 holds while the number fits in five columns, so the
    // six-digit row is left out of this check.
    if (number <= CapacityCeiling)
        QCOMPARE(quorvel::numberedLine(number, item).size(), NumberedLineLength);
}

void ItemRulesTest::fieldTable_data() {
    QTest::addColumn<FieldKind>("kind");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("label");

    // Each offset is the previous offset plus its length plus one separating blank: 0 + 28 + 1 =
    // 29 and 29 + 16 + 1 = 46. The sort key of a field starts at the same column.
    QTest::newRow("Recipe") << FieldKind::Recipe << 0 << 28 << QStringLiteral("Recipe");
    QTest::newRow("Category") << FieldKind::Category << 29 << 16 << QStringLiteral("Category");
    QTest::newRow("Source") << FieldKind::Source << 46 << 25 << QStringLiteral("Source");
}

void ItemRulesTest::fieldTable() {
    QFETCH(FieldKind, kind);
    QFETCH(int, offset);
    QFETCH(int, length);
    QFETCH(QString, label);
    QCOMPARE(fieldWindow(kind).offset, offset);
    QCOMPARE(fieldWindow(kind).length, length);
    QCOMPARE(sortKeyOffset(kind), offset);
    QCOMPARE(fieldLabel(kind), label);
    // The window picks the field's columns out of a composed line.
    const QByteArray line = columns("Apple pie", "Dessert", "Country Baking", " 12");
    const QByteArray expectedField = kind == FieldKind::Recipe     ? "Apple pie"
                                     : kind == FieldKind::Category ? "Dessert"
                                                                   : "Country Baking";
    // The window is the full column, so the text comes back with its trailing blanks.
    QCOMPARE(windowText(line, fieldWindow(kind)).toByteArray(),
             expectedField.leftJustified(length, ' '));
}

// Supplies main() with an application object that needs no display. The moc include after it is
// required because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(ItemRulesTest)
#include "tst_itemrules.moc"
