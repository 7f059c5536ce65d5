// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the command rows say, written for other readers: the man page's synopsis and the
// completion scripts of bash and zsh. The build writes the scripts from these; a test
// holds the man page to its synopsis.

#include <QString>

namespace quorvel::oqx {

// The SYNOPSIS section's body in roff, one synopsis a command, ".br" between them.
QString manSynopsis();

// The script for bash-completion's completions folder: complete -F _oqx oqx.
QString bashCompletion();

// The script for zsh's completion functions: #compdef oqx.
QString zshCompletion();

}  // namespace quorvel::oqx
