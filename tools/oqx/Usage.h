// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of "oqx --help", "oqx help COMMAND", "oqx --version" and of a usage error, made
// from the command rows.

#include <QString>
#include <optional>

#include "oqx/Arguments.h"

namespace quorvel::oqx {

// The synopsis of one command, or of all when none is given; each line ends with '\n'.
QString usageText(std::optional<Command> command);

// The full help: the synopsis, what the command does, its options and exit status.
QString helpText(std::optional<Command> command);

// "oqx VERSION", the version of the program it comes with, then the licence.
QString versionText();

}  // namespace quorvel::oqx
