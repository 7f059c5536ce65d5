// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The safety net under Write: after every change to the items this program keeps a copy
// of them (see RecoveryCopy.h); its copies go when the user writes the changes or chooses
// to drop them at the quit question, and copies left by a program that ended are offered
// back when their index is read again, or at start-up when it is gone.

#include "commands/App.h"
#include "commands/LoadIndexFile.h"

namespace quorvel {

// After a command changed the user's items: hands a snapshot to the keeper, and tells the
// user when saving the copy has started to fail or works again.
void keepRecoveryCopy(App& app);

// What is said once a recovery copy of that many items is in memory again.
QString restoredText(int items);
// What is said when saving the recovery copy works again after it failed.
QString keptAgainText();

// The user wrote the changes or chose to drop them: every copy of this program goes.
void dropRecoveryCopies(App& app);

// The items left memory without being written (Klear): their copy stays, until the next
// successful Write or the quit question drops it; the next change starts a copy of its own.
void setRecoveryCopyAside(App& app);

// After the current file was read: each copy of it that no running program holds is
// offered, the oldest first, until one is restored.
void offerRecoveryCopy(App& app, LoadMode mode);

// At start-up, after the default file: copies whose index file no longer exists, or that
// never had one, are offered under their full names while the store holds no unsaved
// changes; copies that cannot be used are named and moved aside.
void offerOtherRecoveryCopies(App& app);

}  // namespace quorvel
