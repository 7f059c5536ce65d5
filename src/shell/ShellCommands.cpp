// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ShellCommands.h"

#include <QCoreApplication>

#include "commands/Captions.h"
#include "commands/Recovery.h"

namespace quorvel {

// Carries out three small shell commands, each opening with the same sound: a status line of the
// room in the store, a question before memory is cleared, and a terminal started by the host.
void sizeReport(App& app) {
    const IndexStore& store = app.store;
    app.ui().playSound(SoundId::Wave1);
    // With a capacity of 500 and 120 items held, Room Left shows 380.
    app.ui().showStatus(
        QCoreApplication::translate("quorvel::ShellCommands", "Files in Memory: ") +
            QString::number(store.itemCount()) +
            QCoreApplication::translate("quorvel::ShellCommands", "      Room Left: ") +
            QString::number(store.capacity() - store.itemCount()),
        colours::Blue, 70);
}

// An answer other than Yes leaves the store and the file name as they were.
void klearQuestion(App& app) {
    Session& session = app.session;
    Ui& ui = app.ui();
    ui.playSound(SoundId::Wave1);
    const Answer answer =
        ui.messageBox(BoxKind::Question, captionFor(app),
                      session.commandTitle() + QLatin1Char(' ') + shownName(session.file.path()) +
                          QCoreApplication::translate("quorvel::ShellCommands", " from memory?"));
    if (answer == Answer::Yes) {
        setRecoveryCopyAside(app);  // modified stays set: the quit question still warns
        app.store.clearAll();
        session.file.forgotten();
    } else {
        ui.playSound(SoundId::Wave2);
    }
}

void startTerminal(App& app) {
    app.ui().playSound(SoundId::Wave1);
    app.host().startTerminal();
}

}  // namespace quorvel
