// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>

namespace quorvel {

// The status bar's date: "Mon, Dec 21/26" (day without a leading zero, two-digit year).
QString formatDate(QDate date);

}  // namespace quorvel
