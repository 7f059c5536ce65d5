#include "OqxUsage.h"

namespace quorvel::oqx {

namespace {

using namespace Qt::StringLiterals;

QString synopsis(Command command) {
    switch (command) {
        case Command::Check: return u"oqx check FILE\n"_s;
        case Command::List: return u"oqx list [--raw] FILE\n"_s;
        case Command::Find: return u"oqx find [--raw] recipe|category|source QUERY FILE\n"_s;
        case Command::Sort:
            return u"oqx sort [--descending] recipe|category|source FILE [-o OUT]\n"_s;
    }
    return {};
}

QString description(Command command) {
    switch (command) {
        case Command::Check:
            return u"Reads FILE as Quorvel reads an index file and prints the message the\n"
                   u"program shows: NAME contains N items!, NAME is empty! or\n"
                   u"NAMEis either corrupted or not an OQX-file! followed by a line that\n"
                   u"names the first wrong line and its length.\n"_s;
        case Command::List:
            return u"Prints every item as the viewer shows it: the item number in five\n"
                   u"columns, a blank and the item's 75 characters.\n"_s;
        case Command::Find:
            return u"Prints the numbered items whose field contains QUERY, ignoring letter\n"
                   u"case; the field's trailing blanks count, and \"*\" matches every item.\n"
                   u"No match: \"NO matches found!\" on standard error and status 1.\n"
                   u"A QUERY character that Windows-1252 cannot hold is a usage error.\n"_s;
        case Command::Sort:
            return u"Drops the items marked for deletion, sorts the rest on the field (byte\n"
                   u"order from the field's column to the end of the line) and writes the\n"
                   u"index, 77 bytes an item with CR LF, to standard output or to OUT.\n"
                   u"OUT is replaced only once it is written whole. When every item is\n"
                   u"marked, nothing is written (status 1).\n"_s;
    }
    return {};
}

const QString& commonNotes() {
    static const QString notes =
        u"\nOptions may stand anywhere after the command word; \"--\" ends them.\n"
        u"  --raw          print the stored Windows-1252 bytes, not UTF-8 text\n"
        u"  --descending   sort in descending order\n"
        u"  -o OUT         write the sorted index to OUT\n"
        u"  -h, --help     show this help (oqx COMMAND --help for one command)\n"
        u"\nlist, find and sort refuse a file that is empty or corrupted: the check's\n"
        u"message goes to standard error and the status is 1.\n"
        u"\nExit status: 0 done; 1 the file is empty or corrupted, or find matched\n"
        u"nothing; 2 a usage error, or a file cannot be read or written.\n"_s;
    return notes;
}

constexpr Command AllCommands[] = {Command::Check, Command::List, Command::Find, Command::Sort};

}  // namespace

QString usageText(std::optional<Command> command) {
    if (command) return u"usage: "_s % synopsis(*command);
    QString text = u"usage:\n"_s;
    for (Command each : AllCommands) text += u"  "_s % synopsis(each);
    return text;
}

QString helpText(std::optional<Command> command) {
    if (command) return usageText(command) % u'\n' % description(*command) % commonNotes();
    QString text = u"Reads Quorvel index files (.oqx) by the program's own rules.\n\n"_s %
                   usageText(std::nullopt);
    for (Command each : AllCommands) {
        text += u'\n' % commandName(each) % u":\n"_s;
        for (const QString& line : description(each).split(u'\n', Qt::SkipEmptyParts))
            text += u"  "_s % line % u'\n';
    }
    return text % commonNotes();
}

}  // namespace quorvel::oqx
