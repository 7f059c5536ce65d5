// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Name rules of Write: the forced extension and the backup name.

#include <QString>

#include "files/Backup.h"

namespace quorvel {

// Cut before the last "." (if any), then ".oqx": LIST.TXT -> LIST.oqx, a.b.oqx stays.
QString withIndexExtension(const QString& name);

// backupNameFor, the backup's name, is kept with the backup itself.

}  // namespace quorvel
