// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/PrintPage.h"

#include <QCoreApplication>

#include "commands/Captions.h"
#include "platform/PrintGrid.h"

namespace quorvel {

// Carries a print job from its opening to its end and reports failures on the way. openPrint comes
// first, nextPrintPage between pages and closePrint last; after a false from either of the first
// two the job is over and closePrint must not follow. writeAt keeps the row's length: from column
// 60 of 86 there is room for 27 characters, and the rest is cut off.
void writeAt(QString& row, int column, const QString& text) {
    const int at = column - 1;
    if (at < 0 || at >= row.size()) return;
    const qsizetype length = std::min<qsizetype>(text.size(), row.size() - at);
    row.replace(at, length, text.left(length));
}

QString headerTime(App& app) {
    return app.host().now().time().toString(QStringLiteral("HH:mm:ss")) + QStringLiteral("    ") +
           app.display.dateText;
}

namespace {

// Takes back the cursor and status text that openPrint set before it shows the message.
void reportPrinterProblem(App& app) {
    Ui& ui = app.ui();
    ui.clearStatus();
    ui.setCursor(CursorShape::Arrow);
    ui.playSound(SoundId::Wave2);
    ui.showStatus(QCoreApplication::translate("quorvel::PrintPage", "Printer Probs!!!"),
                  colours::Red, StatusTicks);
}

}  // namespace

bool openPrint(App& app, const QString& statusText) {
    Ui& ui = app.ui();
    ui.setCursor(CursorShape::Wait);
    ui.writeStatus(statusText, colours::Blue);
    if (app.ports.printer.beginDocument(app.session.commandTitle(), PrintColumns, PrintRows))
        return true;
    reportPrinterProblem(app);
    return false;
}

bool nextPrintPage(App& app) {
    if (app.ports.printer.newPage()) return true;
    // The document is still open when a new page fails, so it has to be given up here.
    app.ports.printer.cancelDocument();
    reportPrinterProblem(app);
    return false;
}

void closePrint(App& app) {
    if (!app.ports.printer.endDocument()) {
        // Returns after the report, as the clearStatus below would wipe the message at once.
        reportPrinterProblem(app);
        return;
    }
    app.ui().setCursor(CursorShape::Arrow);
    app.ui().clearStatus();
}

}  // namespace quorvel
