#pragma once
// The one program state of a run: the store, the display settings and the ports.
// Created at start-up and passed to every command procedure; tests make a fresh one.

#include "CommandProcedures.h"
#include "DisplaySettings.h"
#include "IndexStore.h"
#include "Ports.h"

namespace quorvel {

struct App {
    explicit App(Ports p) : ports(p) {}

    IndexStore store;
    DisplaySettings display;
    CommandProcedures procedures;
    Ports ports;

    Ui& ui() { return ports.ui; }
    Velkit& velkit() { return ports.velkit; }
    Host& host() { return ports.host; }
};

}  // namespace quorvel
