// SPDX-License-Identifier: GPL-3.0-or-later
// The field match rule of Modify and Find.
#include <QRandomGenerator>
#include <QTest>

#include "core/FieldMatch.h"

using namespace quorvel;

namespace {

// One query against one line, as a command asks it of each item.
bool fieldMatches(QByteArrayView line, FieldWindow window, QByteArrayView query) {
    // Builds a matcher for this one call, so the query is folded anew each time; matcherIsReusable
    // covers the other use, one matcher over many lines.
    return FieldMatcher(window, query).matches(line);
}

// The defaults fill the other three fields with known text, so a row can ask whether a query leaks
// from one window into the next.
QByteArray line(QByteArrayView recipe, QByteArrayView category = "Dessert",
                QByteArrayView source = "Country Baking", QByteArrayView page = "12") {
    return composeLine(recipe, category, source, page, PageRule::Numeric);
}

}  // namespace

// Qt Test runs the private slots in order of declaration and pairs matches_data with matches by
// name, calling matches once per row.
class FieldMatchTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void matches_data();
    void matches();
    void matcherIsReusable();
    void vectorPathAgreesWithThePlainOne();
};

void FieldMatchTest::matches_data() {
    // QFETCH in matches looks these columns up by name and type, so a change here must be made
    // there too.
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<FieldKind>("kind");
    QTest::addColumn<QByteArray>("query");
    QTest::addColumn<bool>("expected");

    const QByteArray applePie = line("Apple pie");
    // Exactly 28 characters, the width of the recipe window, so no padding is left after "pie".
    const QByteArray exact28 = "Chocolate hazelnut torte pie";
    QTest::newRow("case-blind") << applePie << FieldKind::Recipe << QByteArray("PIE") << true;
    QTest::newRow("not there") << applePie << FieldKind::Recipe << QByteArray("tart") << false;
    QTest::newRow("star matches everything")
        << line("") << FieldKind::Recipe << QByteArray("*") << true;
    // Only a query that is exactly "*" matches everything; with a blank added, both bytes must be
    // found in the text.
    QTest::newRow("star and blank is a plain query")
        << applePie << FieldKind::Recipe << QByteArray("* ") << false;
    QTest::newRow("star and blank inside")
        << line("Star * fish") << FieldKind::Recipe << QByteArray("* ") << true;
    // "Star*" is shorter than its field, so the first padding blank supplies the second byte of
    // the query.
    QTest::newRow("star followed by padding")
        << line("Star*") << FieldKind::Recipe << QByteArray("* ") << true;
    QTest::newRow("star glued to a letter")
        << line("Star *fish") << FieldKind::Recipe << QByteArray("* ") << false;
    QTest::newRow("trailing blank meets padding")
        << applePie << FieldKind::Recipe << QByteArray("pie ") << true;
    // Here "pie" takes columns 26 to 28, so the blank of the query would have to come from column
    // 29.
    QTest::newRow("column 29 is not in the window")
        << line(exact28) << FieldKind::Recipe << QByteArray("pie ") << false;
    QTest::newRow("28-char query, same recipe in other case")
        << line(exact28) << FieldKind::Recipe << exact28.toUpper() << true;
    // The recipe ends at column 27, so the last byte compared is a padding blank against "x".
    QTest::newRow("28-char query, shorter recipe") << line(exact28.left(27)) << FieldKind::Recipe
                                                   << QByteArray(exact28.left(27) + "x") << false;
    QTest::newRow("query longer than the window")
        << line(exact28) << FieldKind::Recipe << QByteArray(exact28 + " ") << false;
    // The literal is split because a hex escape takes in every hex digit that follows: unsplit,
    // the E would join \xc9. Folding adds 32, so 0xC8 (200) meets 0xE8 (232).
    QTest::newRow("accented letters fold")
        << line(
               "CR\xc8ME BR\xdbL\xc9"
               "E")
        << FieldKind::Recipe << QByteArray("cr\xe8me br\xfbl\xe9") << true;
    // 0xDF is 223, one past the folding range, and stays a single byte that never equals "ss".
    QTest::newRow("only A-Z and 192-222 fold")
        << line(
               "Stra\xdf"
               "e")
        << FieldKind::Recipe << QByteArray("STRASSE") << false;
    QTest::newRow("category window")
        << applePie << FieldKind::Category << QByteArray("SERT") << true;
    QTest::newRow("recipe text is outside the category window")
        << applePie << FieldKind::Category << QByteArray("pie") << false;
    QTest::newRow("source window") << applePie << FieldKind::Source << QByteArray("baking") << true;
    QTest::newRow("page is outside the source window")
        << applePie << FieldKind::Source << QByteArray("12") << false;
    QTest::newRow("short line, inside what it has")
        << QByteArray("Apple pie") << FieldKind::Recipe << QByteArray("pie") << true;
    // The text does hold an "e", but all 9 bytes lie before the category window.
    QTest::newRow("short line, window beyond its end")
        << QByteArray("Apple pie") << FieldKind::Category << QByteArray("e") << false;
    QTest::newRow("short line, star still matches")
        << QByteArray() << FieldKind::Source << QByteArray("*") << true;
}

void FieldMatchTest::matches() {
    QFETCH(QByteArray, line);
    QFETCH(FieldKind, kind);
    QFETCH(QByteArray, query);
    QFETCH(bool, expected);
    // Each row is asked of matches, of matchesPlain and of the one-call helper, so a row that
    // fails in just one of them shows which path is wrong.
    QCOMPARE(FieldMatcher(fieldWindow(kind), query).matches(line), expected);
    QCOMPARE(FieldMatcher(fieldWindow(kind), query).matchesPlain(line), expected);
    QCOMPARE(fieldMatches(line, fieldWindow(kind), query), expected);
}

void FieldMatchTest::matcherIsReusable() {
    // One matcher, folded once, gives each item its own answer.
    const FieldMatcher matcher(fieldWindow(FieldKind::Recipe), "PIE");
    // The last line has "Pie" as its category only, so it must answer false for the recipe window.
    const QList<QByteArray> lines = {line("Apple pie"), line("Soup"), line("Pie crust"),
                                     line("Tea", "Pie")};
    QList<bool> answers;
    for (const QByteArray& item : lines) answers.append(matcher.matches(item));
    QCOMPARE(answers, (QList<bool>{true, false, true, false}));
}

void FieldMatchTest::vectorPathAgreesWithThePlainOne() {
    // Lines and queries from a few bytes that fold into each other, so that matches are
    // common and fall at every start: first and last byte alike, matches at the window's
    // ends, one byte short, lines that end inside a window, queries of every length.
    const QByteArray alphabet("aAbB \xe0\xc0\xff\xdf*");
    // The fixed seed gives the same cases on each run, so a failure can be repeated.
    QRandomGenerator random(20270102);
    const auto text = [&](int length) {
        QByteArray bytes(length, ' ');
        for (char& c : bytes) c = alphabet.at(random.bounded(alphabet.size()));
        return bytes;
    };
    const FieldWindow windows[] = {fieldWindow(FieldKind::Recipe), fieldWindow(FieldKind::Category),
                                   fieldWindow(FieldKind::Source), PageWindow};
    int matched = 0;
    for (int round = 0; round < 20000; ++round) {
        // Half the lines have the full record length; the rest have 0 to 79 bytes, so they may be
        // empty, end inside a window or run past a record.
        const QByteArray line = text(random.bounded(2) ? RecordLength : random.bounded(80));
        // Three queries in four have 1 to 4 bytes, which match often; the others have 1 to 29,
        // where 29 is one more than the recipe window holds. None is empty.
        const QByteArray query = text(1 + random.bounded(random.bounded(4) ? 4 : 29));
        for (const FieldWindow& window : windows) {
            const FieldMatcher matcher(window, query);
            // The plain result is the reference; its own correctness rests on the rows of
            // matches_data.
            const bool plain = matcher.matchesPlain(line);
            if (matcher.matches(line) != plain)
                QFAIL(qPrintable(
                    QStringLiteral("window at %1, line \"%2\", query \"%3\": plain says %4")
                        .arg(window.offset)
                        .arg(QString::fromLatin1(line), QString::fromLatin1(query))
                        .arg(plain)));
            matched += plain;
        }
    }
    // 20000 rounds over 4 windows make 80000 comparisons, so more than one in eight must match.
    // Without this, two paths that both kept saying no would pass.
    QVERIFY2(matched > 10000, "the cases must match often enough to try the vector path's hits");
}

// The matcher needs no GUI, so the test runs on a QCoreApplication. The .moc include below is
// needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(FieldMatchTest)
#include "tst_fieldmatch.moc"
