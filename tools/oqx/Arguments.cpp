// SPDX-License-Identifier: GPL-3.0-or-later
#include "oqx/Arguments.h"

#include <array>
#include <utility>

#include "core/Windows1252.h"
#include "oqx/FieldText.h"

namespace quorvel::oqx {

namespace {

struct CommandShape {
    Command command;
    QLatin1StringView name;
    int leading;       // words before the file: find FIELD QUERY, sort FIELD, rename FIELD OLD NEW
    bool manyFiles;    // takes FILE... (files and folders), and -r
    bool writes;       // takes -o OUT
    bool needsOutput;  // -o OUT is required
};

constexpr std::array<CommandShape, 9> Commands{{
    {Command::Check, QLatin1String("check"), 0, false, false, false},
    {Command::List, QLatin1String("list"), 0, false, false, false},
    {Command::Find, QLatin1String("find"), 2, true, false, false},
    {Command::Sort, QLatin1String("sort"), 1, false, true, false},
    {Command::Export, QLatin1String("export"), 0, false, true, false},
    {Command::Import, QLatin1String("import"), 0, false, true, false},
    {Command::Merge, QLatin1String("merge"), 0, true, true, true},
    {Command::Rename, QLatin1String("rename"), 3, true, true, false},
    {Command::Duplicates, QLatin1String("duplicates"), 0, true, false, false},
}};

const CommandShape* shapeNamed(const QString& word) {
    for (const CommandShape& shape : Commands) {
        if (word == shape.name) return &shape;
    }
    return nullptr;
}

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

std::optional<CsvEncoding> encodingNamed(const QString& word) {
    if (word.compare(QLatin1String("utf-8"), Qt::CaseInsensitive) == 0) return CsvEncoding::Utf8;
    if (word.compare(QLatin1String("windows-1252"), Qt::CaseInsensitive) == 0)
        return CsvEncoding::Windows1252;
    return std::nullopt;
}

Arguments failed(Arguments args, QString error) {
    args.error = std::move(error);
    return args;
}

// rename: the field, OLD as it is compared and NEW as the item form would take it.
Arguments withRenameTexts(Arguments result, const QStringList& words) {
    if (result.field == FieldKind::Recipe)
        return failed(result, QStringLiteral("rename takes category or source, not recipe"));
    const std::optional<QByteArray> old = toWindows1252(words.at(1));
    if (!old)
        return failed(result, QStringLiteral("OLD holds ") % firstUnencodable(words.at(1)) %
                                  QStringLiteral(", which has no Windows-1252 byte"));
    const FieldText typed = typedFieldText(words.at(2), result.field);
    if (!typed.error.isEmpty()) return failed(result, typed.error);
    result.oldText = *old;
    result.newText = typed.bytes;
    return result;
}

// rename writes to standard output, to OUT or over each file.
Arguments withRenameOutput(Arguments result) {
    if (result.inPlace && !result.outputPath.isEmpty())
        return failed(result, QStringLiteral("give either -o OUT or --in-place, not both"));
    if (!result.inPlace && (result.files.size() > 1 || result.recursive))
        return failed(result, QStringLiteral("rename of several files needs --in-place"));
    return result;
}

}  // namespace

QString commandName(Command command) {
    for (const CommandShape& shape : Commands) {
        if (shape.command == command) return shape.name;
    }
    return {};
}

Arguments parseArguments(const QStringList& args) {
    Arguments result;
    if (args.isEmpty()) return failed(result, QStringLiteral("missing command"));
    if (isHelp(args.front())) {
        result.help = true;
        return result;
    }
    if (isVersion(args.front())) {
        result.version = true;
        return result;
    }
    const CommandShape* shape = shapeNamed(args.front());
    if (!shape) return failed(result, QStringLiteral("unknown command '") % args.front() % u'\'');
    result.command = shape->command;
    const QString name = shape->name;
    const auto doesNotApply = [&](const QString& arg) {
        return failed(result, arg % QStringLiteral(" does not apply to ") % name);
    };

    QStringList positionals;
    bool optionsEnded = false;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        if (optionsEnded || arg.size() < 2 || !arg.startsWith(u'-')) {
            positionals.append(arg);
        } else if (arg == QLatin1String("--")) {
            optionsEnded = true;
        } else if (isHelp(arg)) {
            result.help = true;
        } else if (isVersion(arg)) {
            result.version = true;
        } else if (arg == QLatin1String("--raw")) {
            if (shape->command != Command::List && shape->command != Command::Find &&
                shape->command != Command::Duplicates)
                return failed(result, QStringLiteral("--raw does not apply to ") % name);
            result.raw = true;
        } else if (arg == QLatin1String("--descending")) {
            if (shape->command != Command::Sort) return doesNotApply(arg);
            result.descending = true;
        } else if (arg == QLatin1String("-r") || arg == QLatin1String("--recursive")) {
            if (!shape->manyFiles) return doesNotApply(arg);
            result.recursive = true;
        } else if (arg == QLatin1String("--in-place")) {
            if (shape->command != Command::Rename) return doesNotApply(arg);
            result.inPlace = true;
        } else if (arg == QLatin1String("--encoding") ||
                   arg.startsWith(QLatin1String("--encoding="))) {
            if (shape->command != Command::Import)
                return failed(result, QStringLiteral("--encoding does not apply to ") % name);
            const bool joined = arg.size() > 10;
            if (!joined && ++i >= args.size())
                return failed(result, QStringLiteral("--encoding needs a name"));
            const QString word = joined ? arg.sliced(11) : args.at(i);
            const std::optional<CsvEncoding> encoding = encodingNamed(word);
            if (!encoding)
                return failed(result, QStringLiteral("unknown encoding '") % word %
                                          QStringLiteral("' (utf-8 or windows-1252)"));
            result.encoding = *encoding;
        } else if (arg == QLatin1String("-o")) {
            if (!shape->writes) return doesNotApply(arg);
            if (++i < args.size() && !args.at(i).isEmpty()) {
                result.outputPath = args.at(i);
            } else {
                return failed(result, QStringLiteral("-o needs a file name"));
            }
        } else {
            return failed(result, QStringLiteral("unknown option '") % arg % u'\'');
        }
    }
    if (result.help || result.version) return result;

    if (positionals.size() < shape->leading + 1)
        return failed(result, QStringLiteral("missing arguments for ") % name);
    if (!shape->manyFiles && positionals.size() > shape->leading + 1)
        return failed(result, QStringLiteral("too many arguments for ") % name);
    if (shape->needsOutput && result.outputPath.isEmpty())
        return failed(result, name % QStringLiteral(" needs -o OUT"));

    result.files = positionals.mid(shape->leading);
    for (const QString& file : std::as_const(result.files)) {
        if (file.isEmpty()) return failed(result, QStringLiteral("the file name is empty"));
    }
    result.file = result.files.front();
    if (shape->command == Command::Rename) result = withRenameOutput(std::move(result));
    if (!result.error.isEmpty() || shape->leading == 0) return result;

    const std::optional<FieldKind> field = fieldNamed(positionals.front());
    if (!field)
        return failed(result, QStringLiteral("unknown field '") % positionals.front() %
                                  QStringLiteral("' (recipe, category or source)"));
    result.field = *field;

    if (shape->command == Command::Rename) return withRenameTexts(std::move(result), positionals);
    if (shape->command == Command::Find) {
        const QString& query = positionals.at(1);
        if (query.isEmpty()) return failed(result, QStringLiteral("the query is empty"));
        const std::optional<QByteArray> bytes = toWindows1252(query);
        if (!bytes)
            return failed(result, QStringLiteral("the query holds ") % firstUnencodable(query) %
                                      QStringLiteral(", which has no Windows-1252 byte"));
        result.query = *bytes;
    }
    return result;
}

}  // namespace quorvel::oqx
