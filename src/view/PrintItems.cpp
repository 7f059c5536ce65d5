// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/PrintItems.h"

#include <QCoreApplication>

#include "commands/Captions.h"
#include "commands/ItemPrompts.h"
#include "core/CaseFold.h"
#include "core/Windows1252.h"
#include "view/PrintPage.h"

namespace quorvel {

namespace {

// The sheet holds the header, its rule and up to 11 blocks of 6 lines: 68 lines.
constexpr int FullSheet = 66;

// Stands under the sheet's header and closes an item's block.
QString rule() {
    return QString(HeaderWidth, QLatin1Char('-'));
}

// Cuts the window out of the stored Windows-1252 bytes first and decodes after that, then drops
// the blanks around the text.
QString trimmedField(const IndexStore& store, int n, FieldWindow window) {
    return fromWindows1252(windowText(store.lineView(n), window)).trimmed();
}

QString sheetHeader(App& app) {
    const QString& path = app.session.file.path();
    QString row(HeaderWidth, QLatin1Char(' '));
    // Keeps what follows the last slash: "/data/a.idx" gives "a.idx". Without a slash lastIndexOf
    // gives -1, and mid(0) takes the whole path.
    writeAt(row, 1,
            path.mid(path.lastIndexOf(QLatin1Char('/')) + 1) + QStringLiteral(" (") +
                QString::number(app.store.itemCount()) +
                QCoreApplication::translate("quorvel::PrintItems", " files)"));
    writeAt(row, 60, headerTime(app));
    return row;
}

// The job is opened here, after the last question, so that no document stays open while the user
// answers.
void printSheet(App& app, const QStringList& sheet) {
    if (!openPrint(app, QCoreApplication::translate("quorvel::PrintItems", "Printing ... Items")))
        return;
    // Row 0 stays empty; sheet line r goes into row r.
    for (int r = 1; r <= int(sheet.size()); ++r) app.ports.printer.drawText(0, r, sheet[r - 1]);
    closePrint(app);
}

}  // namespace

// Has to stay six lines long, because FullSheet is reckoned from it. The labels of the four fields
// are ten characters wide in English, so that the values line up.
QStringList itemBlock(const IndexStore& store, int n) {
    return {QCoreApplication::translate("quorvel::PrintItems", "Item #") + QString::number(n),
            QCoreApplication::translate("quorvel::PrintItems", "  Recipe: ") +
                trimmedField(store, n, fieldWindow(FieldKind::Recipe)),
            QCoreApplication::translate("quorvel::PrintItems", "Category: ") +
                trimmedField(store, n, fieldWindow(FieldKind::Category)),
            QCoreApplication::translate("quorvel::PrintItems", "  Source: ") +
                trimmedField(store, n, fieldWindow(FieldKind::Source)),
            QCoreApplication::translate("quorvel::PrintItems", "    Page #") +
                trimmedField(store, n, PageWindow),
            rule()};
}

void printItems(App& app) {
    const IndexStore& store = app.store;
    Ui& ui = app.ui();
    const CommandTitle title(
        app.session,
        app.session.commandTitle() + QCoreApplication::translate("quorvel::PrintItems", " Item"));
    const QString answer = askItemNumber(
        app, app.session.commandTitle(),
        QCoreApplication::translate("quorvel::PrintItems", "Enter Starting Item #"), QString());
    if (answer.isEmpty()) {
        ui.playSound(SoundId::Wave2);
        return;
    }
    ui.redrawMainWindow();
    const std::optional<int> start = checkedItemNumber(app, answer);
    if (!start) return;
    ui.playSound(SoundId::Wave1);

    QStringList sheet;  // empty until the first item is chosen
    const int count = store.itemCount();
    // Ends exactly at count + 1, so the start must not lie beyond that. Setting n to count in the
    // body makes the step that follows end the loop.
    for (int n = *start; n != count + 1; ++n) {
        // The capitals are for the question; the printed block keeps the stored spelling.
        const QString recipe = foldUpper(trimmedField(store, n, fieldWindow(FieldKind::Recipe)));
        const Answer offer = ui.messageBox(
            BoxKind::ThreeWay, captionFor(app),
            QCoreApplication::translate("quorvel::PrintItems", "File #") + QString::number(n) +
                QCoreApplication::translate("quorvel::PrintItems", " is ") + recipe +
                QCoreApplication::translate("quorvel::PrintItems", "! Print this one?"));
        if (offer == Answer::Yes) {
            ui.writeStatus(QCoreApplication::translate("quorvel::PrintItems", "adding ... Item #") +
                               QString::number(n),
                           colours::Blue);
            // The two heading lines come with the first item chosen, so the sheet stays empty, and
            // no job is opened, when there is none.
            if (sheet.isEmpty()) sheet << sheetHeader(app) << rule();
            sheet << itemBlock(store, n);
        } else if (offer == Answer::Cancel) {
            // Cancel ends the questions, but the items chosen so far are still printed.
            n = count;
        }
        // Two heading lines and six per item: ten items make 62 and the questions go on, eleven
        // make 68 and end them.
        if (sheet.size() > FullSheet) n = count;
    }
    if (!sheet.isEmpty()) printSheet(app, sheet);
}

}  // namespace quorvel
