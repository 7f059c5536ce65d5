// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CHK_VALU, the library's range check, shared by its Qt side and the test double so that
// tests check the program's own rule.

#include <QString>

namespace quorvel {

// A whole number (an optional sign and digits, blanks around) within min..max.
bool isWholeNumberWithin(int min, int max, const QString& text);

}  // namespace quorvel
