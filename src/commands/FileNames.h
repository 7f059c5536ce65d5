// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Name rules of Write: the forced extension and the backup name.

#include <QString>

namespace quorvel {

// Cut before the last "." (if any), then ".oqx": LIST.TXT -> LIST.oqx, a.b.oqx stays.
QString withIndexExtension(const QString& name);

// Up to and including the last ".", then "bak": Quorvel.oqx -> Quorvel.bak.
QString backupNameFor(const QString& name);

}  // namespace quorvel
