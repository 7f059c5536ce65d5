// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One run of oqx: parse the command line, show help or a usage error, run the command.

#include <QIODevice>
#include <QStringList>

namespace quorvel::oqx {

// args without the program name; returns the exit status.
int runOqx(const QStringList& args, QIODevice& out, QIODevice& err);

}  // namespace quorvel::oqx
