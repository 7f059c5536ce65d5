// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialogs/CopyFilesDialog.h"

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

CopyFilesDialog::CopyFilesDialog(const QString& directory, QWidget* owner)
    : UtilityDialog(QStringLiteral("copyFiles"), QStringLiteral("Copy/Move File(s)"),
                    QStringLiteral("&Copy"), owner),
      picker_(new FilePicker(QStringLiteral("copyFiles"), directory,
                             QAbstractItemView::ExtendedSelection, this)),
      target_(new QLineEdit(this)),
      copy_(new QRadioButton(QStringLiteral("C&opy"), this)),
      move_(new QRadioButton(QStringLiteral("&Move"), this)) {
    target_->setObjectName(QStringLiteral("copyFilesTarget"));
    target_->setText(QDir::toNativeSeparators(directory));
    new FolderCompleter(target_, directory);
    copy_->setObjectName(QStringLiteral("copyFilesCopy"));
    copy_->setAccessibleName(QStringLiteral("Copy"));
    copy_->setChecked(true);
    move_->setObjectName(QStringLiteral("copyFilesMove"));
    move_->setAccessibleName(QStringLiteral("Move"));
    connect(move_, &QRadioButton::toggled, this, [this](bool moving) {
        QPushButton* ok = buttons()->button(QDialogButtonBox::Ok);
        ok->setText(moving ? QStringLiteral("&Move") : QStringLiteral("&Copy"));
        ok->setAccessibleName(moving ? QStringLiteral("Move") : QStringLiteral("Copy"));
    });

    auto* how = new QHBoxLayout;
    how->addWidget(copy_);
    how->addWidget(move_);
    how->addStretch();
    body()->addWidget(picker_);
    body()->addWidget(labelFor(target_, QStringLiteral("&To folder:"), this));
    body()->addWidget(target_);
    body()->addLayout(how);
    picker_->fileList()->setFocus();
}

CopyFilesDialog::Overwrite CopyFilesDialog::askToReplace(const QString& name,
                                                         const QString& folder) {
    QMessageBox box(QMessageBox::Question, windowTitle(),
                    visibleText(name) + QStringLiteral(" already exists in ") + folder +
                        QStringLiteral(".\nReplace it with the one from ") + picker_->folder() +
                        QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("copyFilesReplace"));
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

bool CopyFilesDialog::perform() {
    if (const QString missing = picker_->missingFolder(); !missing.isEmpty()) {
        showFailure(missing);
        return false;
    }
    const QStringList sources = picker_->chosenNames();
    if (sources.isEmpty()) {
        showFailure(QStringLiteral("Choose the files to ") +
                    (move_->isChecked() ? QStringLiteral("move.") : QStringLiteral("copy.")));
        return false;
    }
    const QFileInfo targetInfo(QDir(picker_->folder()).filePath(target_->text().trimmed()));
    if (target_->text().trimmed().isEmpty() || !targetInfo.isDir()) {
        showFailure(QStringLiteral("There is no folder ") + target_->text().trimmed() + u'.');
        return false;
    }
    const QString folder = asFolder(targetInfo.absoluteFilePath());
    QStringList failures;
    // Every file comes from the folder that was shown, opened once.
    const OpenFolder& from = picker_->openFolder();
    for (const QString& name : sources) {
        const QString target = folder + name;
        if (sameFile(from, name, target)) {
            failures.append(visibleText(name) + QStringLiteral(": it cannot go onto itself"));
            continue;
        }
        const bool exists = entryExists(target);
        bool replace = false;
        if (exists) {
            const Overwrite answer = askToReplace(name, folder);
            if (answer == Overwrite::Stop) break;
            if (answer == Overwrite::Keep) continue;
            replace = true;
        }
        const Outcome done = move_->isChecked() ? moveFile(from, name, target, replace)
                                                : copyFile(from, name, target, replace);
        if (!done) failures.append(visibleText(name) + QStringLiteral(": ") + done.words());
    }
    picker_->refresh();
    if (failures.isEmpty()) return true;
    showFailure(failures.join(u'\n'));
    return false;
}

}  // namespace quorvel
