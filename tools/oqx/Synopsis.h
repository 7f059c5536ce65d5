// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A command's synopsis as parts, so that the help and the man page write the same one.

#include <QList>
#include <QString>

#include "oqx/CommandRows.h"

namespace quorvel::oqx {

struct SynopsisPart {
    enum Kind {
        Literal,       // typed as it stands: "oqx find"
        OptionalFlag,  // [--raw]; words: the option, then its value when it takes one
        Choice,        // recipe|category|source
        Placeholder,   // QUERY
        Repeated,      // FILE...
        Optional,      // [COMMAND]
        Output,        // -o OUT, or [-o OUT] or [-o OUT | --in-place] when not needed
    } kind;
    QStringList words;     // the flag, the choices, the placeholder; Output: -o, OUT, then the
                           // other choices
    bool needed = false;   // Output: -o OUT must be given
    bool choices = false;  // the value is one of words typed as they stand: utf-8|windows-1252
};

QList<SynopsisPart> synopsisParts(const CommandRow& row);

// How the option is written in a synopsis: "-r" where it has a short name, else "--raw".
QString shortestSpelling(const OptionRow& option);

// "recipe", "category", "source", as the command takes them.
QStringList fieldChoices(FieldWord field);

}  // namespace quorvel::oqx
