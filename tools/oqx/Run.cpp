// SPDX-License-Identifier: GPL-3.0-or-later
#include "oqx/Run.h"

#include "oqx/Output.h"
#include "oqx/Usage.h"
#include "oqx/commands/Commands.h"

namespace quorvel::oqx {

int runOqx(const QStringList& args, QIODevice& out, QIODevice& err) {
    const Arguments parsed = parseArguments(args);
    if (!parsed.error.isEmpty()) {
        writeMessage(err, QStringLiteral("oqx: ") % parsed.error % u'\n' %
                              usageText(parsed.command) %
                              QStringLiteral("Try 'oqx --help' for more.\n"));
        return ExitFailure;
    }
    if (parsed.help) {
        writeMessage(out, helpText(parsed.command));
        return ExitDone;
    }
    if (parsed.version) {
        writeMessage(out, versionText());
        return ExitDone;
    }
    switch (*parsed.command) {
        case Command::Check:
            return runCheck(parsed, out, err);
        case Command::List:
            return runList(parsed, out, err);
        case Command::Find:
            return runFind(parsed, out, err);
        case Command::Sort:
            return runSort(parsed, out, err);
        case Command::Export:
            return runExport(parsed, out, err);
        case Command::Import:
            return runImport(parsed, out, err);
        case Command::Merge:
            return runMerge(parsed, out, err);
        case Command::Rename:
            return runRename(parsed, out, err);
        case Command::Duplicates:
            return runDuplicates(parsed, out, err);
    }
    return ExitFailure;
}

}  // namespace quorvel::oqx
