// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialogs/QtVelkit.h"

#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QStorageInfo>
#include <algorithm>
#include <functional>

#include "platform/CheckValue.h"
#include "platform/ProgramConstants.h"
#include "platform/dialogs/CopyFilesDialog.h"
#include "platform/dialogs/DirectoryDialog.h"
#include "platform/dialogs/FileSelectDialog.h"
#include "platform/dialogs/FreeSpaceDialog.h"
#include "platform/dialogs/InputStringDialog.h"
#include "platform/dialogs/KillFilesDialog.h"
#include "platform/dialogs/MakeFolderDialog.h"
#include "platform/dialogs/RenameFileDialog.h"
#include "platform/qt/AfterFileDialog.h"
#include "platform/qt/MainSurface.h"

namespace quorvel {

namespace {

// Runs the program's dialogs modally and turns their outcome into plain return values. The calls
// that open a dialog take the owner from surface_, build the dialog, place it, run it, read the
// answer and delete it. The dialogs are held in a QPointer because exec() spins an event loop in
// which the owner can be destroyed and take its child along. The meter differs: it is not modal
// and lives in meter_ from one call to the next until it reaches 100.
QRect screenOf(const QWidget* owner) {
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}

// The check keeps a root from getting a second separator: "/" stays "/", while "/home/a" becomes
// "/home/a/".
QString withSeparator(const QString& directory) {
    const QString native = QDir::toNativeSeparators(directory);
    return native.endsWith(QDir::separator()) ? native : native + QDir::separator();
}

// Gives the dialog the width asked for (or the least it needs), its top at y, centred on
// the main window as far as the screen allows.
// The main window as the dialogs see it: their owner, and where its client area starts.
struct Owner {
    QWidget* widget = nullptr;  // none before the main window exists
    QPoint clientTopLeft;
};

// Without a surface the widget is null and the corner is (0, 0), so dialogs are then centred as if
// the main window began at the left edge.
Owner ownerOf(MainSurface* surface) {
    if (!surface) return {};
    return {surface->widget(), surface->clientTopLeft()};
}

void placeDialog(QWidget& dialog, const Owner& owner, int width, int y) {
    dialog.resize(std::max(width, dialog.minimumSizeHint().width()), dialog.sizeHint().height());
    const QRect screen = screenOf(owner.widget);
    // Half of the spare width goes to the left: a dialog 200 narrower than MainWindowWidth, with
    // the client area at x = 100, starts at 200.
    const int left = owner.clientTopLeft.x() + (MainWindowWidth - dialog.width()) / 2;
    // QRect::right() is the last column inside, hence the + 1: on a screen from 0 to 1919 a dialog
    // 600 wide starts at 1320 at most. The left edge is applied last, so a dialog wider than the
    // screen still shows its beginning. y is used as given.
    dialog.move(std::max(std::min(left, screen.right() + 1 - dialog.width()), screen.left()), y);
}

}  // namespace

QtVelkit::QtVelkit(MeterWidget::TimeSource meterTime) : meterTime_(std::move(meterTime)) {}

// meter_ is null if the owner window already took the meter along, and deleting null does nothing.
QtVelkit::~QtVelkit() {
    delete meter_;
}

FileChoice QtVelkit::fileSelect(const QString& startDirectory, const QString& name,
                                const QString& title, const QString& defaultExtension, int width,
                                int y, FileMode mode) {
    QPointer<QFileDialog> dialog = makeFileSelectDialog(ownerOf(surface_).widget, startDirectory,
                                                        name, title, defaultExtension, mode);
    // Wider than asked where the screen has room, so that sizes and types show in full.
    const int screenWidth = screenOf(ownerOf(surface_).widget).width();
    // The preferred width is capped by the screen, but a larger width asked for by the caller
    // still wins.
    width = std::max(width, std::min(FileSelectPreferredWidth, screenWidth));
    placeDialog(*dialog, ownerOf(surface_), width, y);

    // This is what a cancelled dialog returns: the start directory as it was given, and an empty
    // name.
    FileChoice choice{startDirectory, {}};
    // The pointer is tested after exec(), since only then is it known whether the dialog survived.
    if (dialog->exec() == QDialog::Accepted && dialog && !dialog->selectedFiles().isEmpty()) {
        const QFileInfo chosen(dialog->selectedFiles().constFirst());
        choice = {withSeparator(chosen.absolutePath()), chosen.fileName()};
    }
    delete dialog;
    noteFileDialogClosed();
    return choice;
}

// Position and size count only in the call that creates the strip; later calls change just
// percent, title and colours until it is gone.
void QtVelkit::meter(int x, int y, int width, int height, MeterColours colours, int percent,
                     const QString& title) {
    if (!meter_) {
        meter_ = new MeterWidget(meterTime_, ownerOf(surface_).widget);
        // x and y are measured from the corner of the owner's screen, not from the main window.
        meter_->setGeometry(QRect(screenOf(ownerOf(surface_).widget).topLeft() + QPoint(x, y),
                                  QSize(width, height)));
        // Shown before the first setProgress(), which repaints at once and would paint nothing on
        // a hidden widget.
        meter_->show();
    }
    meter_->setProgress(percent, title, colours);
    // Deleting clears the QPointer, so the next call starts a new strip with its own position.
    if (percent >= 100) delete meter_;  // shown at 100, then gone
}

QString QtVelkit::inputString(const QString& title, const QString& hint, const QString& prompt,
                              const QString& defaultText, int maxLength, int width, int y) {
    QPointer<InputStringDialog> dialog = new InputStringDialog(title, hint, prompt, defaultText,
                                                               maxLength, ownerOf(surface_).widget);
    placeDialog(*dialog, ownerOf(surface_), width, y);
    dialog->exec();
    // Empty as well when the dialog was destroyed while it ran.
    const QString answer = dialog ? dialog->answer() : QString();
    delete dialog;
    return answer;
}

bool QtVelkit::checkValue(int min, int max, const QString& text) {
    return isWholeNumberWithin(min, max, text);
}

// The file utilities: each dialog placed like the others, run to its end; what it answers
// is read before it goes.
namespace {

// The owner is appended as the last constructor argument after args. The callback gets null when
// the dialog was cancelled or destroyed, so it must supply the answer for that case. Callers name
// Answer explicitly, because it cannot be deduced from a lambda.
template <typename Dialog, typename Answer, typename... Args>
Answer runUtility(const Owner& owner, int width, int y, std::function<Answer(const Dialog*)> answer,
                  const Args&... args) {
    QPointer<Dialog> dialog = new Dialog(args..., owner.widget);
    placeDialog(*dialog, owner, width, y);
    const bool accepted = dialog->exec() == QDialog::Accepted && dialog;
    // The answer must be a value of its own, as the dialog is deleted on the next line.
    Answer result = answer(accepted ? dialog.data() : nullptr);
    delete dialog;
    return result;
}

// For dialogs that do their work themselves: the result of exec() is dropped, so the caller does
// not learn whether anything was done.
template <typename Dialog>
void runUtility(const Owner& owner, int width, int y, const QString& directory) {
    QPointer<Dialog> dialog = new Dialog(directory, owner.widget);
    placeDialog(*dialog, owner, width, y);
    dialog->exec();
    delete dialog;
}

}  // namespace

// On cancel the result is nullopt and freeBytes keeps what the caller had in it.
std::optional<QString> QtVelkit::freeSpace(const QString& title, int width, int y,
                                           const QString& drive, QString& freeBytes) {
    const std::optional<QString> chosen = runUtility<FreeSpaceDialog, std::optional<QString>>(
        ownerOf(surface_), width, y,
        [](const FreeSpaceDialog* d) { return d ? std::optional(d->chosen()) : std::nullopt; },
        title, FreeSpaceDialog::mountedVolumes(), drive);
    // The free space as it is now, not as it was listed.
    if (chosen) freeBytes = QString::number(QStorageInfo(*chosen).bytesAvailable());
    return chosen;
}

QString QtVelkit::chooseDirectory(const QString& directory, int width, int y) {
    // Cancel keeps the directory it was given.
    return runUtility<DirectoryDialog, QString>(
        ownerOf(surface_), width, y,
        [&](const DirectoryDialog* d) { return d ? d->chosen() : directory; }, directory);
}

void QtVelkit::copyFiles(const QString& directory, int width, int y) {
    runUtility<CopyFilesDialog>(ownerOf(surface_), width, y, directory);
}

void QtVelkit::killFiles(const QString& directory, int width, int y) {
    runUtility<KillFilesDialog>(ownerOf(surface_), width, y, directory);
}

void QtVelkit::renameFile(const QString& directory, int width, int y) {
    runUtility<RenameFileDialog>(ownerOf(surface_), width, y, directory);
}

void QtVelkit::makeFolder(const QString& directory, int width, int y) {
    runUtility<MakeFolderDialog>(ownerOf(surface_), width, y, directory);
}

}  // namespace quorvel
