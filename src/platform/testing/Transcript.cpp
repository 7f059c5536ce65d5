// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/testing/Transcript.h"

namespace quorvel::testing {

// Filters by a case-sensitive prefix and keeps the order; "status" does not match "show-status"
// lines.
QStringList Transcript::lines(const QString& prefix) const {
    QStringList out;
    for (const QString& line : transcript)
        if (line.startsWith(prefix)) out.append(line);
    return out;
}

}  // namespace quorvel::testing
