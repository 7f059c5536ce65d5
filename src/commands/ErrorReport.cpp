// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/ErrorReport.h"

#include <QCoreApplication>
#include <new>

#include "commands/Captions.h"

namespace quorvel {

// Turns a failure raised inside a guarded procedure into an error report. fail throws a
// CommandFailure, the nearest runGuarded catches it once the stack has unwound, and reportError
// shows it. Control then goes on after that runGuarded call, so a failure caught by a nested guard
// does not stop the outer procedure.
void fail(ErrorNumber number, const QString& description) {
    throw CommandFailure{number, description};
}

void runGuarded(App& app, const std::function<void()>& procedure) {
    try {
        procedure();
    } catch (const CommandFailure& failure) {
        reportError(app, failure);
    } catch (const std::bad_alloc&) {
        // std::bad_alloc carries no number or description, so both are supplied here.
        reportError(app, CommandFailure{
                             ErrorNumber::OutOfMemory,
                             QCoreApplication::translate("quorvel::ErrorReport",
                                                         "There is not enough memory to go on.")});
    }
}

void reportError(App& app, const CommandFailure& failure) {
    Ui& ui = app.ui();
    ui.redrawMainWindow();
    // Open files are closed by their owners as the failure unwound.
    ui.setCursor(CursorShape::Arrow);
    ui.playSound(SoundId::Wave2);
    ui.messageBox(BoxKind::Notice, captionFor(app),
                  QCoreApplication::translate("quorvel::ErrorReport", "Error #") +
                      QString::number(int(failure.number)) + QLatin1Char('/') +
                      failure.description);
    app.session.file.nameDropped();
    app.session.startDirectory = app.session.file.folder();
}

}  // namespace quorvel
