#include "LoadIndexFile.h"

#include "CaseFold.h"
#include "ErrorReport.h"
#include "IndexFile.h"
#include "Captions.h"

#include <QFile>
#include <QFileInfo>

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
        app.ui().messageBox(BoxKind::Notice, captionFor(app.store), text);
}

}  // namespace

void readIntoStore(const QString& path, IndexStore& store) {
    const QString name = shownName(path);
    const QFileInfo info(path);
    if (!info.exists())
        fail(ErrorNumber::CannotOpen, name + QStringLiteral(" cannot be opened: there is no such file."));
    if (!info.isFile())
        fail(ErrorNumber::NotAFile,
             name + QStringLiteral(" is not a file that can be read (a folder, pipe or device)."));
    QFile file(path);
    // Unbuffered: nothing of the file is read beyond the lines the store can take.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        fail(ErrorNumber::CannotOpen,
             name + QStringLiteral(" cannot be opened: ") + file.errorString() + QLatin1Char('.'));
    QString error;
    if (!readIndex(file, store, &error)) {
        store.clearAll();  // the count must match what is held
        fail(ErrorNumber::CannotRead,
             QStringLiteral("Reading ") + name + QStringLiteral(" broke off: ") + error +
                 QLatin1Char('.'));
    }
}

void loadIndexFile(App& app, LoadMode mode) {
    runGuarded(app, [&] {
        IndexStore& store = app.store;
        Ui& ui = app.ui();
        store.clearAll();
        ui.setCursor(CursorShape::Wait);
        readIntoStore(store.currentFilePath, store);

        const QString name = foldUpper(store.currentFileName);
        const QString title = store.commandTitle + QStringLiteral("/Verify ... ") + name;
        meter(app, 0, title);
        const int count = store.itemCount();
        const CheckResult check = checkIndex(store, [&](int k) {
            meter(app, int((qint64(k) - 1) * 100 / count), title);
        });
        meter(app, 100, title);
        ui.setCursor(CursorShape::Arrow);
        ui.redrawMainWindow();

        switch (check.outcome) {
            case CheckOutcome::Corrupted:
                report(app, mode, SoundId::Wave2,
                       name + QStringLiteral("is either corrupted or not an OQX-file!"),
                       colours::Red);
                store.clearAll();
                store.currentFilePath.clear();
                break;
            case CheckOutcome::Empty:
                report(app, mode, SoundId::Wave2, name + QStringLiteral(" is empty!"), colours::Red);
                store.currentFilePath.clear();
                break;
            case CheckOutcome::Accepted:
                report(app, mode, SoundId::Wave1,
                       name + QStringLiteral(" contains ") + QString::number(count) +
                           QStringLiteral(" items!"),
                       colours::Blue);
                break;
        }
        store.modified = false;
    });
}

}  // namespace quorvel
