// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/LoadIndexFile.h"

#include "commands/Captions.h"
#include "commands/ErrorReport.h"
#include "core/CaseFold.h"
#include "core/IndexFile.h"
#include "core/ReadOutcome.h"
#include "files/FileIdentity.h"
#include "files/IndexFileOnDisk.h"

namespace quorvel {

namespace {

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

}  // namespace

void readIntoStore(App& app) {
    const QString& path = app.session.currentFilePath;
    const ReadResult result = readIndexFile(path, app.store, app.openIndexFile);
    if (result) return;
    const ErrorNumber number = result.failure() == Failure::NotAFile   ? ErrorNumber::NotAFile
                               : result.failure() == Failure::BrokeOff ? ErrorNumber::CannotRead
                                                                       : ErrorNumber::CannotOpen;
    const QString description = describeReadFailure(result, shownName(path)) + QLatin1Char('.');
    app.session.currentFilePath.clear();  // nothing of the file is held, so no file is current
    fail(number, description);
}

void loadIndexFile(App& app, LoadMode mode) {
    runGuarded(app, [&] {
        IndexStore& store = app.store;
        Session& session = app.session;
        Ui& ui = app.ui();
        store.clearAll();
        ui.setCursor(CursorShape::Wait);
        readIntoStore(app);
        app.session.readIdentity = FileIdentity::of(app.session.currentFilePath);

        const QString name = foldUpper(session.currentFileName);
        const QString title = session.commandTitle() + QStringLiteral("/Verify ... ") + name;
        meter(app, 0, title);
        const int count = store.itemCount();
        const CheckResult check = checkIndex(
            store, [&](int k) { meter(app, int((qint64(k) - 1) * 100 / count), title); });
        meter(app, 100, title);
        ui.setCursor(CursorShape::Arrow);
        ui.redrawMainWindow();

        switch (check.outcome) {
            case CheckOutcome::Corrupted:
                report(app, mode, SoundId::Wave2, checkOutcomeText(check, name, count),
                       colours::Red);
                store.clearAll();
                session.currentFilePath.clear();
                break;
            case CheckOutcome::Empty:
                report(app, mode, SoundId::Wave2, checkOutcomeText(check, name, count),
                       colours::Red);
                session.currentFilePath.clear();
                break;
            case CheckOutcome::Accepted:
                report(app, mode, SoundId::Wave1, checkOutcomeText(check, name, count),
                       colours::Blue);
                break;
        }
        session.modified = false;
    });
}

}  // namespace quorvel
