// SPDX-License-Identifier: GPL-3.0-or-later
#include "oqx/Run.h"

#include "oqx/CommandRows.h"
#include "oqx/Input.h"
#include "oqx/Output.h"
#include "oqx/Usage.h"
#include "oqx/commands/Commands.h"

namespace quorvel::oqx {

// Takes one command line from parsing to exit status. The overload with in sets up standard input
// and leaves the rest to the other one, which reports a parse error on err, answers help and
// version on out, or runs the function in the command's row.
int runOqx(const QStringList& args, QIODevice& in, QIODevice& out, QIODevice& err) {
    const StandardInputScope standardInput(&in);
    return runOqx(args, out, err);
}

int runOqx(const QStringList& args, QIODevice& out, QIODevice& err) {
    const Expected<Arguments> parsed = parseArguments(args);
    if (!parsed) {
        // The usage of the command named, when one is; else of all.
        const CommandRow* row = args.isEmpty() ? nullptr : commandRowNamed(args.front());
        // With no arguments, or a first word that names no command, row is null and the usage of
        // all commands is shown.
        writeMessage(err, QStringLiteral("oqx: ") % parsed.error().words() % u'\n' %
                              usageText(row ? std::optional(row->command) : std::nullopt) %
                              QStringLiteral("Try 'oqx --help' for more.\n"));
        return ExitFailure;
    }
    if (parsed->help) {
        writeMessage(out, helpText(parsed->command));
        return ExitDone;
    }
    if (parsed->version) {
        writeMessage(out, versionText());
        return ExitDone;
    }
    // Help and version have to return before this: they can do without a command, while here it is
    // dereferenced.
    return commandRow(*parsed->command).run(*parsed, out, err);
}

}  // namespace quorvel::oqx
