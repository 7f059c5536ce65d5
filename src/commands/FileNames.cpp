// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/FileNames.h"

namespace quorvel {

// Replaces whatever follows the last dot, so a name without one just grows: LIST becomes LIST.oqx.
QString withIndexExtension(const QString& name) {
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return (dot < 0 ? name : name.left(dot)) + QStringLiteral(".oqx");
}

}  // namespace quorvel
