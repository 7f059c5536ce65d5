// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The safety net under Write: after every change to the items a copy of them is kept
// (see RecoveryCopy.h); it goes when the user saves or drops the changes, and is offered
// back when the index is read again after a crash.

#include "commands/App.h"
#include "commands/LoadIndexFile.h"

namespace quorvel {

// After a command changed the user's items: hands a snapshot to the keeper.
void keepRecoveryCopy(App& app);

// The user saved the changes or chose to drop them: the copy goes.
void dropRecoveryCopy(App& app);

// After the current file was read: when it has a copy, asks whether to restore it.
void offerRecoveryCopy(App& app, LoadMode mode);

// At start-up, after the default file: copies whose index file no longer exists, or that
// never had one, are offered under their own names; damaged ones are named and kept.
void offerOtherRecoveryCopies(App& app);

}  // namespace quorvel
