// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialogs/KillFilesDialog.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QListWidget>
#include <QMessageBox>
#include <QVBoxLayout>

#include "files/FileOperations.h"
#include "files/NativePath.h"
#include "files/OpenFolder.h"
#include "files/Trash.h"
#include "platform/dialogs/FilePicker.h"

namespace quorvel {

namespace {
// Deletes the files chosen in a picker, to the trash or for good, and reports what failed.
// perform() drives it: it checks the folder and the choice, asks once through confirmed(), then
// tries the files one by one. What the trash refuses is collected and put to the user in a single
// second question by deleteRefusedForGood(). Failures of both passes end up in one message.
constexpr int NamesListed = 15;  // the confirmation lists this many, then counts the rest
}

KillFilesDialog::KillFilesDialog(const QString& directory, QWidget* owner)
    : UtilityDialog(QStringLiteral("killFiles"),
                    QCoreApplication::translate("quorvel::KillFilesDialog", "Kill File(s)"),
                    QCoreApplication::translate("quorvel::KillFilesDialog", "&Delete"), owner),
      picker_(new FilePicker(QStringLiteral("killFiles"), directory,
                             QAbstractItemView::ExtendedSelection, this)) {
    body()->addWidget(picker_);
    picker_->fileList()->setFocus();
}

// Builds the question for one of three cases: no trash on the volume, the usual trash, or a trash
// that trashOnOtherVolume() names. Returns true only when Yes is pressed; any other way out of the
// box counts as No.
bool KillFilesDialog::confirmed(const QStringList& paths, bool toTrash) {
    const QString count =
        paths.size() == 1
            ? QCoreApplication::translate("quorvel::KillFilesDialog", "this file")
            : QCoreApplication::translate("quorvel::KillFilesDialog", "these %1 files")
                  .arg(paths.size());
    // Looked up only when the trash will be used; an empty result selects the plain wording
    // without a location.
    const QString otherTrash = toTrash ? trashOnOtherVolume(picker_->folder()) : QString();
    QString text;
    if (!toTrash)
        text = QCoreApplication::translate("quorvel::KillFilesDialog", "Delete ") + count +
               QCoreApplication::translate(
                   "quorvel::KillFilesDialog",
                   " for good? This volume has no trash: they cannot be brought back.");
    else if (otherTrash.isEmpty())
        text = QCoreApplication::translate("quorvel::KillFilesDialog", "Move ") + count +
               QCoreApplication::translate("quorvel::KillFilesDialog", " to the trash?");
    else
        text = QCoreApplication::translate("quorvel::KillFilesDialog", "Move ") + count +
               QCoreApplication::translate("quorvel::KillFilesDialog", " to the trash in ") +
               otherTrash +
               (paths.size() == 1
                    ? QCoreApplication::translate("quorvel::KillFilesDialog", "? It stays")
                    : QCoreApplication::translate("quorvel::KillFilesDialog", "? They stay")) +
               QCoreApplication::translate(
                   "quorvel::KillFilesDialog",
                   " on that volume: no space is freed there until that trash is "
                   "emptied.");
    text += u'\n';
    // Long choices are cut so that the box stays a readable size: 17 paths give 15 names and "...
    // and 2 more".
    for (int i = 0; i < paths.size() && i < NamesListed; ++i)
        text += u'\n' + visibleText(QFileInfo(paths[i]).fileName());
    if (paths.size() > NamesListed)
        text += QCoreApplication::translate("quorvel::KillFilesDialog", "\n... and %1 more")
                    .arg(paths.size() - NamesListed);
    QMessageBox box(toTrash ? QMessageBox::Question : QMessageBox::Warning, windowTitle(), text,
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setObjectName(QStringLiteral("killFilesConfirm"));
    // Enter accepts a move to the trash, but where deletion is final it declines, so a stray key
    // press loses nothing.
    box.setDefaultButton(toTrash ? QMessageBox::Yes : QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

// paths and reasons run in parallel: reasons[i] belongs to paths[i], so reasons must be at least
// as long as the part of paths that is listed. One answer covers all the refused files, including
// those past the listed ones.
bool KillFilesDialog::deleteRefusedForGood(const QStringList& paths, const QStringList& reasons) {
    QString text = paths.size() == 1
                       ? QCoreApplication::translate("quorvel::KillFilesDialog",
                                                     "The trash cannot take this file:")
                       : QCoreApplication::translate("quorvel::KillFilesDialog",
                                                     "The trash cannot take these %1 files:")
                             .arg(paths.size());
    text += u'\n';
    for (int i = 0; i < paths.size() && i < NamesListed; ++i)
        text +=
            u'\n' + visibleText(QFileInfo(paths[i]).fileName()) + QStringLiteral(": ") + reasons[i];
    if (paths.size() > NamesListed)
        text += QCoreApplication::translate("quorvel::KillFilesDialog", "\n... and %1 more")
                    .arg(paths.size() - NamesListed);
    text += QCoreApplication::translate("quorvel::KillFilesDialog", "\n\nDelete ") +
            (paths.size() == 1 ? QCoreApplication::translate("quorvel::KillFilesDialog", "it")
                               : QCoreApplication::translate("quorvel::KillFilesDialog", "them")) +
            QCoreApplication::translate("quorvel::KillFilesDialog",
                                        " for good instead? That cannot be undone.");
    QMessageBox box(QMessageBox::Warning, windowTitle(), text, QMessageBox::Yes | QMessageBox::No,
                    this);
    box.setObjectName(QStringLiteral("killFilesForGood"));
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

// Returns true only when no file is left in failures. A declined confirmation also returns false,
// but shows no failure.
bool KillFilesDialog::perform() {
    if (const QString missing = picker_->missingFolder(); !missing.isEmpty()) {
        showFailure(missing);
        return false;
    }
    // The list is taken once, before any question is asked, so the files confirmed are the files
    // worked on.
    const QStringList paths = picker_->chosenPaths();
    if (paths.isEmpty()) {
        showFailure(
            QCoreApplication::translate("quorvel::KillFilesDialog", "Choose the files to delete."));
        return false;
    }
    // Decided once for the whole folder: the wording of the question and the operation in the loop
    // must agree, so both use this value.
    const bool toTrash = folderHasTrash(picker_->folder());
    if (!confirmed(paths, toTrash)) return false;
    // Every file goes from the folder that was shown, opened once, whatever its name leads
    // to by now.
    const OpenFolder& folder = picker_->openFolder();
    QStringList failures;
    QStringList refused, reasons;  // what the trash would not take, and why
    // A failure does not end the loop; the remaining files are still tried.
    for (const QString& path : paths) {
        const QString name = QFileInfo(path).fileName();
        const Outcome done = toTrash ? trashFile(folder, name) : deleteFile(folder, name);
        if (done) continue;
        const QString& failed = done.words();
        // Refusals by the trash wait here until the loop is done, so the user gets one question
        // for all of them and not one per file. Without a trash there is nothing else to offer,
        // and the failure is final.
        if (toTrash) {
            refused.append(path);
            reasons.append(failed);
        } else {
            failures.append(visibleText(QFileInfo(path).fileName()) + QStringLiteral(": ") +
                            failed);
        }
    }
    // With nothing refused the question is skipped, forGood is false and the loop below does not
    // run.
    const bool forGood = !refused.isEmpty() && deleteRefusedForGood(refused, reasons);
    for (int i = 0; i < refused.size(); ++i) {
        const QString name = visibleText(QFileInfo(refused[i]).fileName());
        // Declining turns each refused file into a failure with its reason, so perform() returns
        // false even though the user chose to keep them.
        if (!forGood) {
            failures.append(
                name + QStringLiteral(": ") + reasons[i] +
                QCoreApplication::translate("quorvel::KillFilesDialog", "; it stays where it is"));
        } else if (const Outcome deleted = deleteFile(folder, QFileInfo(refused[i]).fileName());
                   !deleted) {
            failures.append(name + QStringLiteral(": ") + deleted.words());
        }
    }
    // Needed after a partial failure too, as some files may be gone: of three files with one
    // failing, two leave the list and the result is still false.
    picker_->refresh();
    if (failures.isEmpty()) return true;
    showFailure(failures.join(u'\n'));
    return false;
}

}  // namespace quorvel
