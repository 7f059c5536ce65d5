// SPDX-License-Identifier: GPL-3.0-or-later
#include "oqx/Accepted.h"

#include "oqx/Output.h"
#include "oqx/commands/Commands.h"

namespace quorvel::oqx {

// Loads an index in two steps whose failures stay apart: a failed load gives ExitFailure, and only
// an index that did load goes on to refusal(), whose objection gives ExitRejected.
std::optional<int> loadAccepted(const QString& path, LoadedIndex& index, QIODevice& err) {
    if (const Outcome loaded = loadIndex(path, index); !loaded) {
        writeMessage(err, fileMessage(path, loaded.words()));
        return ExitFailure;
    }
    if (const Outcome refused = refusal(index); !refused) {
        writeMessage(err, fileMessage(path, refused.words()));
        return ExitRejected;
    }
    return std::nullopt;
}

}  // namespace quorvel::oqx
