// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Dispatcher.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <optional>

#include "commands/Captions.h"
#include "commands/ReadCommand.h"
#include "commands/WriteCommand.h"
#include "shell/Help.h"
#include "shell/ShellCommands.h"
#include "shell/StartUp.h"

namespace quorvel {

namespace {

// Turns a command number into work. dispatchCommand looks the number up, puts the row's title in
// place, runs its guards, shows its popup if no position is fixed yet, and has carryOut call the
// chosen procedure. The shell's own procedures have to be installed first, by
// installShellCommands. CommandRunner stands in front and queues the work, so that a command
// arriving during another waits its turn.
void refuse(App& app, const QString& text) {
    app.ui().playSound(SoundId::Wave2);
    app.ui().showStatus(text, colours::DarkRed, StatusTicks);
}

// The first guard that fails ends the command.
bool passes(App& app, unsigned guards) {
    const IndexStore& store = app.store;
    Ui& ui = app.ui();
    // The order is fixed here, not by the bits: with an empty store, a row that has both
    // ItemsPresent and TwoItems gets the no-data answer and never the SORT text.
    if ((guards & ItemsPresent) && store.itemCount() == 0) {
        noDataGuard(app);
        return false;
    }
    if ((guards & PrinterReady) && !app.ports.printer.ready()) {
        refuse(app, QCoreApplication::translate("quorvel::Dispatcher", "PRINTER not ready!"));
        return false;
    }
    if ((guards & NotModified) && app.session.modified) {
        ui.playSound(SoundId::Wave2);
        ui.messageBox(
            BoxKind::Notice, captionFor(app),
            QCoreApplication::translate("quorvel::Dispatcher", "Data has been modified!") + crlf() +
                QCoreApplication::translate("quorvel::Dispatcher", "SAVE first && try again ..."));
        return false;
    }
    if ((guards & TwoItems) && store.itemCount() < 2) {
        refuse(app, app.session.commandTitle() +
                        QCoreApplication::translate("quorvel::Dispatcher",
                                                    " - Needs at least 2 items to SORT!"));
        return false;
    }
    if ((guards & NewFileAsked) && store.itemCount() == 0) {
        ui.playSound(SoundId::Wave1);
        const Answer answer = ui.messageBox(
            BoxKind::Question, captionFor(app),
            QCoreApplication::translate("quorvel::Dispatcher", "NO data in memory!") + crlf() +
                QCoreApplication::translate("quorvel::Dispatcher", "Start new file?"));
        if (answer != Answer::Yes) return false;
    }
    return true;
}

// The index is not checked here: carryOut tests it for popup rows, and a row without a popup must
// hold a procedure at 0.
void call(const CommandRow& row, std::size_t index) {
    const std::function<void()>& procedure = row.procedures[index];
    Q_ASSERT_X(procedure, "dispatchCommand", "a command without a procedure");
    if (procedure) procedure();
}

// With a popup, positions 0 and 1 refuse and the next ones are the procedures; a position
// past the end (or -1, a popup that could not be shown) does nothing.
void carryOut(App& app, const CommandRow& row, int position) {
    if (!row.popup) {
        call(row, 0);
        return;
    }
    if (position == 0 || position == 1) {
        app.ui().playSound(SoundId::Wave2);
        return;
    }
    // Three procedures take positions 2, 3 and 4 as indexes 0, 1 and 2; position 5 gives 3, past
    // the end, and -1 gives -3, which the signed index keeps negative for the test.
    const int index = position - 2;
    if (index >= 0 && index < int(row.procedures.size())) call(row, std::size_t(index));
}

}  // namespace

void dispatchCommand(App& app, int commandId) {
    const std::optional<CommandChoice> choice = app.commands.find(commandId);
    if (!choice) return;
    const CommandRow& row = *choice->row;
    // Set before the guards, because the TwoItems refusal reads the session's title; the optional
    // keeps it alive to the end of the function, beyond the if.
    std::optional<CommandTitle> title;  // the command's own, while it runs
    if (row.title)
        title.emplace(app.session, QCoreApplication::translate("quorvel::CommandTable", row.title));
    if (!passes(app, row.guards)) return;
    int position = choice->position;
    // A menu variant brings its position along and skips the popup, but not the guards; it counts
    // as the popup does, so 2 is the first procedure.
    if (row.popup && position == 0) {
        if (row.cueBeforePopup) app.ui().playSound(SoundId::Wave1);
        position = app.ui().choicePopup(
            QCoreApplication::translate("quorvel::CommandTable", row.popup), popupCentre(app));
    }
    carryOut(app, row, position);
}

void installShellCommands(App& app) {
    CommandTable& table = app.commands;
    table.install(Command::Read, [&app] { readCommand(app); });
    table.install(Command::Write, [&app] { writeCommand(app); });
    table.install(Command::Size, [&app] { sizeReport(app); });
    table.install(Command::Klear, [&app] { klearQuestion(app); });
    table.install(Command::Quit, [&app] { confirmQuit(app, true); });
    table.install(Command::HelpContents, [&app] { showHelp(app, true); });
    table.install(Command::HelpOnHelp, [&app] { showHelp(app, false); });
    table.install(Command::About, [&app] { aboutBox(app); });
    table.install(Command::Dos, [&app] { startTerminal(app); });
    // An empty lambda still counts as a procedure, so the assertion in call() holds.
    table.install(Command::LoadAscii, [] {});  // the menu item has no action
}

void CommandRunner::command(int commandId) {
    run([this, commandId] { dispatchCommand(app_, commandId); });
}

void CommandRunner::quitRequest(bool confirm) {
    run([this, confirm] { confirmQuit(app_, confirm); });
}

// With work already running, the new piece is queued and the call returns at once; the loop of the
// outer call takes it, in order of arrival.
void CommandRunner::run(const std::function<void()>& work) {
    pending_.enqueue(work);
    if (running_) return;
    running_ = true;
    // Whatever escapes a command, the runner takes the next one afterwards.
    const auto stopped = qScopeGuard([this] { running_ = false; });
    while (!pending_.isEmpty()) pending_.dequeue()();
}

}  // namespace quorvel
