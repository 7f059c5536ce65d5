// SPDX-License-Identifier: GPL-3.0-or-later
#include "oqx/Accepted.h"

#include "oqx/Output.h"
#include "oqx/commands/Commands.h"

namespace quorvel::oqx {

QString cannotRead(const QString& failure) {
    return QStringLiteral("oqx: ") % failure % u'\n';
}

std::optional<int> loadAccepted(const QString& path, LoadedIndex& index, QIODevice& err) {
    QString error;
    if (!loadIndex(path, index, &error)) {
        writeMessage(err, cannotRead(error));
        return ExitFailure;
    }
    if (index.check.outcome != CheckOutcome::Accepted) {
        writeMessage(err, outcomeMessage(index));
        return ExitRejected;
    }
    return std::nullopt;
}

}  // namespace quorvel::oqx
