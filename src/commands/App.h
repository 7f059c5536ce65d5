// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one program state of a run: the store, the session, the display settings, the command
// table and the ports.
// Created at start-up and passed to every command procedure; tests make a fresh one.

#include "commands/CommandTable.h"
#include "commands/DisplaySettings.h"
#include "commands/Session.h"
#include "core/IndexFile.h"
#include "core/IndexStore.h"
#include "files/IndexFileOnDisk.h"
#include "platform/Ports.h"

namespace quorvel {

class RecoveryKeeper;

struct App {
    explicit App(Ports p) : ports(p) {}

    IndexStore store;
    Session session;
    DisplaySettings display;
    CommandTable commands;
    Ports ports;
    // Where Read takes an index file's bytes from; a test may hand out a device of its own.
    IndexFileOpener openIndexFile = quorvel::openIndexFile;
    // Keeps the recovery copy of unsaved changes; none in most tests.
    RecoveryKeeper* recovery = nullptr;

    Ui& ui() { return ports.ui; }
    Velkit& velkit() { return ports.velkit; }
    Host& host() { return ports.host; }
};

}  // namespace quorvel
