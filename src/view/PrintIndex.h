// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "commands/App.h"

namespace quorvel {

inline constexpr int ItemsPerPage = 66;

// Print Index: every item as a numbered line, 66 to a page under a header with the file
// name, the item count, the page number, the time and the date.
void printIndex(App& app);

// The header of page `page` as it is printed (86 characters).
QString indexPageHeader(App& app, int page);

}  // namespace quorvel
