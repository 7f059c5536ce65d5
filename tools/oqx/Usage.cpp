// SPDX-License-Identifier: GPL-3.0-or-later
#include "oqx/Usage.h"

#include "oqx/CommandRows.h"
#include "oqx/Synopsis.h"

namespace quorvel::oqx {

namespace {

// Writes the usage, help and version texts from the command and option rows. synopsis turns the
// parts from synopsisParts into one line through partText, and usageText uses it for one command
// or for all. helpText adds descriptions, examples, an option table and the common notes. A change
// to a row therefore shows in the usage and the help without an edit here.
QString partText(const SynopsisPart& part) {
    switch (part.kind) {
        case SynopsisPart::Literal:
        case SynopsisPart::Placeholder:
            return part.words.front();
        case SynopsisPart::OptionalFlag:
        case SynopsisPart::Optional:
            return u'[' % part.words.join(u' ') % u']';
        case SynopsisPart::Choice:
            return part.words.join(u'|');
        case SynopsisPart::Repeated:
            return part.words.front() % QStringLiteral("...");
        case SynopsisPart::Output: {
            const QString output = part.words.at(0) % u' ' % part.words.at(1);
            // A needed output has no brackets and shows no alternatives, even if words holds more
            // than two.
            if (part.needed) return output;
            QString text = u'[' % output;
            for (const QString& other : part.words.mid(2)) text += QStringLiteral(" | ") % other;
            return text % u']';
        }
    }
    return {};
}

QString synopsis(const CommandRow& row) {
    QStringList words;
    for (const SynopsisPart& part : synopsisParts(row)) words.append(partText(part));
    return words.join(u' ') % u'\n';
}

// Empty parts are skipped, so the line end that closes a text adds no line of blanks; blank lines
// within the text go too.
QString indented(const QString& text) {
    QString lines;
    for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts))
        lines += QStringLiteral("  ") % line % u'\n';
    return lines;
}

// "  -o, --output=OUT  write to OUT..." and, when asked and not every command takes it,
// which do.
QString optionLine(const OptionRow& option, bool withCommands) {
    // Four blanks stand in for a missing short name, as wide as "-o, ", so that the long names
    // line up.
    QString spelled = option.shortName != '\0'
                          ? u'-' % QLatin1Char(option.shortName) % QStringLiteral(", ")
                          : QStringLiteral("    ");
    spelled += QStringLiteral("--") % option.longName;
    if (*option.value != '\0') spelled += u'=' % QString::fromUtf8(option.value);
    QStringList takers;
    // Only rows with a function to run can clear this; a row without one may lack the option and
    // the option still counts as taken by every command.
    bool everyCommand = true;
    for (const CommandRow& row : commandRows()) {
        if (optionsOf(row) & quint32(option.option))
            takers.append(row.name);
        else if (row.run)
            everyCommand = false;
    }
    // The help text starts after 24 columns: 2 blanks, the spelling padded to 21 and 1 blank. "-o,
    // --output=OUT" has 16 characters and gets 5 blanks more. A spelling over 21 is not cut but
    // pushes its help to the right.
    QString line =
        QStringLiteral("  ") % spelled.leftJustified(21) % u' ' % QString::fromUtf8(option.help);
    line += u'\n';
    // The list of commands is indented by the same 24 columns, so it stands under the help text;
    // both numbers must change together.
    if (withCommands && !everyCommand)
        line +=
            QString(24, u' ') % u'(' % takers.join(QStringLiteral(", ")) % QStringLiteral(")\n");
    return line;
}

// Help for one command passes false for withCommands, since naming the commands that take an
// option tells nothing there; the full help passes true.
QString optionsText(Options options, bool withCommands) {
    QString text = QStringLiteral(
        "\nOptions may stand anywhere after the command word; \"--\" ends "
        "them.\nA value follows its option as -oOUT, -o OUT, "
        "--output=OUT or --output OUT.\n");
    for (const OptionRow& option : optionRows()) {
        if (options & quint32(option.option)) text += optionLine(option, withCommands);
    }
    return text;
}

// Built once, at the first call, and valid until the program ends. The limits and statuses in it
// are plain text, so a change to either in the code has to be copied here.
const QString& commonNotes() {
    static const QString notes = QStringLiteral(
        "\nA FILE or CSV given as - is standard input, read as far as a file would be\n"
        "(16000 lines of an index, 64 MiB of a CSV), and only once.\n"
        "\nWithout --raw, control characters in items are shown as \\xHH (ESC as \\x1b,\n"
        "TAB as \\x09), so that no item can steer the terminal. Messages show file\n"
        "names the same way, and bytes of a name that are not UTF-8 as \\xHH too.\n"
        "A message about a file reads oqx: FILE: reason, FILE as it was given.\n"
        "\nlist, find, sort and export refuse a file that is empty or corrupted: the\n"
        "reason goes to standard error and the status is 1.\n"
        "\nExit status: 0 done; 1 the file is empty or corrupted, or find matched\n"
        "nothing, or export or import refused an item or a row, or merge or rename\n"
        "wrote nothing for a file that is wrong; 2 a usage error, or a file cannot\n"
        "be read or written; 3 and 4 (find over several files, duplicates): found\n"
        "or not found, and some file was skipped.\n");
    return notes;
}

}  // namespace

QString usageText(std::optional<Command> command) {
    if (command) return QStringLiteral("usage: ") % synopsis(commandRow(*command));
    QString text = QStringLiteral("usage:\n");
    for (const CommandRow& row : commandRows()) text += QStringLiteral("  ") % synopsis(row);
    return text;
}

QString helpText(std::optional<Command> command) {
    if (command) {
        const CommandRow& row = commandRow(*command);
        QString text = usageText(command) % u'\n' % QString::fromUtf8(row.description);
        // The example is tested by its first character, so a row without one needs an empty
        // string, never a null pointer.
        if (*row.example != '\0')
            text += QStringLiteral("\nExample:\n  ") % QString::fromUtf8(row.example) % u'\n';
        return text % optionsText(optionsOf(row), false) % commonNotes();
    }
    QString text =
        QStringLiteral("Reads Quorvel index files (.oqx) by the program's own rules.\n\n") %
        usageText(std::nullopt);
    // Examples are gathered during the walk over the rows and printed after it, so that they stand
    // together below all the descriptions.
    QString examples;
    Options every = 0;
    for (const CommandRow& row : commandRows()) {
        text +=
            u'\n' % row.name % QStringLiteral(":\n") % indented(QString::fromUtf8(row.description));
        if (*row.example != '\0')
            examples += QStringLiteral("  ") % QString::fromUtf8(row.example) % u'\n';
        // Collects the options of all rows as bits, so an option taken by several commands still
        // gets one line in the table.
        every |= optionsOf(row);
    }
    return text % QStringLiteral("\nExamples:\n") % examples % optionsText(every, true) %
           commonNotes();
}

// The version stands alone on the first line, so a script can read it without the licence text.
QString versionText() {
    return QStringLiteral("oqx ") % QLatin1String(QUORVEL_VERSION) %
           QStringLiteral(
               "\nCopyright (C) 2026 Seed e892ee6c maintainers\n"
               "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
               "This is free software: you are free to change and redistribute it.\n"
               "There is NO WARRANTY, to the extent permitted by law.\n");
}

}  // namespace quorvel::oqx
