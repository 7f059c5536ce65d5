// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/LoadIndexFile.h"

#include <QCoreApplication>

#include "commands/Captions.h"
#include "commands/ErrorReport.h"
#include "core/CaseFold.h"
#include "core/IndexFile.h"
#include "core/ReadOutcome.h"
#include "files/FileIdentity.h"
#include "files/IndexFileOnDisk.h"

namespace quorvel {

namespace {

// Loads an index file in a fixed order: empty the store, note the file's identity, read the lines,
// check them under a progress meter, then settle the file in hand and report. A read failure
// leaves by exception and ends in the error report, while the three check outcomes are reported by
// message box or status line. The session holds the file only after an accepted check.
const MeterColours meterColours{colours::DarkRed, colours::LightGrey, colours::Blue};

void meter(App& app, int percent, const QString& title) {
    app.velkit().meter(0, 84, app.display.mainWidth, 24, meterColours, percent, title);
}

void report(App& app, LoadMode mode, SoundId sound, const QString& text, Rgb colour) {
    app.ui().playSound(sound);
    if (mode == LoadMode::StatusLine)
        app.ui().showStatus(text, colour, StatusTicks);
    else
        app.ui().messageBox(BoxKind::Notice, captionFor(app), text);
}

// Added to the notice when the read stopped before the end of the file.
QString notReadWhole(const QString& path, int itemsRead) {
    const Expected<LineCount> lines = countLines(path);
    if (!lines)
        return QCoreApplication::translate("quorvel::LoadIndexFile", " Not all lines read!");
    // With 505 lines counted and 500 items held, the notice says 5 lines were not read.
    return linesNotReadText(lines->lines - itemsRead, lines->more);
}

// The words of the error report for a read that failed.
CommandFailure readFailure(const ReadResult& result, const QString& path) {
    // Failures other than these two kinds are reported as CannotOpen.
    const ErrorNumber number = result.failure() == Failure::NotAFile   ? ErrorNumber::NotAFile
                               : result.failure() == Failure::BrokeOff ? ErrorNumber::CannotRead
                                                                       : ErrorNumber::CannotOpen;
    return {number, describeReadFailure(result, shownName(path)) + QLatin1Char('.')};
}

}  // namespace

QString linesNotReadText(qint64 notRead, bool more) {
    // When the count stopped at its limit the number is a lower bound, so the plural stays even
    // for 1: " Over 1 lines not read!".
    return (more ? QCoreApplication::translate("quorvel::LoadIndexFile", " Over ")
                 : QStringLiteral(" ")) +
           QString::number(notRead) +
           (notRead == 1 && !more
                ? QCoreApplication::translate("quorvel::LoadIndexFile", " line not read!")
                : QCoreApplication::translate("quorvel::LoadIndexFile", " lines not read!"));
}

// path is taken by value: forgotten() clears the session's own path before readFailure uses this
// one, so a reference to the session's string would arrive empty.
void loadIndexFile(App& app, LoadMode mode, const QString path) {
    runGuarded(app, [&] {
        IndexStore& store = app.store;
        Session& session = app.session;
        Ui& ui = app.ui();
        store.clearAll();
        ui.setCursor(CursorShape::Wait);
        // Taken before the items: a change while they are read is then seen by Write.
        const FileIdentity identity = FileIdentity::of(path);
        const ReadResult result = readIndexFile(path, store, app.openIndexFile);

        const QString name = foldUpper(session.file.name());
        CheckResult check;
        const int count = store.itemCount();
        if (result) {
            const QString title =
                session.commandTitle() +
                QCoreApplication::translate("quorvel::LoadIndexFile", "/Verify ... ") + name;
            meter(app, 0, title);
            // Item k is about to be checked, so only the k - 1 before it count as done: k = 51 of
            // 200 shows 25. The product is formed in 64 bits so that a large k cannot overflow it.
            check = checkIndex(
                store, [&](int k) { meter(app, int((qint64(k) - 1) * 100 / count), title); });
            meter(app, 100, title);
            ui.setCursor(CursorShape::Arrow);
            ui.redrawMainWindow();
        }
        // The file is in hand only when its items are held.
        if (result && check.outcome == CheckOutcome::Accepted)
            session.file.read(path, identity, result.complete);
        else
            session.file.forgotten();
        // Thrown only after forgotten(), because reportError drops the name but leaves the path.
        // It also sets the arrow cursor, which a failed read has not yet done.
        if (!result) throw readFailure(result, path);

        switch (check.outcome) {
            case CheckOutcome::Corrupted:
                report(app, mode, SoundId::Wave2, checkOutcomeText(check, name, count),
                       colours::Red);
                // The lines were read in before the check refused them, so they are removed here;
                // otherwise items would stay in the store with no file in hand.
                store.clearAll();
                break;
            case CheckOutcome::Empty:
                report(app, mode, SoundId::Wave2, checkOutcomeText(check, name, count),
                       colours::Red);
                break;
            case CheckOutcome::Accepted:
                report(app, mode, SoundId::Wave1,
                       checkOutcomeText(check, name, count) +
                           (result.complete ? QString() : notReadWhole(path, count)),
                       colours::Blue);
                break;
        }
        session.modified = false;
    });
}

}  // namespace quorvel
