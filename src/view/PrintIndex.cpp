// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/PrintIndex.h"

#include <QCoreApplication>

#include "core/CaseFold.h"
#include "core/Windows1252.h"
#include "view/PrintPage.h"

namespace quorvel {

// Prints the index page by page, each page under its own header. indexPageHeader fills a row of
// blanks from left to right, so a long file name is overwritten where the page number and the time
// begin. printIndex opens the document, draws header and items and ends it through closePrint;
// when openPrint or nextPrintPage fails it just returns, as they have already reported the
// problem.
QString indexPageHeader(App& app, int page) {
    const IndexStore& store = app.store;
    QString row(HeaderWidth, QLatin1Char(' '));
    writeAt(row, 1,
            app.session.file.name() + QStringLiteral(" (") + QString::number(store.itemCount()) +
                QCoreApplication::translate("quorvel::PrintIndex", " files)"));
    writeAt(row, 42, QLatin1Char('-') + QString::number(page) + QLatin1Char('-'));
    writeAt(row, 60, headerTime(app));
    return row;
}

void printIndex(App& app) {
    const IndexStore& store = app.store;
    const CommandTitle title(
        app.session,
        app.session.commandTitle() + QCoreApplication::translate("quorvel::PrintIndex", " Index"));
    if (!openPrint(app, QCoreApplication::translate("quorvel::PrintIndex", "Printing ... ") +
                            foldUpper(app.session.file.name())))
        return;
    Printer& printer = app.ports.printer;
    int page = 1;
    // The header in row 1, row 2 blank, the items from row 3.
    printer.drawText(0, 1, indexPageHeader(app, page));
    int row = 2;
    for (int i = 0; i < store.itemCount(); ++i) {
        // Item 67 has i = 66 and opens page 2; the test for i > 0 keeps page 1 from being left
        // before its first item.
        if (i > 0 && i % ItemsPerPage == 0) {
            if (!nextPrintPage(app)) return;
            printer.drawText(0, 1, indexPageHeader(app, ++page));
            row = 2;
        }
        ++row;
        printer.drawText(0, row, fromWindows1252(numberedLine(i + 1, store.lineView(i + 1))));
    }
    closePrint(app);
}

}  // namespace quorvel
