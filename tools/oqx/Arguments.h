// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line of oqx, parsed into one plain struct so that it can be tested alone.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

#include "core/IndexItem.h"
#include "core/Outcome.h"

namespace quorvel::oqx {

enum class Command { Check, List, Find, Sort, Export, Import, Merge, Rename, Duplicates, Help };

// What the bytes of a CSV to import are.
enum class CsvEncoding { Utf8, Windows1252 };

struct Arguments {
    std::optional<Command> command;  // empty for a bare "oqx --help", "oqx help" or "--version"
    bool help = false;
    bool version = false;
    FieldKind field = FieldKind::Recipe;
    QByteArray query;    // find: the query as Windows-1252 bytes
    QString file;        // the index file; for import the CSV; the first of files; "-" is
                         // standard input
    QStringList files;   // find, merge, rename, duplicates: the files and folders given
    QString outputPath;  // sort, export, import, merge, rename -o; empty: standard output
    bool raw = false;
    bool descending = false;
    bool recursive = false;                    // -r: folders among files are walked for *.oqx
    bool inPlace = false;                      // rename --in-place
    CsvEncoding encoding = CsvEncoding::Utf8;  // import --encoding
    QByteArray oldText;  // rename: OLD and NEW as Windows-1252 bytes; NEW as stored
    QByteArray newText;
};

// The name that stands for standard input among the files.
inline constexpr QLatin1StringView StandardInputName("-");

// args without the program name. Options may stand anywhere after the command word;
// "--" ends them, so that a query or a file name may begin with "-". A wrong command line
// is a failure whose words say what is wrong; nothing is run.
Expected<Arguments> parseArguments(const QStringList& args);

QString commandName(Command command);

}  // namespace quorvel::oqx
