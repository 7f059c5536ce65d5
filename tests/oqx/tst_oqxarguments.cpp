// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of oqx: options anywhere after the command word, and every wrong
// command line turned into an error before anything is read.

#include <QTest>

#include "oqx/Arguments.h"
#include "oqx/CommandRows.h"
#include "oqx/Synopsis.h"

using namespace quorvel;
using namespace quorvel::oqx;
using namespace Qt::StringLiterals;

// Feeds word lists to parseArguments and checks either the Arguments it returns or the words of
// its error; no index file is opened, so the file names need not exist. Table-driven tests cover
// single commands, refusals and help, while the commands that take several files get one test of
// direct calls. The last test builds its command lines from commandRows, synopsisParts and
// optionRows, so a new row in those tables is tested without a change here, provided the
// placeholder values used there suit it.
class TestOqxArguments : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls the slot with the _data suffix first and then runs the test once for each row
    // it added, so the two names must stay matched.
    void parsesCommands_data();
    void parsesCommands();
    void rejectsWrongCommandLines_data();
    void rejectsWrongCommandLines();
    void parsesShelfCommands();
    void rejectsWrongShelfCommandLines_data();
    void rejectsWrongShelfCommandLines();
    void helpNeedsNoOtherArguments_data();
    void helpNeedsNoOtherArguments();
    void everyRowTakesWhatItsSynopsisShows();
};

// Each row gives a command line and then the values expected in Arguments, in the order of the
// columns. An expected value streamed in the wrong place or with another type than its column
// breaks the row.
void TestOqxArguments::parsesCommands_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("field");
    QTest::addColumn<QByteArray>("query");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("output");
    QTest::addColumn<bool>("raw");
    QTest::addColumn<bool>("descending");

    // The enums travel through the table as int, which Qt Test can store and print without any
    // registration; parsesCommands casts the parsed values the same way.
    const int check = int(Command::Check), list = int(Command::List), find = int(Command::Find),
              sort = int(Command::Sort), exportCsv = int(Command::Export),
              importCsv = int(Command::Import);
    // Recipe also fills the field column for commands that take no field. It is a mere filler
    // there, since parsesCommands compares the field for find and sort alone.
    const int recipe = int(FieldKind::Recipe), category = int(FieldKind::Category),
              source = int(FieldKind::Source);
    const QByteArray none;

    QTest::newRow("check") << QStringList{u"check"_s, u"a.oqx"_s} << check << recipe << none
                           << u"a.oqx"_s << QString() << false << false;
    QTest::newRow("list --raw before the file")
        << QStringList{u"list"_s, u"--raw"_s, u"a.oqx"_s} << list << recipe << none << u"a.oqx"_s
        << QString() << true << false;
    QTest::newRow("list --raw after the file")
        << QStringList{u"list"_s, u"a.oqx"_s, u"--raw"_s} << list << recipe << none << u"a.oqx"_s
        << QString() << true << false;
    QTest::newRow("find") << QStringList{u"find"_s, u"recipe"_s, u"pie"_s, u"a.oqx"_s} << find
                          << recipe << "pie"_ba << u"a.oqx"_s << QString() << false << false;
    // Options are taken out before the positions are counted: with --raw removed, the words left
    // are the field, the query and the file.
    QTest::newRow("find --raw between field and query")
        << QStringList{u"find"_s, u"category"_s, u"--raw"_s, u"soup"_s, u"a.oqx"_s} << find
        << category << "soup"_ba << u"a.oqx"_s << QString() << true << false;
    QTest::newRow("find --raw first")
        << QStringList{u"find"_s, u"--raw"_s, u"recipe"_s, u"pie"_s, u"a.oqx"_s} << find << recipe
        << "pie"_ba << u"a.oqx"_s << QString() << true << false;
    QTest::newRow("field name in any case")
        << QStringList{u"find"_s, u"Source"_s, u"book"_s, u"a.oqx"_s} << find << source << "book"_ba
        << u"a.oqx"_s << QString() << false << false;
    // The blanks are part of what is searched for, so the query must not be trimmed, unlike the
    // NEW text of rename.
    QTest::newRow("query keeps its blanks")
        << QStringList{u"find"_s, u"recipe"_s, u" pie "_s, u"a.oqx"_s} << find << recipe
        << " pie "_ba << u"a.oqx"_s << QString() << false << false;
    // A dash with nothing after it is an ordinary word, not an option without a name.
    QTest::newRow("a lone dash is a query")
        << QStringList{u"find"_s, u"recipe"_s, u"-"_s, u"a.oqx"_s} << find << recipe << "-"_ba
        << u"a.oqx"_s << QString() << false << false;
    // After the two dashes even words that look like options are positional: -o becomes the query
    // and --raw the file, so the output stays empty and raw stays false.
    QTest::newRow("-- ends the options")
        << QStringList{u"find"_s, u"recipe"_s, u"--"_s, u"-o"_s, u"--raw"_s} << find << recipe
        << "-o"_ba << u"--raw"_s << QString() << false << false;
    // The query is held as Windows-1252 bytes, the encoding of the index lines: è is E8, Œ is 8C
    // and the euro sign is 80, one byte each.
    QTest::newRow("accented query becomes Windows-1252")
        << QStringList{u"find"_s, u"recipe"_s, u"Crème Œufs €"_s, u"a.oqx"_s} << find << recipe
        << "Cr\xE8me \x8C"
           "ufs \x80"_ba
        << u"a.oqx"_s << QString() << false << false;
    QTest::newRow("sort") << QStringList{u"sort"_s, u"category"_s, u"a.oqx"_s} << sort << category
                          << none << u"a.oqx"_s << QString() << false << false;
    // The word after -o belongs to the option. If it were counted as positional, out.oqx would be
    // read as the field and source as the file.
    QTest::newRow("sort with options everywhere")
        << QStringList{u"sort"_s, u"-o"_s, u"out.oqx"_s, u"source"_s, u"a.oqx"_s, u"--descending"_s}
        << sort << source << none << u"a.oqx"_s << u"out.oqx"_s << false << true;
    QTest::newRow("sort --descending between field and file")
        << QStringList{u"sort"_s, u"recipe"_s, u"--descending"_s, u"a.oqx"_s, u"-o"_s, u"b.oqx"_s}
        << sort << recipe << none << u"a.oqx"_s << u"b.oqx"_s << false << true;
    QTest::newRow("export") << QStringList{u"export"_s, u"a.oqx"_s} << exportCsv << recipe << none
                            << u"a.oqx"_s << QString() << false << false;
    QTest::newRow("export -o first")
        << QStringList{u"export"_s, u"-o"_s, u"a.csv"_s, u"a.oqx"_s} << exportCsv << recipe << none
        << u"a.oqx"_s << u"a.csv"_s << false << false;
    QTest::newRow("import") << QStringList{u"import"_s, u"a.csv"_s, u"-o"_s, u"a.oqx"_s}
                            << importCsv << recipe << none << u"a.csv"_s << u"a.oqx"_s << false
                            << false;
    // The output file as GNU tools take a value: attached, after "=", or the next word.
    for (const QStringList& output :
         {QStringList{u"-oout.oqx"_s}, QStringList{u"--output=out.oqx"_s},
          QStringList{u"--output"_s, u"out.oqx"_s}, QStringList{u"-o"_s, u"out.oqx"_s}})
        QTest::addRow("sort %s", qPrintable(output.join(u' ')))
            << QStringList{u"sort"_s, u"recipe"_s} + output + QStringList{u"a.oqx"_s} << sort
            << recipe << none << u"a.oqx"_s << u"out.oqx"_s << false << false;
    // Attached to the option, a value may begin with a dash without being read as an option
    // itself.
    QTest::newRow("an output name that begins with a dash, attached")
        << QStringList{u"export"_s, u"--output=-x.csv"_s, u"a.oqx"_s} << exportCsv << recipe << none
        << u"a.oqx"_s << u"-x.csv"_s << false << false;
    // The parser hands the dash on unchanged in file; giving it the meaning of standard input is
    // left to whoever opens the file.
    QTest::newRow("a lone dash is standard input")
        << QStringList{u"list"_s, u"-"_s} << list << recipe << none << u"-"_s << QString() << false
        << false;
}

void TestOqxArguments::parsesCommands() {
    QFETCH(QStringList, args);
    QFETCH(int, command);
    QFETCH(int, field);
    QFETCH(QByteArray, query);
    QFETCH(QString, file);
    QFETCH(QString, output);
    QFETCH(bool, raw);
    QFETCH(bool, descending);
    const Expected<Arguments> parsed = parseArguments(args);
    // A failed check leaves the function, so the dereferences below are reached only with a parsed
    // result.
    QVERIFY2(parsed, qPrintable(parsed.error().words()));
    QVERIFY(!parsed->help);
    QVERIFY(parsed->command.has_value());
    QCOMPARE(int(*parsed->command), command);
    // The field is left unchecked for other commands, whose rows hold only a filler value.
    if (*parsed->command == Command::Find || *parsed->command == Command::Sort)
        QCOMPARE(int(parsed->field), field);
    QCOMPARE(parsed->query, query);
    QCOMPARE(parsed->file, file);
    QCOMPARE(parsed->outputPath, output);
    QCOMPARE(parsed->raw, raw);
    QCOMPARE(parsed->descending, descending);
}

// errorPart is a fragment that the message must contain, enough to tell which rule refused the
// line while leaving the rest of the wording free.
void TestOqxArguments::rejectsWrongCommandLines_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("errorPart");

    QTest::newRow("nothing") << QStringList{} << u"missing command"_s;
    QTest::newRow("unknown command") << QStringList{u"show"_s, u"a.oqx"_s} << u"'show'"_s;
    // The first word is read as the command whatever it looks like, so --raw is reported as an
    // unknown command and not as a misplaced option.
    QTest::newRow("option before the command")
        << QStringList{u"--raw"_s, u"list"_s, u"a.oqx"_s} << u"unknown command"_s;
    QTest::newRow("check without file") << QStringList{u"check"_s} << u"missing"_s;
    QTest::newRow("check with two files")
        << QStringList{u"check"_s, u"a.oqx"_s, u"b.oqx"_s} << u"too many"_s;
    QTest::newRow("find without file")
        << QStringList{u"find"_s, u"recipe"_s, u"pie"_s} << u"missing"_s;
    // The single word a.oqx is no field name either, but the error expected is the missing
    // argument, not the unknown field.
    QTest::newRow("sort without field") << QStringList{u"sort"_s, u"a.oqx"_s} << u"missing"_s;
    QTest::newRow("wrong field") << QStringList{u"find"_s, u"title"_s, u"pie"_s, u"a.oqx"_s}
                                 << u"'title'"_s;
    // Items do have a page, yet it is not among the fields a command line may name.
    QTest::newRow("page is no field")
        << QStringList{u"sort"_s, u"page"_s, u"a.oqx"_s} << u"unknown field"_s;
    QTest::newRow("empty query") << QStringList{u"find"_s, u"recipe"_s, u""_s, u"a.oqx"_s}
                                 << u"query is empty"_s;
    QTest::newRow("query beyond Windows-1252")
        << QStringList{u"find"_s, u"recipe"_s, u"pie \u2603"_s, u"a.oqx"_s} << u"U+2603"_s;
    // This character is a surrogate pair in a QString, D83C DF70. The error must name the joined
    // code point U+1F370, not one of the halves.
    QTest::newRow("query outside the basic plane")
        << QStringList{u"find"_s, u"recipe"_s, QString::fromUtf8("\xF0\x9F\x8D\xB0"), u"a.oqx"_s}
        << u"U+1F370"_s;
    QTest::newRow("empty file name") << QStringList{u"list"_s, u""_s} << u"file name"_s;
    // The option is the last word, so there is no next word to take as its value. The message
    // repeats the option as it was typed, here in the short form.
    QTest::newRow("-o without name")
        << QStringList{u"sort"_s, u"recipe"_s, u"a.oqx"_s, u"-o"_s} << u"-o needs"_s;
    QTest::newRow("unknown option")
        << QStringList{u"list"_s, u"--reverse"_s, u"a.oqx"_s} << u"'--reverse'"_s;
    QTest::newRow("--raw on sort")
        << QStringList{u"sort"_s, u"--raw"_s, u"recipe"_s, u"a.oqx"_s} << u"--raw"_s;
    QTest::newRow("--descending on find")
        << QStringList{u"find"_s, u"recipe"_s, u"pie"_s, u"a.oqx"_s, u"--descending"_s}
        << u"--descending"_s;
    QTest::newRow("export without file") << QStringList{u"export"_s} << u"missing"_s;
    QTest::newRow("import with two files")
        << QStringList{u"import"_s, u"a.csv"_s, u"b.csv"_s} << u"too many"_s;
    QTest::newRow("--raw on export")
        << QStringList{u"export"_s, u"--raw"_s, u"a.oqx"_s} << u"--raw"_s;
    QTest::newRow("--descending on import")
        << QStringList{u"import"_s, u"a.csv"_s, u"--descending"_s} << u"--descending"_s;
    QTest::newRow("-o on check") << QStringList{u"check"_s, u"a.oqx"_s, u"-o"_s, u"b.oqx"_s}
                                 << u"-o"_s;
    QTest::newRow("--encoding on export")
        << QStringList{u"export"_s, u"--encoding=windows-1252"_s, u"a.oqx"_s} << u"--encoding"_s;
    QTest::newRow("--encoding without a name")
        << QStringList{u"import"_s, u"a.csv"_s, u"--encoding"_s} << u"--encoding needs NAME"_s;
    QTest::newRow("--encoding of an unknown name")
        << QStringList{u"import"_s, u"--encoding"_s, u"latin-9"_s, u"a.csv"_s}
        << u"unknown encoding 'latin-9'"_s;
    // An equals sign with nothing after it counts as a missing value, not as an empty output name.
    QTest::newRow("--output= without name")
        << QStringList{u"export"_s, u"a.oqx"_s, u"--output="_s} << u"--output needs OUT"_s;
    QTest::newRow("--output on check") << QStringList{u"check"_s, u"a.oqx"_s, u"--output=b.oqx"_s}
                                       << u"--output does not apply to check"_s;
    QTest::newRow("a switch given a value")
        << QStringList{u"list"_s, u"--raw=yes"_s, u"a.oqx"_s} << u"--raw takes no value"_s;
    // The word is refused whole. Read as -r and -h together it would have become a request for
    // help and succeeded.
    QTest::newRow("switches are not bundled")
        << QStringList{u"find"_s, u"-rh"_s, u"recipe"_s, u"a"_s, u"b"_s}
        << u"unknown option '-rh'"_s;
    QTest::newRow("help of an unknown command")
        << QStringList{u"help"_s, u"show"_s} << u"unknown command 'show'"_s;
    QTest::newRow("help of two commands")
        << QStringList{u"help"_s, u"find"_s, u"sort"_s} << u"too many arguments for help"_s;
}

void TestOqxArguments::rejectsWrongCommandLines() {
    QFETCH(QStringList, args);
    QFETCH(QString, errorPart);
    const Expected<Arguments> parsed = parseArguments(args);
    // Success is ruled out first, since error() is meaningful only for a result that failed.
    QVERIFY(!parsed);
    QVERIFY2(parsed.error().words().contains(errorPart),
             qPrintable(u"error: \""_s % parsed.error().words() % u"\", expected to contain "_s %
                        errorPart));
}

void TestOqxArguments::parsesShelfCommands() {
    // After the field and the query, find takes the remaining words as files. The folder shelf is
    // listed like any file, and as -r takes no value it must not swallow the word that follows it.
    const Expected<Arguments> find =
        parseArguments({u"find"_s, u"recipe"_s, u"pie"_s, u"a.oqx"_s, u"-r"_s, u"shelf"_s});
    QVERIFY2(find, qPrintable(find.error().words()));
    QCOMPARE(find->files, (QStringList{u"a.oqx"_s, u"shelf"_s}));
    QVERIFY(find->recursive);
    const Expected<Arguments> recursive =
        parseArguments({u"duplicates"_s, u"--recursive"_s, u"shelf"_s});
    QVERIFY2(recursive, qPrintable(recursive.error().words()));
    QVERIFY(recursive->recursive);

    const Expected<Arguments> merge =
        parseArguments({u"merge"_s, u"a.oqx"_s, u"b.oqx"_s, u"-o"_s, u"c.oqx"_s});
    QVERIFY2(merge, qPrintable(merge.error().words()));
    QCOMPARE(merge->files, (QStringList{u"a.oqx"_s, u"b.oqx"_s}));
    QCOMPARE(merge->outputPath, u"c.oqx"_s);

    // OLD and NEW are treated differently: OLD keeps its trailing blank, while NEW loses the
    // blanks around it. Both become Windows-1252 bytes, so è in NEW is the single byte E8.
    const Expected<Arguments> rename =
        parseArguments({u"rename"_s, u"Source"_s, u"old book "_s, u"  Cr\u00E8me Book  "_s,
                        u"a.oqx"_s, u"b.oqx"_s, u"--in-place"_s});
    QVERIFY2(rename, qPrintable(rename.error().words()));
    QCOMPARE(int(rename->field), int(FieldKind::Source));
    QCOMPARE(rename->oldText, "old book "_ba);
    QCOMPARE(rename->newText, "Cr\xE8me Book"_ba);
    QVERIFY(rename->inPlace);

    // The text has exactly 16 characters, the widest Category allowed. The refusal table holds the
    // other side of the limit with 17.
    const Expected<Arguments> widest = parseArguments(
        {u"rename"_s, u"category"_s, u"a"_s, u"sixteen letters!"_s, u"a.oqx"_s, u"-o"_s, u"b"_s});
    QVERIFY2(widest, qPrintable(widest.error().words()));
    QCOMPARE(widest->newText, "sixteen letters!"_ba);

    const Expected<Arguments> duplicates =
        parseArguments({u"duplicates"_s, u"--raw"_s, u"a.oqx"_s});
    QVERIFY2(duplicates, qPrintable(duplicates.error().words()));
    QCOMPARE(duplicates->files, QStringList{u"a.oqx"_s});
}

// These rows give the whole message, so a change of wording in the parser has to be made here too.
void TestOqxArguments::rejectsWrongShelfCommandLines_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("error");

    QTest::newRow("merge without -o")
        << QStringList{u"merge"_s, u"a.oqx"_s, u"b.oqx"_s} << u"merge needs -o OUT"_s;
    // The -o and its value do not count towards the input files, so none are left.
    QTest::newRow("merge without files")
        << QStringList{u"merge"_s, u"-o"_s, u"c.oqx"_s} << u"missing arguments for merge"_s;
    QTest::newRow("rename of a recipe")
        << QStringList{u"rename"_s, u"recipe"_s, u"a"_s, u"b"_s, u"a.oqx"_s}
        << u"rename takes category or source, not recipe"_s;
    QTest::newRow("rename, NEW wider than the field")
        << QStringList{u"rename"_s, u"category"_s, u"a"_s, u"seventeen letters"_s, u"a.oqx"_s}
        << u"the new Category has 17 characters, more than 16"_s;
    QTest::newRow("rename, NEW beyond the code page")
        << QStringList{u"rename"_s, u"source"_s, u"a"_s, u"Snow \u2603"_s, u"a.oqx"_s}
        << u"the new Source holds \u2603 (U+2603), which has no Windows-1252 byte"_s;
    QTest::newRow("rename, NEW with a control character")
        << QStringList{u"rename"_s, u"source"_s, u"a"_s, u"a\tb"_s, u"a.oqx"_s}
        << u"the new Source holds a control character"_s;
    // NEW starts with a blank and the mark only comes second. The row holds the rule that the
    // check looks at the text as it will be after trimming; a check before trimming would let the
    // mark through.
    QTest::newRow("rename, NEW beginning with the deletion mark")
        << QStringList{u"rename"_s, u"category"_s, u"a"_s, u" \u00FBber"_s, u"a.oqx"_s}
        << u"the new Category begins with the deletion mark \u00FB"_s;
    QTest::newRow("rename, OLD beyond the code page")
        << QStringList{u"rename"_s, u"category"_s, u"\u2603"_s, u"b"_s, u"a.oqx"_s}
        << u"OLD holds \u2603 (U+2603), which has no Windows-1252 byte"_s;
    // One file may be renamed to standard output, but the results of several would run together
    // there, so they have to be written back in place.
    QTest::newRow("rename of several files to standard output")
        << QStringList{u"rename"_s, u"category"_s, u"a"_s, u"b"_s, u"a.oqx"_s, u"b.oqx"_s}
        << u"rename of several files needs --in-place"_s;
    QTest::newRow("rename with -o and --in-place")
        << QStringList{u"rename"_s, u"category"_s,   u"a"_s,  u"b"_s,
                       u"a.oqx"_s,  u"--in-place"_s, u"-o"_s, u"c.oqx"_s}
        << u"give either -o OUT or --in-place, not both"_s;
    // This row and the next differ only in spelling: the message names the option in the form the
    // user typed.
    QTest::newRow("-r on sort") << QStringList{u"sort"_s, u"-r"_s, u"recipe"_s, u"a.oqx"_s}
                                << u"-r does not apply to sort"_s;
    QTest::newRow("--recursive on sort")
        << QStringList{u"sort"_s, u"--recursive"_s, u"recipe"_s, u"a.oqx"_s}
        << u"--recursive does not apply to sort"_s;
    QTest::newRow("--in-place on merge")
        << QStringList{u"merge"_s, u"a.oqx"_s, u"--in-place"_s, u"-o"_s, u"b.oqx"_s}
        << u"--in-place does not apply to merge"_s;
    // The empty name comes second, so looking at the first file alone would miss it.
    QTest::newRow("an empty name among the files")
        << QStringList{u"duplicates"_s, u"a.oqx"_s, u""_s} << u"the file name is empty"_s;
}

void TestOqxArguments::rejectsWrongShelfCommandLines() {
    QFETCH(QStringList, args);
    QFETCH(QString, error);
    QCOMPARE(parseArguments(args).error().words(), error);
}

// hasCommand tells help on one command from general help, where the command stays unset.
void TestOqxArguments::helpNeedsNoOtherArguments_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("hasCommand");

    QTest::newRow("--help") << QStringList{u"--help"_s} << false;
    QTest::newRow("-h") << QStringList{u"-h"_s} << false;
    QTest::newRow("find --help") << QStringList{u"find"_s, u"--help"_s} << true;
    // Sort still lacks its file here. The request for help has to win over the check for missing
    // arguments.
    QTest::newRow("sort field --help") << QStringList{u"sort"_s, u"recipe"_s, u"-h"_s} << true;
    QTest::newRow("help") << QStringList{u"help"_s} << false;
    QTest::newRow("help find") << QStringList{u"help"_s, u"find"_s} << true;
}

void TestOqxArguments::helpNeedsNoOtherArguments() {
    QFETCH(QStringList, args);
    QFETCH(bool, hasCommand);
    const Expected<Arguments> parsed = parseArguments(args);
    QVERIFY2(parsed, qPrintable(parsed.error().words()));
    QVERIFY(parsed->help);
    QCOMPARE(parsed->command.has_value(), hasCommand);
}

// Each command's synopsis, filled in, is a command line the parser takes, with each option
// the row names; an option the row does not name is refused as not applying.
void TestOqxArguments::everyRowTakesWhatItsSynopsisShows() {
    for (const CommandRow& row : commandRows()) {
        // A bare help leaves the command unset, as the test above checks, so the comparison with
        // row.command below would have nothing to read.
        if (row.command == Command::Help) continue;
        QStringList base{row.name};
        for (const SynopsisPart& part : synopsisParts(row)) {
            switch (part.kind) {
                case SynopsisPart::Choice:
                    // One allowed word is enough to make the line valid; the last one is taken.
                    base << part.words.back();
                    break;
                case SynopsisPart::Placeholder:
                case SynopsisPart::Repeated:
                    // NEW gets a word of its own, so it differs from the a.oqx that fills the
                    // other placeholders. A repeated part is filled just once, which keeps rename
                    // to a single file and thus free to write to standard output.
                    base << (part.words.front() == u"NEW"_s ? u"New"_s : u"a.oqx"_s);
                    break;
                case SynopsisPart::Output:
                    // An output that may be left out is left out, and the option loop below tries
                    // it instead. Where it is needed, as for merge, that loop gives an output a
                    // second time, and the parser has to accept this.
                    if (part.needed) base << part.words.at(0) << u"out.oqx"_s;
                    break;
                default:
                    break;
            }
        }
        // The line without extra options must parse by itself; otherwise a refusal further down
        // could come from the base and not from the option added to it.
        const Expected<Arguments> plain = parseArguments(base);
        QVERIFY2(plain, qPrintable(base.join(u' ') % u": "_s % plain.error().words()));
        QCOMPARE(int(*plain->command), int(row.command));

        for (const OptionRow& option : optionRows()) {
            // A request for help succeeds even on an incomplete line, so it does not fit the split
            // into applying and refused options below; version is left out along with it.
            if (option.option == Option::Help || option.option == Option::Version) continue;
            QStringList args = base;
            const QString spelled = u"--"_s % option.longName;
            // An empty value text marks a switch. Other options get a value after an equals sign:
            // the first of their choices, which are separated by blanks, so "x y" would give x, or
            // a file name if they list no choices.
            if (*option.value == '\0')
                args << spelled;
            else
                args << spelled % u'=' %
                            (*option.choices ? QString::fromUtf8(option.choices).section(u' ', 0, 0)
                                             : u"other.oqx"_s);
            // rename walks folders only to rewrite what it finds in place.
            if (row.command == Command::Rename && option.option == Option::Recursive)
                args << u"--in-place"_s;
            const Expected<Arguments> parsed = parseArguments(args);
            // The options of a row are a bit mask, and the values of Option serve as its bits.
            if (row.options & quint32(option.option)) {
                QVERIFY2(parsed, qPrintable(args.join(u' ') % u": "_s % parsed.error().words()));
                // flag points to a member of Arguments and is null for options that set no such
                // member. The plain line must have it off, or finding it on afterwards would prove
                // nothing.
                if (option.flag) {  // the switch is what sets it
                    QVERIFY(!((*plain).*(option.flag)));
                    QVERIFY2((*parsed).*(option.flag), qPrintable(args.join(u' ')));
                }
            } else {
                QVERIFY2(!parsed, qPrintable(args.join(u' ')));
                // The message names the option without its value: --output=other.oqx given to
                // check yields "--output does not apply to check".
                QCOMPARE(parsed.error().words(), spelled % u" does not apply to "_s % row.name);
            }
        }
    }
}

// The tests need no window system, so a QCoreApplication is enough. The .moc file is included
// below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestOqxArguments)
#include "tst_oqxarguments.moc"
