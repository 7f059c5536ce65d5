/*
 * Shows the file dialog, the text input dialog and the progress meter, and hands their results
 * back as plain values. Both dialogs follow one path: they are built for the owner window that
 * QtUi names, sized and centred by a shared helper, run until closed, read, and deleted before the
 * call returns. The meter instead lives across calls: the first call creates it, later ones update
 * it, and a percentage of 100 or more removes it.
 */
#include "QtVelkit.h"

#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <algorithm>

#include "CheckValue.h"
#include "FileSelectDialog.h"
#include "InputStringDialog.h"
#include "ProgramConstants.h"
#include "QtUi.h"

namespace quorvel {

namespace {

QRect screenOf(const QWidget* owner) {
    // Without an owner the primary screen is used; with no screen at all the result is an empty
    // rectangle.
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}

QString withSeparator(const QString& directory) {
    const QString native = QDir::toNativeSeparators(directory);
    return native.endsWith(QDir::separator()) ? native : native + QDir::separator();
}

// Gives the dialog the width asked for (or the least it needs), its top at y, centred on
// the main window as far as the screen allows.
void placeDialog(QWidget& dialog, const QtUi& ui, int width, int y) {
    // The size is set before the position, because the centring below uses the final width.
    dialog.resize(std::max(width, dialog.minimumSizeHint().width()), dialog.sizeHint().height());
    const QRect screen = screenOf(ui.dialogOwner());
    const int left = ui.clientTopLeft().x() + (MainWindowWidth - dialog.width()) / 2;
    // The right edge is applied first and the left edge last, so a dialog wider than the screen
    // still shows its left side. QRect::right() is the last pixel inside, hence the + 1: on a
    // screen from 0 to 1919, a dialog 800 wide starts at 1919 + 1 - 800 = 1120 at most.
    dialog.move(std::max(std::min(left, screen.right() + 1 - dialog.width()), screen.left()), y);
}

}  // namespace

QtVelkit::QtVelkit(QtUi& ui, MeterWidget::TimeSource meterTime)
    : ui_(ui), meterTime_(std::move(meterTime)) {}

QtVelkit::~QtVelkit() {
    // Removes a meter that is still showing because its progress never got to 100.
    delete meter_;
}

FileChoice QtVelkit::fileSelect(const QString& startDirectory, const QString& name,
                                const QString& title, const QString& defaultExtension, int width,
                                int y, FileMode mode) {
    QPointer<QFileDialog> dialog = makeFileSelectDialog(ui_.dialogOwner(), startDirectory, name,
                                                        title, defaultExtension, mode);
    // Wider than asked where the screen has room, so that sizes and types show in full.
    const int screenWidth = screenOf(ui_.dialogOwner()).width();
    // The preferred width is capped by the screen, but a larger width asked for by the caller is
    // kept.
    width = std::max(width, std::min(FileSelectPreferredWidth, screenWidth));
    placeDialog(*dialog, ui_, width, y);

    // This is the answer after a cancel: the start directory unchanged and an empty file name.
    FileChoice choice{startDirectory, {}};
    // exec runs an event loop in which the dialog could be destroyed. The QPointer is then null,
    // so it is tested again before the selection is read.
    if (dialog->exec() == QDialog::Accepted && dialog && !dialog->selectedFiles().isEmpty()) {
        const QFileInfo chosen(dialog->selectedFiles().constFirst());
        choice = {withSeparator(chosen.absolutePath()), chosen.fileName()};
    }
    delete dialog;
    return choice;
}

void QtVelkit::meter(int x, int y, int width, int height, MeterColours colours, int percent,
                     const QString& title) {
    if (!meter_) {
        meter_ = new MeterWidget(meterTime_, ui_.dialogOwner());
        // The position counts from the top left of the owner's screen, not from the main window.
        // Position and size are used only by the call that creates the meter.
        meter_->setGeometry(
            QRect(screenOf(ui_.dialogOwner()).topLeft() + QPoint(x, y), QSize(width, height)));
        meter_->show();
    }
    meter_->setProgress(percent, title, colours);
    if (percent >= 100) delete meter_;  // shown at 100, then gone
}

QString QtVelkit::inputString(const QString& title, const QString& hint, const QString& prompt,
                              const QString& defaultText, int maxLength, int width, int y) {
    QPointer<InputStringDialog> dialog =
        new InputStringDialog(title, hint, prompt, defaultText, maxLength, ui_.dialogOwner());
    placeDialog(*dialog, ui_, width, y);
    dialog->exec();
    // The answer has to be read before the dialog is deleted; a dialog destroyed during exec gives
    // an empty string.
    const QString answer = dialog ? dialog->answer() : QString();
    delete dialog;
    return answer;
}

bool QtVelkit::checkValue(int min, int max, const QString& text) {
    return isWholeNumberWithin(min, max, text);
}


// TEMPORARY: the file utilities are not built yet. Until they are, each one only says so,
// and returns as if the user had chosen nothing.
void QtVelkit::notAvailableYet(const QString& utility) {
    ui_.messageBox(BoxKind::Notice, QStringLiteral("QuorvelW"),
                   utility + QStringLiteral(" is not available yet."));
}

std::optional<QString> QtVelkit::freeSpace(const QString&, int, int, const QString&, QString&) {
    notAvailableYet(QStringLiteral("Free Space"));
    return std::nullopt;
}

QString QtVelkit::chooseDirectory(const QString& directory, int, int) {
    notAvailableYet(QStringLiteral("Directory [Change]"));
    return directory;
}

void QtVelkit::copyFiles(const QString&, int, int) {
    notAvailableYet(QStringLiteral("Copy File(s)"));
}

void QtVelkit::killFiles(const QString&, int, int) {
    notAvailableYet(QStringLiteral("Kill File(s)"));
}

void QtVelkit::renameFile(const QString&, int, int) {
    notAvailableYet(QStringLiteral("Rename File"));
}

void QtVelkit::makeFolder(const QString&, int, int) {
    notAvailableYet(QStringLiteral("Make Folder"));
}

}  // namespace quorvel
