// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The commands of oqx. Each writes its results to out and its messages to err and
// returns the exit status.

#include <QIODevice>

#include "oqx/Arguments.h"

namespace quorvel::oqx {

enum ExitStatus : int {
    ExitDone = 0,
    ExitRejected = 1,  // empty or corrupted file, no match, nothing left to write, a row or
                       // an item refused
    ExitFailure = 2,   // usage error, a file that cannot be read or written
    // find and duplicates over several files, when a file was skipped (cannot be read,
    // corrupted): with results, and without any.
    ExitFoundSkipped = 3,
    ExitNoneFoundSkipped = 4,
};

// 0 or 1 by whether anything was found, 3 or 4 when some file was skipped as well.
inline int foundStatus(bool found, bool skipped) {
    if (skipped) return found ? ExitFoundSkipped : ExitNoneFoundSkipped;
    return found ? ExitDone : ExitRejected;
}

int runCheck(const Arguments& args, QIODevice& out, QIODevice& err);
int runList(const Arguments& args, QIODevice& out, QIODevice& err);
int runFind(const Arguments& args, QIODevice& out, QIODevice& err);
int runSort(const Arguments& args, QIODevice& out, QIODevice& err);
int runExport(const Arguments& args, QIODevice& out, QIODevice& err);
int runImport(const Arguments& args, QIODevice& out, QIODevice& err);
int runFindMany(const Arguments& args, QIODevice& out, QIODevice& err);
int runMerge(const Arguments& args, QIODevice& out, QIODevice& err);
int runRename(const Arguments& args, QIODevice& out, QIODevice& err);
int runDuplicates(const Arguments& args, QIODevice& out, QIODevice& err);

}  // namespace quorvel::oqx
