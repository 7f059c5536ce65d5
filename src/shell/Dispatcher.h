// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One entry point for every menu command, toolbar button and typed character.

#include <QQueue>
#include <functional>

#include "commands/App.h"

namespace quorvel {

// Carries out one command: its title, its guards in order, its popup, its procedure.
// A number not in the command table is ignored.
void dispatchCommand(App& app, int commandId);

// The procedures of the commands the shell carries out itself, Read and Write among them.
void installShellCommands(App& app);

// Keeps commands from overlapping: a command that arrives while one runs (typed during a
// wait that takes no input) is carried out after it. Commands chosen while a window of a
// command runs its own loop never get here: the main window drops them.
class CommandRunner {
public:
    explicit CommandRunner(App& app) : app_(app) {}

    void command(int commandId);
    void quitRequest(bool confirm);

private:
    void run(const std::function<void()>& work);

    App& app_;
    bool running_ = false;
    QQueue<std::function<void()>> pending_;
};

}  // namespace quorvel
