// SPDX-License-Identifier: GPL-3.0-or-later
#include "oqx/OqxArguments.h"

#include <array>
#include <utility>

#include "core/Windows1252.h"
#include "oqx/OqxFieldText.h"

namespace quorvel::oqx {

namespace {

using namespace Qt::StringLiterals;

// Lets parseArguments check the shape of a command line from data; options that belong to a few
// commands, such as --raw and --descending, are tested against command itself.
struct CommandShape {
    Command command;
    QLatin1StringView name;
    int leading;       // words before the file: find FIELD QUERY, sort FIELD, rename FIELD OLD NEW
    bool manyFiles;    // takes FILE... (files and folders), and -r
    bool writes;       // takes -o OUT
    bool needsOutput;  // -o OUT is required
};

// Both lookups scan the rows in turn, so their order is free. The 9 must match the rows: a size
// too large leaves a blank row, whose empty name an empty word would match.
constexpr std::array<CommandShape, 9> Commands{{
    {Command::Check, "check"_L1, 0, false, false, false},
    {Command::List, "list"_L1, 0, false, false, false},
    {Command::Find, "find"_L1, 2, true, false, false},
    {Command::Sort, "sort"_L1, 1, false, true, false},
    {Command::Export, "export"_L1, 0, false, true, false},
    {Command::Import, "import"_L1, 0, false, true, false},
    {Command::Merge, "merge"_L1, 0, true, true, true},
    {Command::Rename, "rename"_L1, 3, true, true, false},
    {Command::Duplicates, "duplicates"_L1, 0, true, false, false},
}};

const CommandShape* shapeNamed(const QString& word) {
    for (const CommandShape& shape : Commands) {
        if (word == shape.name) return &shape;
    }
    return nullptr;
}

// The word is held against fieldLabel of each kind in any letter case, so a changed label changes
// what the command line accepts.
std::optional<FieldKind> fieldNamed(const QString& word) {
    for (FieldKind kind : {FieldKind::Recipe, FieldKind::Category, FieldKind::Source}) {
        if (word.compare(fieldLabel(kind), Qt::CaseInsensitive) == 0) return kind;
    }
    return std::nullopt;
}

bool isHelp(const QString& arg) {
    return arg == "--help"_L1 || arg == "-h"_L1;
}
bool isVersion(const QString& arg) {
    return arg == "--version"_L1;
}

// Works on a copy, so what was parsed so far comes back along with the error; a caller has to test
// error before it uses the rest.
Arguments failed(Arguments args, QString error) {
    args.error = std::move(error);
    return args;
}

// rename: the field, OLD as it is compared and NEW as the item form would take it.
Arguments withRenameTexts(Arguments result, const QStringList& words) {
    if (result.field == FieldKind::Recipe)
        return failed(result, u"rename takes category or source, not recipe"_s);
    const std::optional<QByteArray> old = toWindows1252(words.at(1));
    if (!old)
        return failed(result, u"OLD holds "_s % firstUnencodable(words.at(1)) %
                                  u", which has no Windows-1252 byte"_s);
    // OLD is only encoded, its blanks and length left alone; NEW is also trimmed, measured and
    // checked for control characters.
    const FieldText typed = typedFieldText(words.at(2), result.field);
    if (!typed.error.isEmpty()) return failed(result, typed.error);
    result.oldText = *old;
    result.newText = typed.bytes;
    return result;
}

// rename writes to standard output, to OUT or over each file.
Arguments withRenameOutput(Arguments result) {
    if (result.inPlace && !result.outputPath.isEmpty())
        return failed(result, u"give either -o OUT or --in-place, not both"_s);
    // -r counts as several files even with one name given, since that name may be a folder holding
    // many.
    if (!result.inPlace && (result.files.size() > 1 || result.recursive))
        return failed(result, u"rename of several files needs --in-place"_s);
    return result;
}

}  // namespace

QString commandName(Command command) {
    for (const CommandShape& shape : Commands) {
        if (shape.command == command) return shape.name;
    }
    return {};
}

// Takes the command as the first word and stops at the first error. Options and positionals may be
// mixed: the loop sorts them, then the counts are checked, and only after that are files, field
// and texts taken from the positionals by place.
Arguments parseArguments(const QStringList& args) {
    Arguments result;
    if (args.isEmpty()) return failed(result, u"missing command"_s);
    if (isHelp(args.front())) {
        result.help = true;
        return result;
    }
    if (isVersion(args.front())) {
        result.version = true;
        return result;
    }
    const CommandShape* shape = shapeNamed(args.front());
    if (!shape) return failed(result, u"unknown command '"_s % args.front() % u'\'');
    result.command = shape->command;
    const QString name = shape->name;
    const auto doesNotApply = [&](const QString& arg) {
        return failed(result, arg % u" does not apply to "_s % name);
    };

    QStringList positionals;
    bool optionsEnded = false;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        // A lone - is a file name here, and an empty word is kept so that a later check can name
        // what is empty. After --, words such as -x are taken as they stand: find source -- -x
        // FILE looks for -x.
        if (optionsEnded || arg.size() < 2 || !arg.startsWith(u'-')) {
            positionals.append(arg);
        } else if (arg == "--"_L1) {
            optionsEnded = true;
        } else if (isHelp(arg)) {
            // Only noted, unlike --help as the first word: the loop goes on, so a wrong option
            // further along is still an error.
            result.help = true;
        } else if (isVersion(arg)) {
            result.version = true;
        } else if (arg == "--raw"_L1) {
            if (shape->command != Command::List && shape->command != Command::Find &&
                shape->command != Command::Duplicates)
                return failed(result, u"--raw does not apply to "_s % name);
            result.raw = true;
        } else if (arg == "--descending"_L1) {
            if (shape->command != Command::Sort) return doesNotApply(arg);
            result.descending = true;
        } else if (arg == "-r"_L1 || arg == "--recursive"_L1) {
            if (!shape->manyFiles) return doesNotApply(arg);
            result.recursive = true;
        } else if (arg == "--in-place"_L1) {
            if (shape->command != Command::Rename) return doesNotApply(arg);
            result.inPlace = true;
        } else if (arg == "-o"_L1) {
            if (!shape->writes) return doesNotApply(arg);
            // The next word is taken whatever it looks like, so -o -r names a file -r, and a later
            // -o replaces an earlier one. An empty name is refused because an empty outputPath
            // means that no -o was given.
            if (++i < args.size() && !args.at(i).isEmpty()) {
                result.outputPath = args.at(i);
            } else {
                return failed(result, u"-o needs a file name"_s);
            }
        } else {
            return failed(result, u"unknown option '"_s % arg % u'\'');
        }
    }
    // Before the counts, so that find --help is answered without its FIELD, QUERY and FILE.
    if (result.help || result.version) return result;

    // One file beyond the leading words is the least: find needs 2 + 1 = 3 positionals, rename 3 +
    // 1 = 4. The fixed places read below rely on this.
    if (positionals.size() < shape->leading + 1)
        return failed(result, u"missing arguments for "_s % name);
    if (!shape->manyFiles && positionals.size() > shape->leading + 1)
        return failed(result, u"too many arguments for "_s % name);
    if (shape->needsOutput && result.outputPath.isEmpty())
        return failed(result, name % u" needs -o OUT"_s);

    result.files = positionals.mid(shape->leading);
    for (const QString& file : std::as_const(result.files)) {
        if (file.isEmpty()) return failed(result, u"the file name is empty"_s);
    }
    result.file = result.files.front();
    if (shape->command == Command::Rename) result = withRenameOutput(std::move(result));
    // Commands without leading words have no FIELD, so their first positional is a file and must
    // not reach fieldNamed.
    if (!result.error.isEmpty() || shape->leading == 0) return result;

    const std::optional<FieldKind> field = fieldNamed(positionals.front());
    if (!field)
        return failed(result, u"unknown field '"_s % positionals.front() %
                                  u"' (recipe, category or source)"_s);
    result.field = *field;

    if (shape->command == Command::Rename) return withRenameTexts(std::move(result), positionals);
    if (shape->command == Command::Find) {
        const QString& query = positionals.at(1);
        if (query.isEmpty()) return failed(result, u"the query is empty"_s);
        const std::optional<QByteArray> bytes = toWindows1252(query);
        if (!bytes)
            return failed(result, u"the query holds "_s % firstUnencodable(query) %
                                      u", which has no Windows-1252 byte"_s);
        result.query = *bytes;
    }
    return result;
}

}  // namespace quorvel::oqx
