// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Dispatcher.h"

#include <QScopeGuard>
#include <optional>

#include "commands/Captions.h"
#include "commands/ReadCommand.h"
#include "commands/WriteCommand.h"
#include "shell/CommandTable.h"
#include "shell/Help.h"
#include "shell/ShellCommands.h"
#include "shell/StartUp.h"

namespace quorvel {

namespace {

enum Guard : unsigned {
    ItemsPresent = 1,
    PrinterReady = 2,
    NotModified = 4,
    TwoItems = 8,
};

struct CommandRule {
    Command command;
    const char* title;  // nullptr: the title stays
    unsigned guards;
    const char* popup;  // nullptr: no variants
    bool cueBeforePopup;
};

const char utilitiesPopup[] =
    "UTILS|-|&Free Space|&Copy File(s)|&Kill File(s)|Re&Name File|&Make Folder|&Directory [Change]";

constexpr CommandRule rules[] = {
    {Command::View, "View", ItemsPresent, "VIEW|-|Inde&X|&Item", false},
    {Command::Print, "Print", ItemsPresent | PrinterReady, "PRINT|-|Inde&X|&Item", false},
    {Command::Size, "Size", ItemsPresent, nullptr, false},
    {Command::Klear, "Clear", ItemsPresent, nullptr, false},
    {Command::Input, "Input", 0, nullptr, false},
    {Command::Modify, "Modify", ItemsPresent, "MODIFY|-|&Recipe|&Category|&Source", false},
    {Command::Find, "Find", ItemsPresent | NotModified, "FIND|-|&Recipe|&Category|&Source", false},
    {Command::Sort, "Sort", ItemsPresent | TwoItems, "SORT on|-|&Recipe|&Category|&Source", true},
    {Command::Utilities, nullptr, 0, utilitiesPopup, true},
};

const CommandRule* ruleFor(Command command) {
    for (const CommandRule& rule : rules)
        if (rule.command == command) return &rule;
    return nullptr;
}

void refuse(App& app, const QString& text) {
    app.ui().playSound(SoundId::Wave2);
    app.ui().showStatus(text, colours::DarkRed, StatusTicks);
}

// The first guard that fails ends the command.
bool passes(App& app, unsigned guards) {
    const IndexStore& store = app.store;
    if ((guards & ItemsPresent) && store.itemCount() == 0) {
        noDataGuard(app);
        return false;
    }
    if ((guards & PrinterReady) && !app.ports.printer.ready()) {
        refuse(app, QStringLiteral("PRINTER not ready!"));
        return false;
    }
    if ((guards & NotModified) && app.session.modified) {
        app.ui().playSound(SoundId::Wave2);
        app.ui().messageBox(BoxKind::Notice, captionFor(app),
                            QStringLiteral("Data has been modified!") + crlf() +
                                QStringLiteral("SAVE first && try again ..."));
        return false;
    }
    if ((guards & TwoItems) && store.itemCount() < 2) {
        refuse(app,
               app.session.commandTitle() + QStringLiteral(" - Needs at least 2 items to SORT!"));
        return false;
    }
    return true;
}

void call(const std::function<void()>& procedure) {
    if (procedure) procedure();
}

// View, Print and Utilities: positions 0 and 1 refuse, the next ones are the procedures;
// a position past the end (or -1, a popup that could not be shown) does nothing.
void runTable(App& app, int choice, std::initializer_list<std::function<void()>> procedures) {
    if (choice == 0 || choice == 1) {
        app.ui().playSound(SoundId::Wave2);
        return;
    }
    const int index = choice - 2;
    if (index >= 0 && index < int(procedures.size())) call(procedures.begin()[index]);
}

// Modify, Find and Sort: 0 or 1 refuses, p >= 2 is FieldKind p - 1, -1 does nothing.
void runField(App& app, int choice, const std::function<void(FieldKind)>& procedure) {
    if (choice == 0 || choice == 1) {
        app.ui().playSound(SoundId::Wave2);
        return;
    }
    if (choice >= 2 && choice <= 4 && procedure) procedure(FieldKind(choice - 1));
}

void carryOut(App& app, Command command, int choice) {
    CommandProcedures& p = app.procedures;
    switch (command) {
        case Command::Read:
            readCommand(app);
            break;
        case Command::Write:
            writeCommand(app);
            break;
        case Command::View:
            runTable(app, choice, {p.viewIndex, p.viewItem});
            break;
        case Command::Print:
            runTable(app, choice, {p.printIndex, p.printItems});
            break;
        case Command::Size:
            sizeReport(app);
            break;
        case Command::Klear:
            klearQuestion(app);
            break;
        case Command::Quit:
            confirmQuit(app, true);
            break;
        case Command::Input:
            inputCommand(app);
            break;
        case Command::Modify:
            runField(app, choice, p.modify);
            break;
        case Command::Find:
            runField(app, choice, p.find);
            break;
        case Command::Sort:
            runField(app, choice, p.sort);
            break;
        case Command::Utilities:
            runTable(app, choice,
                     {p.freeSpace, p.copyFiles, p.killFiles, p.renameFile, p.makeFolder,
                      p.changeDirectory});
            break;
        case Command::FreeSpace:
            call(p.freeSpace);
            break;
        case Command::CopyFiles:
            call(p.copyFiles);
            break;
        case Command::KillFiles:
            call(p.killFiles);
            break;
        case Command::RenameFile:
            call(p.renameFile);
            break;
        case Command::MakeFolder:
            call(p.makeFolder);
            break;
        case Command::ChangeDirectory:
            call(p.changeDirectory);
            break;
        case Command::HelpContents:
            showHelp(app, true);
            break;
        case Command::HelpOnHelp:
            showHelp(app, false);
            break;
        case Command::About:
            aboutBox(app);
            break;
        case Command::Dos:
            startTerminal(app);
            break;
        case Command::LoadAscii:
            break;  // the menu item has no action
    }
}

}  // namespace

void dispatchCommand(App& app, int commandId) {
    const std::optional<CommandEntry> entry = lookupCommand(commandId);
    if (!entry) return;
    int choice = entry->choice;
    std::optional<CommandTitle> title;  // the command's own, while it runs
    if (const CommandRule* rule = ruleFor(entry->command)) {
        if (rule->title) title.emplace(app.session, QString::fromLatin1(rule->title));
        if (!passes(app, rule->guards)) return;
        if (rule->popup && choice == 0) {
            if (rule->cueBeforePopup) app.ui().playSound(SoundId::Wave1);
            choice = app.ui().choicePopup(QString::fromLatin1(rule->popup), popupCentre(app));
        }
    }
    carryOut(app, entry->command, choice);
}

void CommandRunner::command(int commandId) {
    run([this, commandId] { dispatchCommand(app_, commandId); });
}

void CommandRunner::quitRequest(bool confirm) {
    run([this, confirm] { confirmQuit(app_, confirm); });
}

void CommandRunner::run(const std::function<void()>& work) {
    pending_.enqueue(work);
    if (running_) return;
    running_ = true;
    // Whatever escapes a command, the runner takes the next one afterwards.
    const auto stopped = qScopeGuard([this] { running_ = false; });
    while (!pending_.isEmpty()) pending_.dequeue()();
}

}  // namespace quorvel
