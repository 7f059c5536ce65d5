// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every command and option of oqx, one row each: what the command line takes, what the help
// says and what runs. The parser, the help texts, the man page's synopsis and the shell
// completions are all made from these rows, so none of them can drift from another.

#include <QIODevice>
#include <QLatin1StringView>
#include <QStringList>
#include <QStringView>
#include <span>

#include "oqx/Arguments.h"

namespace quorvel::oqx {

// Options, one bit each, so that a command row names the ones it takes as a mask.
enum class Option : quint32 {
    Raw = 1u << 0,
    Descending = 1u << 1,
    Recursive = 1u << 2,
    InPlace = 1u << 3,
    Output = 1u << 4,
    Encoding = 1u << 5,
    Help = 1u << 6,
    Version = 1u << 7,
};
using Options = quint32;
constexpr Options operator|(Option a, Option b) {
    return quint32(a) | quint32(b);
}
constexpr Options operator|(Options a, Option b) {
    return a | quint32(b);
}

// Where an option stands in a synopsis.
enum class Place {
    BeforeFiles,   // [--raw] recipe|category|source QUERY FILE...
    AfterFiles,    // FILE [-o OUT]
    BesideOutput,  // the other choice beside -o OUT: [-o OUT | --in-place]
};

// Takes the value of an option into the arguments, or says why it cannot.
using TakeValue = Outcome (*)(Arguments& args, const QString& value);

struct OptionRow {
    Option option;
    QLatin1StringView longName;  // without "--"
    char shortName;              // '\0' when there is none
    const char* value;           // the name of the value it takes ("OUT"); empty: a switch
    const char* choices;         // the values it takes, blank between, when they are few
    const char* help;            // one line for --help and the completions
    bool Arguments::*flag;       // what a switch sets
    TakeValue take;              // what takes the value of an option with one
    Place place;
};

// What stands before the files: a field name, then words of the command's own.
enum class FieldWord {
    None,
    Any,        // recipe|category|source
    Renamable,  // category|source
};

enum class Operands {
    One,          // FILE
    Many,         // FILE...: files and folders
    OptionalOne,  // [COMMAND]
};

using RunCommand = int (*)(const Arguments& args, QIODevice& out, QIODevice& err);

struct CommandRow {
    Command command;
    QLatin1StringView name;
    FieldWord field;
    const char* words;    // after the field: "QUERY", "OLD NEW"; empty when none
    const char* operand;  // what the files are called in the synopsis: FILE, CSV
    Operands operands;
    Options options;      // besides --help and --version, which every command takes
    bool needsOutput;     // -o OUT must be given
    const char* summary;  // one line: the command list of the completions
    const char* description;
    const char* example;  // a command line, or empty
    RunCommand run;       // null for help, which the runner answers itself
};

std::span<const CommandRow> commandRows();
std::span<const OptionRow> optionRows();

const CommandRow* commandRowNamed(QStringView name);
const CommandRow& commandRow(Command command);
// The options a command takes, --help and --version included.
Options optionsOf(const CommandRow& row);

// The number of words before the files: the field, then the command's own words.
int leadingWords(const CommandRow& row);
// The command's own words: {"QUERY"}, {"OLD", "NEW"}.
QStringList ownWords(const CommandRow& row);

}  // namespace quorvel::oqx
