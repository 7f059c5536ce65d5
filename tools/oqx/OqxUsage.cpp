// SPDX-License-Identifier: GPL-3.0-or-later
#include "oqx/OqxUsage.h"

namespace quorvel::oqx {

namespace {

using namespace Qt::StringLiterals;

// Holds the help texts of oqx and puts them together. The switches give each command its synopsis
// and description, and some an example, as ready lines with their line ends. usageText joins the
// synopses; helpText starts from usageText and adds descriptions, examples and the common notes.
// With a command given, both speak of that one; without, they walk AllCommands, so a new command
// needs a place in that array as well as in the switches.
QString synopsis(Command command) {
    switch (command) {
        case Command::Check:
            return u"oqx check FILE\n"_s;
        case Command::List:
            return u"oqx list [--raw] FILE\n"_s;
        case Command::Find:
            return u"oqx find [--raw] [-r] recipe|category|source QUERY FILE...\n"_s;
        case Command::Sort:
            return u"oqx sort [--descending] recipe|category|source FILE [-o OUT]\n"_s;
        case Command::Export:
            return u"oqx export FILE [-o OUT]\n"_s;
        case Command::Import:
            return u"oqx import CSV [-o OUT]\n"_s;
        // There are no brackets around -o OUT because merge must have it; in the other synopses
        // that show it, it is optional.
        case Command::Merge:
            return u"oqx merge [-r] FILE... -o OUT\n"_s;
        // The bar inside the brackets means one or the other: a single output file, or each file
        // rewritten where it stands.
        case Command::Rename:
            return u"oqx rename [-r] category|source OLD NEW FILE... [-o OUT | --in-place]\n"_s;
        case Command::Duplicates:
            return u"oqx duplicates [--raw] [-r] FILE...\n"_s;
    }
    // With no default label, a compiler can warn when a new Command has no case above; this line
    // serves values outside the enumerators.
    return {};
}

// The lines are broken by hand and nothing wraps them later: helpText prints them unchanged for
// one command and two columns further in for the full help. Each text must end with a line end,
// since what follows is joined straight on.
QString description(Command command) {
    switch (command) {
        case Command::Check:
            return u"Reads FILE as Quorvel reads an index file and prints the message the\n"
                   u"program shows: NAME contains N items!, NAME is empty! or\n"
                   u"NAMEis either corrupted or not an OQX-file! followed by a line that\n"
                   u"names the first wrong line and its length.\n"_s;
        case Command::List:
            // The numbers add up to 81 columns a line: 5 for the item number, 1 blank and 75 for
            // the item, before any \xHH widens it.
            return u"Prints every item as the viewer shows it: the item number in five\n"
                   u"columns, a blank and the item's 75 characters.\n"_s;
        case Command::Find:
            // The statuses come in pairs: 0 turns into 3 and 1 into 4 when a file was skipped, so
            // a script can tell a whole search from a partial one. The texts for duplicates and
            // commonNotes repeat these numbers and must change with them.
            return u"Prints the numbered items whose field contains QUERY, ignoring letter\n"
                   u"case; the field's trailing blanks count, and \"*\" matches every item.\n"
                   u"No match: \"NO matches found!\" on standard error and status 1.\n"
                   u"A QUERY character that Windows-1252 cannot hold is a usage error.\n"
                   u"With several files, or a folder and -r (which searches its *.oqx files,\n"
                   u"any letter case, and its subfolders), each match is FILE:N:ITEM, N the\n"
                   u"item number; a file that cannot be read or is corrupted is named on\n"
                   u"standard error and skipped. Status: 0 matches; 1 none; 3 matches, but\n"
                   u"a file was skipped; 4 no match, and a file was skipped.\n"_s;
        case Command::Sort:
            // The 77 bytes are an item's 75 characters plus CR and LF, so 100 items make 7700
            // bytes. For an index with every item marked, runSort stops after compact() and before
            // any writing, which is why OUT stays as it was.
            return u"Drops the items marked for deletion, sorts the rest on the field (byte\n"
                   u"order from the field's column to the end of the line) and writes the\n"
                   u"index, 77 bytes an item with CR LF, to standard output or to OUT.\n"
                   u"OUT is replaced only once it is written whole, and keeps its owner,\n"
                   u"group and permissions; when they cannot be kept (OUT belongs to someone\n"
                   u"else), nothing is written (status 2). When every item is marked,\n"
                   u"nothing is written (status 1).\n"_s;
        case Command::Export:
            // Columns count from 1, and 29, 46 and 72 are the gaps between the fields: Recipe
            // fills 1 to 28, Category 30 to 45, Source 47 to 71 and Page 73 to 75. The CSV has no
            // cell for a gap, so anything but a blank there would be lost on the way back.
            return u"Writes the index as CSV (UTF-8, CR LF) to standard output or to OUT:\n"
                   u"the header Recipe,Category,Source,Page, then one row per item in file\n"
                   u"order, the text fields without trailing blanks, the page without blanks.\n"
                   u"A marked item keeps its mark. Only an index that comes back byte for\n"
                   u"byte from oqx import is written: an item with something other than a\n"
                   u"blank in column 29, 46 or 72, or one that import would refuse or alter\n"
                   u"is named as FILE:LINE: reason, and nothing is written (status 1). An\n"
                   u"item that repeats an earlier one, letter case aside, is written with a\n"
                   u"warning: import will skip it. A cell that begins with =, +, - or @ is\n"
                   u"written as it is, with a warning on standard error for each: a\n"
                   u"spreadsheet may run it as a formula.\n"_s;
        case Command::Import:
            // The four widths and the three gaps make one item: 28 + 1 + 16 + 1 + 25 + 1 + 3 = 75.
            // With the header as row 1, the first item stands in row 2. The deletion mark is
            // spelled as an escape, so the text does not depend on the encoding of the source.
            return u"Reads a CSV as oqx export or a spreadsheet writes it (UTF-8, a byte-order\n"
                   u"mark or none, CR LF or LF, quoted fields) and writes the index to\n"
                   u"standard output or to OUT. The header row is required; each row gives\n"
                   u"one item: the text as given, without trailing blanks; the page as Modify\n"
                   u"takes it (a number right-aligned, anything else as typed). A row is\n"
                   u"refused when it has not 4 fields, a field is longer than its columns\n"
                   u"(28, 16, 25, 3), a character is a control character or has no\n"
                   u"Windows-1252 byte, or the Recipe is empty; so is every item after the\n"
                   u"16000th. Each refused row is named as CSV:ROW: reason (rows counted as a\n"
                   u"spreadsheet counts them, the header is row 1) and nothing is written\n"
                   u"(status 1). A row that repeats an earlier one, letter case aside, is\n"
                   u"skipped with a warning. A Recipe that begins with \u00FB, the deletion\n"
                   u"mark, is imported as marked for deletion, with a warning. Refusals and\n"
                   u"warnings are printed as found, the first 100, the rest counted. The\n"
                   u"last line says what was written.\n"_s;
        case Command::Merge:
            // The order of the files matters, since the earlier of two repeats is the one that
            // stays. The limit is on the result, not on the sum of the inputs: two files of 9000
            // items fit when at least 2000 are dropped as repeats or as marked.
            return u"Writes one index to OUT of the items of all the files, in their order:\n"
                   u"an item that repeats an earlier one, letter case aside, is kept once,\n"
                   u"and items marked for deletion are dropped. Says how many items each file\n"
                   u"gave and how many repeats it dropped. Nothing is written (status 1) when\n"
                   u"a file is corrupted or not read whole (more than 16000 lines, or a last\n"
                   u"line without a line end), when no item is left, or when the result would\n"
                   u"hold more than 16000 items (it says how many); nor (status 2) when a file\n"
                   u"cannot be read or OUT is one of the files.\n"_s;
        case Command::Rename:
            // The limits 16 and 25 are the Category and Source widths given for import, so they
            // must change together. Because the checks on all files come before the first write, a
            // corrupted last file leaves the earlier ones as they were.
            return u"Gives NEW to the Category or Source of every item whose field is OLD,\n"
                   u"letter case and trailing blanks aside; marked items too. NEW is taken as\n"
                   u"the item form takes it: without blanks at either end, at most 16\n"
                   u"(Category) or 25 (Source) characters, each with a Windows-1252 byte,\n"
                   u"not beginning with the deletion mark. An item that the rename makes a\n"
                   u"repeat of another, letter case aside, is named as a warning. One FILE\n"
                   u"goes to standard output or OUT; --in-place rewrites each FILE that\n"
                   u"changes, keeping the old one as NAME.bak beside it, as Write does. Every\n"
                   u"file is read and checked first: when one is corrupted (status 1), cannot\n"
                   u"be read, is read-only or its folder cannot take a new file (status 2),\n"
                   u"nothing is written. No item with OLD: status 1, nothing written.\n"_s;
        case Command::Duplicates:
            // This comparison is looser than that of merge, which sets aside letter case only. Two
            // items that differ in a comma can be listed as a group here and still both be kept by
            // merge.
            return u"Prints the items that are the same recipe from the same source across\n"
                   u"all the files, letter case, blanks and punctuation aside, in groups: each\n"
                   u"item as FILE:N:ITEM, a blank line between groups. Marked items are left\n"
                   u"out. Status as for find over several files: 0 groups found, 1 none, 3 or\n"
                   u"4 the same when a file was skipped.\n"_s;
    }
    return {};
}

// Examples for the commands a user is most likely to get wrong at first.
QString examples(Command command) {
    // Each text begins with a line end, which sets a blank line between the description and the
    // example. The full help does not call this function but spells the same command lines out
    // again, so an edit here has to be made in helpText too.
    switch (command) {
        case Command::Export:
            return u"\nExample:\n  oqx export Quorvel.oqx -o recipes.csv\n"_s;
        case Command::Import:
            return u"\nExample:\n  oqx import recipes.csv -o Quorvel.oqx\n"_s;
        case Command::Find:
            return u"\nExample:\n  oqx find -r recipe \"apple pie\" ~/recipes\n"_s;
        case Command::Merge:
            return u"\nExample:\n  oqx merge soups.oqx cakes.oqx -o kitchen.oqx\n"_s;
        case Command::Rename:
            return u"\nExample:\n  oqx rename category Puddings Desserts *.oqx --in-place\n"_s;
        case Command::Duplicates:
            return u"\nExample:\n  oqx duplicates -r ~/recipes\n"_s;
        // Check, list and sort end up here; helpText joins the empty string without leaving a gap.
        default:
            return {};
    }
}

// The text is built at the first call and kept until the program ends, so the returned reference
// stays valid for callers. The doubled backslashes print as one: the user reads \xHH.
const QString& commonNotes() {
    static const QString notes =
        u"\nOptions may stand anywhere after the command word; \"--\" ends them.\n"
        u"  --raw          print the stored Windows-1252 bytes, not UTF-8 text\n"
        u"  --descending   sort in descending order\n"
        u"  -o OUT         write to OUT (sort, export, import, merge, rename); OUT is\n"
        u"                 replaced only once it is written whole\n"
        u"  -r             walk the folders among the files for *.oqx files\n"
        u"  --in-place     rename: rewrite each file, keeping a backup\n"
        u"  -h, --help     show this help (oqx COMMAND --help for one command)\n"
        u"  --version      show the version\n"
        u"\nWithout --raw, control characters in items are shown as \\xHH (ESC as \\x1b,\n"
        u"TAB as \\x09), so that no item can steer the terminal. Messages show file\n"
        u"names the same way, and bytes of a name that are not UTF-8 as \\xHH too.\n"
        u"\nlist, find and sort refuse a file that is empty or corrupted: the check's\n"
        u"message goes to standard error and the status is 1.\n"
        u"\nExit status: 0 done; 1 the file is empty or corrupted, or find matched\n"
        u"nothing, or export or import refused an item or a row, or merge or rename\n"
        u"wrote nothing for a file that is wrong; 2 a usage error, or a file cannot\n"
        u"be read or written; 3 and 4 (find over several files, duplicates): found\n"
        u"or not found, and some file was skipped.\n"_s;
    return notes;
}

// The order here is the order in the full usage and help. No compiler warning tells of a command
// left out of this array: it would still have help of its own but be absent from both lists.
constexpr Command AllCommands[] = {Command::Check, Command::List,   Command::Find,
                                   Command::Sort,  Command::Export, Command::Import,
                                   Command::Merge, Command::Rename, Command::Duplicates};

}  // namespace

QString usageText(std::optional<Command> command) {
    // The synopsis brings its own line end, so for check the whole result is "usage: oqx check
    // FILE" and a line end.
    if (command) return u"usage: "_s % synopsis(*command);
    QString text = u"usage:\n"_s;
    for (Command each : AllCommands) text += u"  "_s % synopsis(each);
    return text;
}

// Help for one command runs from its usage through description and example to the common notes.
// The full help lists every synopsis first, then each description under its command's name, then
// the examples together, and has the notes once at the end.
QString helpText(std::optional<Command> command) {
    if (command)
        return usageText(command) % u'\n' % description(*command) % examples(*command) %
               commonNotes();
    QString text = u"Reads Quorvel index files (.oqx) by the program's own rules.\n\n"_s %
                   usageText(std::nullopt);
    for (Command each : AllCommands) {
        text += u'\n' % commandName(each) % u":\n"_s;
        // A description ends with a line end, so a plain split would give an empty last part and
        // print a line of two blanks. Skipping empty parts prevents that, but also drops any blank
        // line inside a description.
        for (const QString& line : description(each).split(u'\n', Qt::SkipEmptyParts))
            text += u"  "_s % line % u'\n';
    }
    // These repeat the command lines in examples() without its headings, so the two have to be
    // kept alike by hand.
    return text % u"\nExamples:\n  oqx export Quorvel.oqx -o recipes.csv\n"_s %
           u"  oqx import recipes.csv -o Quorvel.oqx\n"_s %
           u"  oqx find -r recipe \"apple pie\" ~/recipes\n"_s %
           u"  oqx merge soups.oqx cakes.oqx -o kitchen.oqx\n"_s %
           u"  oqx rename category Puddings Desserts *.oqx --in-place\n"_s %
           u"  oqx duplicates -r ~/recipes\n"_s % commonNotes();
}

// QUORVEL_VERSION must be a narrow string; its bytes are read as Latin-1.
QString versionText() {
    return u"oqx "_s % QLatin1StringView(QUORVEL_VERSION) % u'\n';
}

}  // namespace quorvel::oqx
