// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/testing/RecordingPorts.h"

namespace quorvel::testing {

// Picks the UNSCRIPTED and FAULT lines out of the transcript, then adds an UNUSED line for each
// leftover reported. Call it after the run, or answers still to come are listed.
QStringList RecordingPorts::problems() const {
    QStringList out;
    for (const QString& line : transcript)
        if (line.startsWith(QStringLiteral("UNSCRIPTED ")) ||
            line.startsWith(QStringLiteral("FAULT ")))
            out.append(line);
    for (const QString& unused :
         ui.leftovers() + velkit.leftovers() + itemWindows.leftovers() + viewer.leftovers())
        out.append(QStringLiteral("UNUSED ") + unused);
    return out;
}

}  // namespace quorvel::testing
