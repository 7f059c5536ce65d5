// SPDX-License-Identifier: GPL-3.0-or-later
#include "oqx/OqxArguments.h"

#include <array>
#include <utility>

#include "core/Windows1252.h"

namespace quorvel::oqx {

namespace {

using namespace Qt::StringLiterals;

struct CommandShape {
    Command command;
    QLatin1StringView name;
    int positionals;  // check FILE; find FIELD QUERY FILE; sort FIELD FILE; import CSV
    bool writes;      // takes -o OUT
};

constexpr std::array<CommandShape, 6> Commands{{
    {Command::Check, "check"_L1, 1, false},
    {Command::List, "list"_L1, 1, false},
    {Command::Find, "find"_L1, 3, false},
    {Command::Sort, "sort"_L1, 2, true},
    {Command::Export, "export"_L1, 1, true},
    {Command::Import, "import"_L1, 1, true},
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
    return arg == "--help"_L1 || arg == "-h"_L1;
}
bool isVersion(const QString& arg) {
    return arg == "--version"_L1;
}

// The first character the query cannot hold, as text for the message.
QString firstUnencodable(const QString& query) {
    for (char32_t cp : query.toUcs4()) {
        if (cp > 0xFFFF || !isWindows1252(QChar(char16_t(cp)))) {
            return QString::fromUcs4(&cp, 1) % " (U+"_L1 %
                   QString::number(uint(cp), 16).toUpper().rightJustified(4, u'0') % u')';
        }
    }
    return {};
}

Arguments failed(Arguments args, QString error) {
    args.error = std::move(error);
    return args;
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

    QStringList positionals;
    bool optionsEnded = false;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        if (optionsEnded || arg.size() < 2 || !arg.startsWith(u'-')) {
            positionals.append(arg);
        } else if (arg == "--"_L1) {
            optionsEnded = true;
        } else if (isHelp(arg)) {
            result.help = true;
        } else if (isVersion(arg)) {
            result.version = true;
        } else if (arg == "--raw"_L1) {
            if (shape->command != Command::List && shape->command != Command::Find)
                return failed(result, u"--raw does not apply to "_s % name);
            result.raw = true;
        } else if (arg == "--descending"_L1) {
            if (shape->command != Command::Sort)
                return failed(result, arg % u" does not apply to "_s % name);
            result.descending = true;
        } else if (arg == "-o"_L1) {
            if (!shape->writes) return failed(result, arg % u" does not apply to "_s % name);
            if (++i < args.size() && !args.at(i).isEmpty()) {
                result.outputPath = args.at(i);
            } else {
                return failed(result, u"-o needs a file name"_s);
            }
        } else {
            return failed(result, u"unknown option '"_s % arg % u'\'');
        }
    }
    if (result.help || result.version) return result;

    if (positionals.size() < shape->positionals)
        return failed(result, u"missing arguments for "_s % name);
    if (positionals.size() > shape->positionals)
        return failed(result, u"too many arguments for "_s % name);

    result.file = positionals.back();
    if (result.file.isEmpty()) return failed(result, u"the file name is empty"_s);
    if (shape->positionals == 1) return result;

    const std::optional<FieldKind> field = fieldNamed(positionals.front());
    if (!field)
        return failed(result, u"unknown field '"_s % positionals.front() %
                                  u"' (recipe, category or source)"_s);
    result.field = *field;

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
