// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One run of oqx: parse the command line, show help or a usage error, run the command.

#include <QIODevice>
#include <QStringList>

namespace quorvel::oqx {

// args without the program name; returns the exit status. A file named "-" is read from
// in; without it, "-" cannot be read.
int runOqx(const QStringList& args, QIODevice& in, QIODevice& out, QIODevice& err);
int runOqx(const QStringList& args, QIODevice& out, QIODevice& err);

}  // namespace quorvel::oqx
