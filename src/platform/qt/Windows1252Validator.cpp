// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/Windows1252Validator.h"

#include <algorithm>

#include "core/Windows1252.h"

namespace quorvel {

QValidator::State Windows1252Validator::validate(QString& input, int&) const {
    return std::all_of(input.cbegin(), input.cend(), [](QChar c) { return isWindows1252(c); })
               ? Acceptable
               : Invalid;
}

}  // namespace quorvel
