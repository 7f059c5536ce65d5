// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Short texts for sizes and volumes in the status line.

#include <QString>
#include <QtGlobal>

namespace quorvel {

// k = bytes / 1024; "<k>K" below 3001 K, else "<k / 1024>M" (divisions truncate). 64-bit,
// so that volumes of any size read right.
QString formatSize(qint64 bytes);

// A volume's root path as messages show it: without its final separator ("/home/" gives
// "/home", "C:\" gives "C"); the root of everything stays "/".
QString driveName(const QString& root);

}  // namespace quorvel
