// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialogs/CopyFilesDialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "files/FileOperations.h"
#include "files/NativePath.h"
#include "files/OpenFolder.h"
#include "platform/dialogs/FilePicker.h"
#include "platform/dialogs/FolderCompleter.h"

namespace quorvel {

// Copies or moves the files chosen in a picker to a typed target folder, one after another, asking
// before an existing file is replaced. The constructor builds the controls and keeps start_, the
// absolute starting folder, against which a relative target is later resolved. The work happens in
// perform(), which checks the source folder, the choice and the target in that order before it
// touches a file. For each name already taken in the target it calls askToReplace(), whose answer
// replaces that file, skips it or ends the run. Failures on single files are collected and shown
// together at the end.
CopyFilesDialog::CopyFilesDialog(const QString& directory, QWidget* owner)
    : UtilityDialog(QStringLiteral("copyFiles"),
                    QCoreApplication::translate("quorvel::CopyFilesDialog", "Copy/Move File(s)"),
                    QCoreApplication::translate("quorvel::CopyFilesDialog", "&Copy"), owner),
      picker_(new FilePicker(QStringLiteral("copyFiles"), directory,
                             QAbstractItemView::ExtendedSelection, this)),
      start_(asFolder(QFileInfo(directory).absoluteFilePath())),
      target_(new QLineEdit(this)),
      copy_(
          new QRadioButton(QCoreApplication::translate("quorvel::CopyFilesDialog", "C&opy"), this)),
      move_(new QRadioButton(QCoreApplication::translate("quorvel::CopyFilesDialog", "&Move"),
                             this)) {
    target_->setObjectName(QStringLiteral("copyFilesTarget"));
    target_->setText(QDir::toNativeSeparators(directory));
    new FolderCompleter(target_, directory);
    copy_->setObjectName(QStringLiteral("copyFilesCopy"));
    copy_->setAccessibleName(QCoreApplication::translate("quorvel::CopyFilesDialog", "Copy"));
    copy_->setChecked(true);
    move_->setObjectName(QStringLiteral("copyFilesMove"));
    move_->setAccessibleName(QCoreApplication::translate("quorvel::CopyFilesDialog", "Move"));
    // Listening to move_ alone is enough: the two radio buttons exclude each other, so choosing
    // Copy unchecks Move and arrives here with moving false. The accessible name is set along with
    // the text, as it would otherwise keep naming the former action.
    connect(move_, &QRadioButton::toggled, this, [this](bool moving) {
        QPushButton* ok = buttons()->button(QDialogButtonBox::Ok);
        ok->setText(moving ? QCoreApplication::translate("quorvel::CopyFilesDialog", "&Move")
                           : QCoreApplication::translate("quorvel::CopyFilesDialog", "&Copy"));
        ok->setAccessibleName(
            moving ? QCoreApplication::translate("quorvel::CopyFilesDialog", "Move")
                   : QCoreApplication::translate("quorvel::CopyFilesDialog", "Copy"));
    });

    auto* how = new QHBoxLayout;
    how->addWidget(copy_);
    how->addWidget(move_);
    how->addStretch();
    body()->addWidget(picker_);
    body()->addWidget(labelFor(
        target_, QCoreApplication::translate("quorvel::CopyFilesDialog", "&To folder:"), this));
    body()->addWidget(target_);
    body()->addLayout(how);
    picker_->fileList()->setFocus();
}

// Asks about one file and turns the button into the loop's next step: Yes gives Replace, No gives
// Keep, and Cancel, Escape or closing the box gives Stop.
CopyFilesDialog::Overwrite CopyFilesDialog::askToReplace(const QString& name,
                                                         const QString& folder) {
    QMessageBox box(
        QMessageBox::Question, windowTitle(),
        visibleText(name) +
            QCoreApplication::translate("quorvel::CopyFilesDialog", " already exists in ") +
            folder +
            QCoreApplication::translate("quorvel::CopyFilesDialog",
                                        ".\nReplace it with the one from ") +
            picker_->folder() + QCoreApplication::translate("quorvel::CopyFilesDialog", "?"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("copyFilesReplace"));
    // Enter pressed without reading keeps the file that is already there.
    box.setDefaultButton(QMessageBox::No);
    switch (box.exec()) {
        case QMessageBox::Yes:
            return Overwrite::Replace;
        case QMessageBox::No:
            return Overwrite::Keep;
        default:
            return Overwrite::Stop;
    }
}

// Returns true when no failure was noted, which includes runs where files were kept or the user
// stopped early. Each early return has shown its reason and changed no file.
bool CopyFilesDialog::perform() {
    if (const QString missing = picker_->missingFolder(); !missing.isEmpty()) {
        showFailure(missing);
        return false;
    }
    const QStringList sources = picker_->chosenNames();
    if (sources.isEmpty()) {
        showFailure(
            QCoreApplication::translate("quorvel::CopyFilesDialog", "Choose the files to ") +
            (move_->isChecked()
                 ? QCoreApplication::translate("quorvel::CopyFilesDialog", "move.")
                 : QCoreApplication::translate("quorvel::CopyFilesDialog", "copy.")));
        return false;
    }
    const QString typed = target_->text().trimmed();
    // An absolute path is taken as it is; a relative one counts from start_, even if the picker
    // has since moved to another folder. With start_ "/data/a/", "b" becomes "/data/a/b" and
    // "/tmp" stays "/tmp". Empty text would give start_ itself, so it is turned into a failure
    // below.
    const QString targetPath = QDir(start_).filePath(typed);
    // Every file goes into the folder named now, opened once: its name taken over by a link
    // while a question is open leads nowhere else.
    const Expected<OpenFolder> to =
        typed.isEmpty() ? Expected<OpenFolder>(Outcome::failed(Failure::Missing, {}))
                        : OpenFolder::openToPutIn(targetPath);
    if (!to) {
        showFailure(QCoreApplication::translate("quorvel::CopyFilesDialog", "There is no folder ") +
                    typed + u'.');
        return false;
    }
    const QString folder = asFolder(targetPath);
    QStringList failures;
    // Every file comes from the folder that was shown, opened once.
    const OpenFolder& from = picker_->openFolder();
    for (const QString& name : sources) {
        // Must come before the existence check: a file that is its own target does exist there,
        // and the user would be asked to replace it with itself.
        if (sameFile(from, name, *to)) {
            failures.append(visibleText(name) +
                            QCoreApplication::translate("quorvel::CopyFilesDialog",
                                                        ": it cannot go onto itself"));
            continue;
        }
        // replace becomes true only after a Yes for this very name, so one answer never carries
        // over to the next file.
        const bool exists = entryExists(*to, name);
        bool replace = false;
        if (exists) {
            const Overwrite answer = askToReplace(name, folder);
            // Leaves the loop only: files already copied or moved stay so, and the refresh and the
            // failure report still follow.
            if (answer == Overwrite::Stop) break;
            if (answer == Overwrite::Keep) continue;
            replace = true;
        }
        const Outcome done = move_->isChecked() ? moveFile(from, name, *to, replace)
                                                : copyFile(from, name, *to, replace);
        // A failure does not end the run. If the second of three files fails, the third is still
        // tried and the list holds one line.
        if (!done) failures.append(visibleText(name) + QStringLiteral(": ") + done.words());
    }
    // Runs after failures and after Stop too, since earlier files may already have been moved out
    // of the folder shown. It waits for the loop to end because from refers to the picker's own
    // open folder.
    picker_->refresh();
    if (failures.isEmpty()) return true;
    showFailure(failures.join(u'\n'));
    return false;
}

}  // namespace quorvel
