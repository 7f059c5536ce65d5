// SPDX-License-Identifier: GPL-3.0-or-later
#include "oqx/CommandRows.h"

#include <array>

#include "oqx/commands/Commands.h"

namespace quorvel::oqx {

namespace {

using namespace Qt::StringLiterals;

// Holds the tables that describe the options and commands of oqx, and the lookups over them. The
// parser finds a command's row by name, asks optionsOf which options it allows and leadingWords
// how many operands come before the files. An option's row either points at the flag in Arguments
// to set or at a function such as this one, which stores the value or refuses it with a message.
// The tables are constant and live as long as the program, so the rows and spans handed out stay
// valid.
Outcome takeOutput(Arguments& args, const QString& value) {
    // The parser refuses an empty value before it calls this, so an empty outputPath still means
    // that no OUT was given. When -o is given twice, the last one stands.
    args.outputPath = value;
    return {};
}

Outcome takeEncoding(Arguments& args, const QString& value) {
    // Names are compared whole but in any letter case: "UTF-8" is taken, "utf8" is not.
    if (value.compare("utf-8"_L1, Qt::CaseInsensitive) == 0) {
        args.encoding = CsvEncoding::Utf8;
    } else if (value.compare("windows-1252"_L1, Qt::CaseInsensitive) == 0) {
        args.encoding = CsvEncoding::Windows1252;
    } else {
        // The encoding in args is left as it was. The names in this message, in the tests above
        // and in the option's row are separate texts, so a new encoding has to be added to all of
        // them.
        return Outcome::failed(Failure::Refused, QStringLiteral("unknown encoding '") % value %
                                                     QStringLiteral("' (utf-8 or windows-1252)"));
    }
    return {};
}

// Each row gives the option, its long name, its short letter or '\0', the word for its value, the
// choices for that value, the help line, the flag, the function and the place. An empty value word
// makes the option a flag: the parser then writes through the member pointer. With a value word it
// calls the function instead. So exactly one of the two pointers is set, and it must be the one
// that fits the value word, or the parser would go through a null pointer. The array's length has
// to grow with a new row.
constexpr std::array<OptionRow, 8> Options_{{
    {Option::Raw, "raw"_L1, '\0', "", "", "print the stored Windows-1252 bytes, not UTF-8",
     &Arguments::raw, nullptr, Place::BeforeFiles},
    {Option::Descending, "descending"_L1, '\0', "", "", "sort in descending order",
     &Arguments::descending, nullptr, Place::BeforeFiles},
    {Option::Recursive, "recursive"_L1, 'r', "", "",
     "walk the folders among the files for *.oqx files", &Arguments::recursive, nullptr,
     Place::BeforeFiles},
    {Option::Encoding, "encoding"_L1, '\0', "NAME", "utf-8 windows-1252",
     "read the CSV as UTF-8 (the default) or Windows-1252", nullptr, &takeEncoding,
     Place::BeforeFiles},
    {Option::InPlace, "in-place"_L1, '\0', "", "", "rewrite each file, keeping NAME.bak beside it",
     &Arguments::inPlace, nullptr, Place::BesideOutput},
    {Option::Output, "output"_L1, 'o', "OUT", "", "write to OUT, replaced only once written whole",
     nullptr, &takeOutput, Place::AfterFiles},
    {Option::Help, "help"_L1, 'h', "", "", "show this help", &Arguments::help, nullptr,
     Place::BeforeFiles},
    {Option::Version, "version"_L1, '\0', "", "", "show the version and the licence",
     &Arguments::version, nullptr, Place::BeforeFiles},
}};

// Kept out of the command rows and added by optionsOf, so a new command takes --help and --version
// without naming them.
constexpr Options EveryCommand = Option::Help | Option::Version;

// One row for each Command. After the name come the field word, the command's own words, the name
// and number of its operands, its options and whether -o is required; then the help texts, an
// example and the function that runs it. Help has no function, because the parser turns it into a
// help request. The numbers in the texts are not computed: an item is 28 + 16 + 25 + 3 characters
// and the blanks in columns 29, 46 and 72, so 75, and 77 with CR LF. A change of layout, limit or
// exit status has to be made here by hand too.
constexpr std::array<CommandRow, 10> Commands_{{
    {Command::Check, "check"_L1, FieldWord::None, "", "FILE", Operands::One, 0, false,
     "tell whether Quorvel accepts an index file",
     "Reads FILE as Quorvel reads an index file and prints the message the\n"
     "program shows: NAME contains N items!, NAME is empty! or\n"
     "NAMEis either corrupted or not an OQX-file! (NAME is the file's name in\n"
     "capitals, as the program shows it). For a corrupted file, standard error\n"
     "names the first wrong line and its length.\n",
     "", &runCheck},
    {Command::List, "list"_L1, FieldWord::None, "", "FILE", Operands::One, quint32(Option::Raw),
     false, "print every item with its number",
     "Prints every item as the viewer shows it: the item number in five\n"
     "columns, a blank and the item's 75 characters.\n",
     "", &runList},
    {Command::Find, "find"_L1, FieldWord::Any, "QUERY", "FILE", Operands::Many,
     Option::Raw | Option::Recursive, false, "print the items whose field holds QUERY",
     "Prints the numbered items whose field contains QUERY, ignoring letter\n"
     "case; the field's trailing blanks count, and \"*\" matches every item.\n"
     "No match: \"NO matches found!\" on standard error and status 1.\n"
     "A QUERY character that Windows-1252 cannot hold is a usage error.\n"
     "With several files, or a folder and -r (which searches its *.oqx files,\n"
     "any letter case, and its subfolders), each match is FILE:N:ITEM, N the\n"
     "item number; a file that cannot be read or is corrupted is named on\n"
     "standard error and skipped. Status: 0 matches; 1 none; 3 matches, but\n"
     "a file was skipped; 4 no match, and a file was skipped.\n",
     "oqx find -r recipe \"apple pie\" ~/recipes", &runFind},
    {Command::Sort, "sort"_L1, FieldWord::Any, "", "FILE", Operands::One,
     Option::Descending | Option::Output, false, "sort an index as Quorvel's Sort does",
     "Drops the items marked for deletion, sorts the rest on the field (byte\n"
     "order from the field's column to the end of the line) and writes the\n"
     "index, 77 bytes an item with CR LF, to standard output or to OUT.\n"
     "OUT is replaced only once it is written whole, and keeps its owner,\n"
     "group and permissions; when they cannot be kept (OUT belongs to someone\n"
     "else), nothing is written (status 2). When every item is marked,\n"
     "nothing is written (status 1).\n",
     "", &runSort},
    {Command::Export, "export"_L1, FieldWord::None, "", "FILE", Operands::One,
     quint32(Option::Output), false, "write an index as CSV",
     "Writes the index as CSV (UTF-8, CR LF) to standard output or to OUT:\n"
     "the header Recipe,Category,Source,Page, then one row per item in file\n"
     "order, the text fields without trailing blanks, the page without blanks.\n"
     "A marked item keeps its mark. Only an index that comes back byte for\n"
     "byte from oqx import is written: an item with something other than a\n"
     "blank in column 29, 46 or 72, or one that import would refuse or alter\n"
     "is named as FILE:LINE: reason, and nothing is written (status 1). An\n"
     "item that repeats an earlier one, letter case aside, is written with a\n"
     "warning: import will skip it. A cell that begins with =, +, - or @ is\n"
     "written as it is, with a warning on standard error for each: a\n"
     "spreadsheet may run it as a formula.\n",
     "oqx export Quorvel.oqx -o recipes.csv", &runExport},
    {Command::Import, "import"_L1, FieldWord::None, "", "CSV", Operands::One,
     Option::Encoding | Option::Output, false, "make an index of a CSV",
     "Reads a CSV as oqx export or a spreadsheet writes it (UTF-8, a byte-order\n"
     "mark or none, CR LF, LF or CR, quoted fields, commas or semicolons between\n"
     "the fields: whichever the header row has first) and writes the index to\n"
     "standard output or to OUT. With --encoding windows-1252 the CSV is read\n"
     "as Windows-1252 text, not UTF-8. The header row is required; each row\n"
     "gives one item: the text as given, without trailing blanks; the page as\n"
     "Modify takes it (a number right-aligned, anything else as typed). A row\n"
     "is refused when it has not 4 fields, a field is longer than its columns\n"
     "(28, 16, 25, 3), a character is a control character or has no\n"
     "Windows-1252 byte, or the Recipe is empty; so is every item after the\n"
     "16000th. Each refused row is named as CSV:ROW: reason (rows counted as a\n"
     "spreadsheet counts them, the header is row 1) and nothing is written\n"
     "(status 1). A row that repeats an earlier one, letter case aside, is\n"
     "skipped with a warning. A Recipe that begins with \u00FB, the deletion\n"
     "mark, is imported as marked for deletion, with a warning. Refusals and\n"
     "warnings are printed as found, the first 100, the rest counted. The\n"
     "last line says what was written.\n",
     "oqx import recipes.csv -o Quorvel.oqx", &runImport},
    {Command::Merge, "merge"_L1, FieldWord::None, "", "FILE", Operands::Many,
     Option::Recursive | Option::Output, true, "merge indexes into one, each item once",
     "Writes one index to OUT of the items of all the files, in their order:\n"
     "an item that repeats an earlier one, letter case aside, is kept once,\n"
     "and items marked for deletion are dropped. Says how many items each file\n"
     "gave and how many repeats it dropped. Nothing is written (status 1) when\n"
     "a file is corrupted or not read whole (more than 16000 lines, or a last\n"
     "line without a line end), when no item is left, or when the result would\n"
     "hold more than 16000 items (it says how many); nor (status 2) when a file\n"
     "cannot be read or OUT is one of the files.\n",
     "oqx merge soups.oqx cakes.oqx -o kitchen.oqx", &runMerge},
    {Command::Rename, "rename"_L1, FieldWord::Renamable, "OLD NEW", "FILE", Operands::Many,
     Option::Recursive | Option::Output | Option::InPlace, false,
     "give a category or source a new name",
     "Gives NEW to the Category or Source of every item whose field is OLD,\n"
     "letter case and trailing blanks aside; marked items too. NEW is taken as\n"
     "the item form takes it: without blanks at either end, at most 16\n"
     "(Category) or 25 (Source) characters, each with a Windows-1252 byte,\n"
     "not beginning with the deletion mark. An item that the rename makes a\n"
     "repeat of another, letter case aside, is named as a warning. One FILE\n"
     "goes to standard output or OUT; --in-place rewrites each FILE that\n"
     "changes, keeping the old one as NAME.bak beside it, as Write does. Every\n"
     "file is read and checked first: when one is corrupted (status 1), cannot\n"
     "be read, is read-only or its folder cannot take a new file (status 2),\n"
     "nothing is written. No item with OLD: status 1, nothing written.\n",
     "oqx rename category Puddings Desserts *.oqx --in-place", &runRename},
    {Command::Duplicates, "duplicates"_L1, FieldWord::None, "", "FILE", Operands::Many,
     Option::Raw | Option::Recursive, false, "find the same recipe from the same source",
     "Prints the items that are the same recipe from the same source across\n"
     "all the files, letter case, blanks and punctuation aside, in groups: each\n"
     "item as FILE:N:ITEM, a blank line between groups. Marked items are left\n"
     "out. Status as for find over several files: 0 groups found, 1 none, 3 or\n"
     "4 the same when a file was skipped.\n",
     "oqx duplicates -r ~/recipes", &runDuplicates},
    {Command::Help, "help"_L1, FieldWord::None, "", "COMMAND", Operands::OptionalOne, 0, false,
     "show the help of oqx or of one command",
     "Shows what oqx --help shows, or with COMMAND what oqx COMMAND --help\n"
     "shows.\n",
     "", nullptr},
}};

}  // namespace

// The rows come in the order of the table, so moving a row changes the order for whoever walks
// them.
std::span<const CommandRow> commandRows() {
    return Commands_;
}

// The parser searches these rows from the front, so of two rows with the same name or letter only
// the first would be found.
std::span<const OptionRow> optionRows() {
    return Options_;
}

// Takes a word as typed by the user, so finding nothing is an ordinary result: the caller gets a
// null pointer and must test it. Names match whole and in lower case only, so "Sort" and "so" find
// nothing.
const CommandRow* commandRowNamed(QStringView name) {
    for (const CommandRow& row : Commands_) {
        if (name == row.name) return &row;
    }
    return nullptr;
}

// For a Command already known, not for typed words, so it returns a reference and has no way to
// report a missing row.
const CommandRow& commandRow(Command command) {
    for (const CommandRow& row : Commands_) {
        if (row.command == command) return row;
    }
    // Reaching this is undefined behaviour, not an error message. Every value of Command has a row
    // now; a new value needs its row in the same change.
    Q_UNREACHABLE();
}

// Ask this rather than row.options when testing whether an option applies: the row alone lacks
// help and version, and the parser would then refuse "oqx sort --help".
Options optionsOf(const CommandRow& row) {
    return row.options | EveryCommand;
}

// The number of operands before the first file, from which the parser works out both the least
// count and where the files begin. check gives 0, sort 1 for its field, find 1 + 1 = 2 and rename
// 1 + 2 = 3.
int leadingWords(const CommandRow& row) {
    return (row.field == FieldWord::None ? 0 : 1) + int(ownWords(row).size());
}

// Splits the row's words at blanks, so each word in the table stands for exactly one operand: "OLD
// NEW" gives two.
QStringList ownWords(const CommandRow& row) {
    // Skipping empty parts matters for the rows whose words are "": splitting would otherwise give
    // one empty word, leadingWords would be one too high and "oqx check FILE" would be refused for
    // missing arguments.
    return QString::fromUtf8(row.words).split(u' ', Qt::SkipEmptyParts);
}

// The name comes from the same row the parser matches, so what is printed is also what can be
// typed. It needs a row for the command, as commandRow does.
QString commandName(Command command) {
    return commandRow(command).name;
}

}  // namespace quorvel::oqx
