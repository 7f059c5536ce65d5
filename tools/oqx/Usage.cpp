// SPDX-License-Identifier: GPL-3.0-or-later
#include "oqx/Usage.h"

namespace quorvel::oqx {

namespace {

QString synopsis(Command command) {
    switch (command) {
        case Command::Check:
            return QStringLiteral("oqx check FILE\n");
        case Command::List:
            return QStringLiteral("oqx list [--raw] FILE\n");
        case Command::Find:
            return QStringLiteral("oqx find [--raw] [-r] recipe|category|source QUERY FILE...\n");
        case Command::Sort:
            return QStringLiteral("oqx sort [--descending] recipe|category|source FILE [-o OUT]\n");
        case Command::Export:
            return QStringLiteral("oqx export FILE [-o OUT]\n");
        case Command::Import:
            return QStringLiteral("oqx import [--encoding windows-1252] CSV [-o OUT]\n");
        case Command::Merge:
            return QStringLiteral("oqx merge [-r] FILE... -o OUT\n");
        case Command::Rename:
            return QStringLiteral(
                "oqx rename [-r] category|source OLD NEW FILE... [-o OUT | --in-place]\n");
        case Command::Duplicates:
            return QStringLiteral("oqx duplicates [--raw] [-r] FILE...\n");
    }
    return {};
}

QString description(Command command) {
    switch (command) {
        case Command::Check:
            return QStringLiteral(
                "Reads FILE as Quorvel reads an index file and prints the message the\n"
                "program shows: NAME contains N items!, NAME is empty! or\n"
                "NAMEis either corrupted or not an OQX-file! followed by a line that\n"
                "names the first wrong line and its length.\n");
        case Command::List:
            return QStringLiteral(
                "Prints every item as the viewer shows it: the item number in five\n"
                "columns, a blank and the item's 75 characters.\n");
        case Command::Find:
            return QStringLiteral(
                "Prints the numbered items whose field contains QUERY, ignoring letter\n"
                "case; the field's trailing blanks count, and \"*\" matches every item.\n"
                "No match: \"NO matches found!\" on standard error and status 1.\n"
                "A QUERY character that Windows-1252 cannot hold is a usage error.\n"
                "With several files, or a folder and -r (which searches its *.oqx files,\n"
                "any letter case, and its subfolders), each match is FILE:N:ITEM, N the\n"
                "item number; a file that cannot be read or is corrupted is named on\n"
                "standard error and skipped. Status: 0 matches; 1 none; 3 matches, but\n"
                "a file was skipped; 4 no match, and a file was skipped.\n");
        case Command::Sort:
            return QStringLiteral(
                "Drops the items marked for deletion, sorts the rest on the field (byte\n"
                "order from the field's column to the end of the line) and writes the\n"
                "index, 77 bytes an item with CR LF, to standard output or to OUT.\n"
                "OUT is replaced only once it is written whole, and keeps its owner,\n"
                "group and permissions; when they cannot be kept (OUT belongs to someone\n"
                "else), nothing is written (status 2). When every item is marked,\n"
                "nothing is written (status 1).\n");
        case Command::Export:
            return QStringLiteral(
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
                "spreadsheet may run it as a formula.\n");
        case Command::Import:
            return QStringLiteral(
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
                "last line says what was written.\n");
        case Command::Merge:
            return QStringLiteral(
                "Writes one index to OUT of the items of all the files, in their order:\n"
                "an item that repeats an earlier one, letter case aside, is kept once,\n"
                "and items marked for deletion are dropped. Says how many items each file\n"
                "gave and how many repeats it dropped. Nothing is written (status 1) when\n"
                "a file is corrupted or not read whole (more than 16000 lines, or a last\n"
                "line without a line end), when no item is left, or when the result would\n"
                "hold more than 16000 items (it says how many); nor (status 2) when a file\n"
                "cannot be read or OUT is one of the files.\n");
        case Command::Rename:
            return QStringLiteral(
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
                "nothing is written. No item with OLD: status 1, nothing written.\n");
        case Command::Duplicates:
            return QStringLiteral(
                "Prints the items that are the same recipe from the same source across\n"
                "all the files, letter case, blanks and punctuation aside, in groups: each\n"
                "item as FILE:N:ITEM, a blank line between groups. Marked items are left\n"
                "out. Status as for find over several files: 0 groups found, 1 none, 3 or\n"
                "4 the same when a file was skipped.\n");
    }
    return {};
}

// Examples for the commands a user is most likely to get wrong at first.
QString examples(Command command) {
    switch (command) {
        case Command::Export:
            return QStringLiteral("\nExample:\n  oqx export Quorvel.oqx -o recipes.csv\n");
        case Command::Import:
            return QStringLiteral("\nExample:\n  oqx import recipes.csv -o Quorvel.oqx\n");
        case Command::Find:
            return QStringLiteral("\nExample:\n  oqx find -r recipe \"apple pie\" ~/recipes\n");
        case Command::Merge:
            return QStringLiteral("\nExample:\n  oqx merge soups.oqx cakes.oqx -o kitchen.oqx\n");
        case Command::Rename:
            return QStringLiteral(
                "\nExample:\n  oqx rename category Puddings Desserts *.oqx --in-place\n");
        case Command::Duplicates:
            return QStringLiteral("\nExample:\n  oqx duplicates -r ~/recipes\n");
        default:
            return {};
    }
}

const QString& commonNotes() {
    static const QString notes = QStringLiteral(
        "\nOptions may stand anywhere after the command word; \"--\" ends them.\n"
        "  --raw          print the stored Windows-1252 bytes, not UTF-8 text\n"
        "  --descending   sort in descending order\n"
        "  -o OUT         write to OUT (sort, export, import, merge, rename); OUT is\n"
        "                 replaced only once it is written whole\n"
        "  -r             walk the folders among the files for *.oqx files\n"
        "  --in-place     rename: rewrite each file, keeping a backup\n"
        "  --encoding windows-1252\n"
        "                 import: read the CSV as Windows-1252, not UTF-8\n"
        "  -h, --help     show this help (oqx COMMAND --help for one command)\n"
        "  --version      show the version\n"
        "\nWithout --raw, control characters in items are shown as \\xHH (ESC as \\x1b,\n"
        "TAB as \\x09), so that no item can steer the terminal. Messages show file\n"
        "names the same way, and bytes of a name that are not UTF-8 as \\xHH too.\n"
        "\nlist, find and sort refuse a file that is empty or corrupted: the check's\n"
        "message goes to standard error and the status is 1.\n"
        "\nExit status: 0 done; 1 the file is empty or corrupted, or find matched\n"
        "nothing, or export or import refused an item or a row, or merge or rename\n"
        "wrote nothing for a file that is wrong; 2 a usage error, or a file cannot\n"
        "be read or written; 3 and 4 (find over several files, duplicates): found\n"
        "or not found, and some file was skipped.\n");
    return notes;
}

constexpr Command AllCommands[] = {Command::Check, Command::List,   Command::Find,
                                   Command::Sort,  Command::Export, Command::Import,
                                   Command::Merge, Command::Rename, Command::Duplicates};

}  // namespace

QString usageText(std::optional<Command> command) {
    if (command) return QStringLiteral("usage: ") % synopsis(*command);
    QString text = QStringLiteral("usage:\n");
    for (Command each : AllCommands) text += QStringLiteral("  ") % synopsis(each);
    return text;
}

QString helpText(std::optional<Command> command) {
    if (command)
        return usageText(command) % u'\n' % description(*command) % examples(*command) %
               commonNotes();
    QString text =
        QStringLiteral("Reads Quorvel index files (.oqx) by the program's own rules.\n\n") %
        usageText(std::nullopt);
    for (Command each : AllCommands) {
        text += u'\n' % commandName(each) % QStringLiteral(":\n");
        for (const QString& line : description(each).split(u'\n', Qt::SkipEmptyParts))
            text += QStringLiteral("  ") % line % u'\n';
    }
    return text % QStringLiteral("\nExamples:\n  oqx export Quorvel.oqx -o recipes.csv\n") %
           QStringLiteral("  oqx import recipes.csv -o Quorvel.oqx\n") %
           QStringLiteral("  oqx find -r recipe \"apple pie\" ~/recipes\n") %
           QStringLiteral("  oqx merge soups.oqx cakes.oqx -o kitchen.oqx\n") %
           QStringLiteral("  oqx rename category Puddings Desserts *.oqx --in-place\n") %
           QStringLiteral("  oqx duplicates -r ~/recipes\n") % commonNotes();
}

QString versionText() {
    return QStringLiteral("oqx ") % QLatin1String(QUORVEL_VERSION) % u'\n';
}

}  // namespace quorvel::oqx
