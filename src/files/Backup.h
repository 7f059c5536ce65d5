// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeping the previous index file under its backup name, for Write and for oqx.

#include <QString>

#include "core/Outcome.h"

namespace quorvel {

// Makes backupPath hold what path holds now, replacing an older backup in one step.
// The file at path is left in place (a hard link, or a copy where links are not
// possible), so a write that fails afterwards still finds the old file under its name.
Outcome keepBackup(const QString& path, const QString& backupPath);

// Up to and including the last ".", then "bak": Quorvel.oqx -> Quorvel.bak.
QString backupNameFor(const QString& name);

}  // namespace quorvel
