// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words that say how reading an index file went, the same in the program and in oqx.

#include <QString>

#include "core/IndexFile.h"

namespace quorvel {

// The failure as a sentence about the file, without a full stop: "NAME cannot be
// opened: there is no such file", "Reading NAME broke off: REASON", ...
QString describeReadFailure(const Outcome& outcome, const QString& name);

// The reason alone, for a message that names the file its own way: "there is no such
// file", "not a file that can be read (a folder, pipe or device)", "reading broke off: ..."
QString readFailureReason(const Outcome& outcome);

// What the check found, as the program reports it: "NAME contains N items!", "NAME is
// empty!" or "NAMEis either corrupted or not an OQX-file!".
QString checkOutcomeText(const CheckResult& check, const QString& name, int itemCount);

}  // namespace quorvel
