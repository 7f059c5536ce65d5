// SPDX-License-Identifier: GPL-3.0-or-later
#include "oqx/Arguments.h"

#include <utility>

#include "core/Windows1252.h"
#include "oqx/CommandRows.h"
#include "oqx/FieldText.h"

namespace quorvel::oqx {

namespace {

// Turns the words of a command line into an Arguments struct, or into a Refused failure that says
// what is wrong. parseArguments finds the command's row, then OptionReader sets the options
// straight in the result and hands back the operands. The row says how many operands lead before
// the files, and the checks run in an order where each relies on the one before: count, files,
// rename's output, field, texts. Help and version requests leave before those checks.
Outcome wrong(QString words) {
    return Outcome::failed(Failure::Refused, std::move(words));
}

// Goes through the field labels, so the words typed are the labels themselves in any letter case;
// any other word gives nothing, which the caller reports.
std::optional<FieldKind> fieldNamed(const QString& word) {
    for (FieldKind kind : {FieldKind::Recipe, FieldKind::Category, FieldKind::Source}) {
        if (word.compare(fieldLabel(kind), Qt::CaseInsensitive) == 0) return kind;
    }
    return std::nullopt;
}

bool isHelp(const QString& arg) {
    return arg == QLatin1String("--help") || arg == QLatin1String("-h");
}
bool isVersion(const QString& arg) {
    return arg == QLatin1String("--version");
}

// The name comes without its dashes and must match whole: "--rec" does not find "recursive".
const OptionRow* optionWithLongName(QStringView name) {
    for (const OptionRow& row : optionRows()) {
        if (name == row.longName) return &row;
    }
    return nullptr;
}

const OptionRow* optionWithShortName(QChar name) {
    for (const OptionRow& row : optionRows()) {
        // A row without a short letter holds '\0', which must not count as a name.
        if (row.shortName != '\0' && name == QLatin1Char(row.shortName)) return &row;
    }
    return nullptr;
}

// Reads the options of one command line; what is not an option is an operand.
class OptionReader {
public:
    // Keeps references, so the row, the words and the result must outlive the reader.
    OptionReader(const CommandRow& command, const QStringList& args, Arguments& result)
        : command_(command), args_(args), result_(result) {}

    // The words that are not options, in their order.
    Expected<QStringList> read() {
        QStringList operands;
        bool optionsEnded = false;
        // Word 0 is the command. The index is a member because option() moves it on when it takes
        // the next word as a value.
        for (i_ = 1; i_ < args_.size(); ++i_) {
            const QString& arg = args_.at(i_);
            // A lone "-" is too short to be an option, so it stays an operand and can name
            // standard input.
            if (optionsEnded || arg.size() < 2 || !arg.startsWith(u'-')) {
                operands.append(arg);
            } else if (arg == QLatin1String("--")) {
                optionsEnded = true;
            } else if (Outcome taken = option(arg); !taken) {
                return taken;
            }
        }
        return operands;
    }

private:
    // --name, --name=VALUE, --name VALUE; -x, -xVALUE, -x VALUE.
    Outcome option(const QString& arg) {
        const bool isLong = arg.startsWith(QLatin1String("--"));
        QString spelled;
        std::optional<QString> attached;
        const OptionRow* row = nullptr;
        if (isLong) {
            // Only the first '=' splits: "--output=a=b" gives "--output" and the value "a=b".
            const qsizetype equals = arg.indexOf(u'=');
            spelled = equals < 0 ? arg : arg.left(equals);
            if (equals >= 0) attached = arg.mid(equals + 1);
            row = optionWithLongName(QStringView(spelled).sliced(2));
        } else {
            spelled = arg.left(2);
            row = optionWithShortName(arg.at(1));
            // The rest of the word is the value: "-oout.oqx" gives "out.oqx", and in "-o=x" the
            // '=' belongs to the value.
            if (row && *row->value != '\0' && arg.size() > 2) attached = arg.mid(2);
            if (row && *row->value == '\0' && arg.size() > 2) row = nullptr;  // no bundles
        }
        if (!row) return wrong(QStringLiteral("unknown option '") % arg % u'\'');
        if ((optionsOf(command_) & quint32(row->option)) == 0)
            return wrong(spelled % QStringLiteral(" does not apply to ") % command_.name);
        if (*row->value == '\0') {
            // An empty attached value counts too, so "--raw=" is refused like "--raw=1".
            if (attached) return wrong(spelled % QStringLiteral(" takes no value"));
            result_.*(row->flag) = true;
            return {};
        }
        // The next word is taken whatever it looks like, even when it begins with "-", and read()
        // then steps past it.
        if (!attached && i_ + 1 < args_.size()) attached = args_.at(++i_);
        // "--output=" has a value, though an empty one, so it does not reach for the next word and
        // ends here.
        if (!attached || attached->isEmpty())
            return wrong(spelled % QStringLiteral(" needs ") % QLatin1String(row->value));
        return row->take(result_, *attached);
    }

    const CommandRow& command_;
    const QStringList& args_;
    Arguments& result_;
    qsizetype i_ = 1;
};

// rename: the field, OLD as it is compared and NEW as the item form would take it.
Expected<Arguments> withRenameTexts(Arguments result, const QStringList& words) {
    // Relies on parseArguments having set the field and counted the operands: words 0 to 2 are the
    // field, OLD and NEW, and the files follow.
    if (result.field == FieldKind::Recipe)
        return wrong(QStringLiteral("rename takes category or source, not recipe"));
    const std::optional<QByteArray> old = toWindows1252(words.at(1));
    if (!old)
        return wrong(QStringLiteral("OLD holds ") % firstUnencodable(words.at(1)) %
                     QStringLiteral(", which has no Windows-1252 byte"));
    // NEW depends on the field, whose rules typedFieldText applies, while OLD is only converted to
    // bytes.
    Expected<QByteArray> typed = typedFieldText(words.at(2), result.field);
    if (!typed) return typed.error();
    result.oldText = *old;
    result.newText = std::move(*typed);
    return result;
}

// rename writes to standard output, to OUT or over each file.
Outcome renameOutputFits(const Arguments& result) {
    if (result.inPlace && !result.outputPath.isEmpty())
        return wrong(QStringLiteral("give either -o OUT or --in-place, not both"));
    // One folder with -r can stand for many files, so recursive counts as several even when a
    // single name is given.
    if (!result.inPlace && (result.files.size() > 1 || result.recursive))
        return wrong(QStringLiteral("rename of several files needs --in-place"));
    if (result.inPlace && result.files.contains(StandardInputName))
        return wrong(QStringLiteral("--in-place cannot rewrite standard input (-)"));
    return {};
}

Outcome filesFit(const QStringList& files) {
    for (const QString& file : files) {
        if (file.isEmpty()) return wrong(QStringLiteral("the file name is empty"));
    }
    if (files.count(StandardInputName) > 1)
        return wrong(QStringLiteral("standard input (-) can be read only once"));
    return {};
}

// oqx help [COMMAND]: the help of oqx, or of the command.
Expected<Arguments> helpRequest(Arguments result, const QStringList& operands) {
    // Gives the same result as the option form: "oqx help sort" becomes command Sort with help
    // set, as "oqx sort --help" does.
    result.help = true;
    // The command is still Help here; cleared, it stands for the general help unless a command is
    // named below.
    result.command.reset();
    if (operands.size() > 1) return wrong(QStringLiteral("too many arguments for help"));
    if (operands.isEmpty()) return result;
    const CommandRow* named = commandRowNamed(operands.front());
    if (!named) return wrong(QStringLiteral("unknown command '") % operands.front() % u'\'');
    result.command = named->command;
    return result;
}

}  // namespace

Expected<Arguments> parseArguments(const QStringList& args) {
    Arguments result;
    if (args.isEmpty()) return wrong(QStringLiteral("missing command"));
    // Looked at before the command lookup, which would refuse these words as unknown commands.
    // Words after them are not read.
    if (isHelp(args.front())) {
        result.help = true;
        return result;
    }
    if (isVersion(args.front())) {
        result.version = true;
        return result;
    }
    const CommandRow* row = commandRowNamed(args.front());
    if (!row) return wrong(QStringLiteral("unknown command '") % args.front() % u'\'');
    result.command = row->command;
    const QString name = row->name;

    // The reader fills result as it goes, so the flags tested below are already set.
    const Expected<QStringList> read = OptionReader(*row, args, result).read();
    if (!read) return read.error();
    const QStringList& positionals = *read;
    // Leaves before the operands are counted, so "oqx sort --help" needs no field or file. A wrong
    // option has already failed above, help or not.
    if (result.help || result.version) return result;
    if (row->command == Command::Help) return helpRequest(std::move(result), positionals);

    // For find, the field and QUERY lead, so leading is 2 and at least 3 operands are needed; for
    // rename it is 3 and 4.
    const int leading = leadingWords(*row);
    if (positionals.size() < leading + 1)
        return wrong(QStringLiteral("missing arguments for ") % name);
    if (row->operands != Operands::Many && positionals.size() > leading + 1)
        return wrong(QStringLiteral("too many arguments for ") % name);
    if (row->needsOutput && result.outputPath.isEmpty())
        return wrong(name % QStringLiteral(" needs -o OUT"));

    // The count check above leaves at least one name here, which front() below needs.
    result.files = positionals.mid(leading);
    if (Outcome fit = filesFit(result.files); !fit) return fit;
    result.file = result.files.front();
    if (row->command == Command::Rename) {
        if (Outcome fit = renameOutputFits(result); !fit) return fit;
    }
    // Without a field word, the first operand is already a file and must not be read as a field.
    if (row->field == FieldWord::None) return result;

    const std::optional<FieldKind> field = fieldNamed(positionals.front());
    if (!field)
        return wrong(QStringLiteral("unknown field '") % positionals.front() %
                     QStringLiteral("' (recipe, category or source)"));
    result.field = *field;

    if (row->command == Command::Rename) return withRenameTexts(std::move(result), positionals);
    if (row->command == Command::Find) {
        const QString& query = positionals.at(1);
        if (query.isEmpty()) return wrong(QStringLiteral("the query is empty"));
        // The query is converted once here, so a character without a byte is a usage error before
        // a file is opened.
        const std::optional<QByteArray> bytes = toWindows1252(query);
        if (!bytes)
            return wrong(QStringLiteral("the query holds ") % firstUnencodable(query) %
                         QStringLiteral(", which has no Windows-1252 byte"));
        result.query = *bytes;
    }
    return result;
}

}  // namespace quorvel::oqx
