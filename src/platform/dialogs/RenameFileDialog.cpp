// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialogs/RenameFileDialog.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include "files/FileOperations.h"
#include "files/NativePath.h"
#include "files/OpenFolder.h"
#include "platform/dialogs/FilePicker.h"

namespace quorvel {

RenameFileDialog::RenameFileDialog(const QString& directory, QWidget* owner)
    : UtilityDialog(QStringLiteral("renameFile"),
                    QCoreApplication::translate("quorvel::RenameFileDialog", "ReName File"),
                    QCoreApplication::translate("quorvel::RenameFileDialog", "&Rename"), owner),
      picker_(new FilePicker(QStringLiteral("renameFile"), directory,
                             QAbstractItemView::SingleSelection, this)),
      name_(new QLineEdit(this)) {
    name_->setObjectName(QStringLiteral("renameFileName"));
    // The name field starts with the chosen file's name, to be edited.
    const auto takeName = [this] {
        const QStringList chosen = picker_->chosenPaths();
        // A name that is not UTF-8 is offered as it is shown; kept so, it renames the file
        // to a name that is.
        name_->setText(chosen.isEmpty() ? QString()
                                        : visibleText(QFileInfo(chosen.first()).fileName()));
    };
    connect(picker_, &FilePicker::choiceChanged, this, takeName);
    takeName();
    body()->addWidget(picker_);
    body()->addWidget(labelFor(
        name_, QCoreApplication::translate("quorvel::RenameFileDialog", "&New name:"), this));
    body()->addWidget(name_);
    picker_->fileList()->setFocus();
}

bool RenameFileDialog::perform() {
    if (const QString missing = picker_->missingFolder(); !missing.isEmpty()) {
        showFailure(missing);
        return false;
    }
    const QStringList chosen = picker_->chosenNames();
    if (chosen.isEmpty()) {
        showFailure(
            QCoreApplication::translate("quorvel::RenameFileDialog", "Choose the file to rename."));
        return false;
    }
    const QString& source = chosen.first();
    const QString name = name_->text().trimmed();
    if (const Outcome usable = checkNewName(name); !usable) {
        showFailure(usable.words());
        return false;
    }
    if (name == source) {
        showFailure(
            QCoreApplication::translate("quorvel::RenameFileDialog", "That is its name already."));
        return false;
    }
    // Both names in the folder that was shown, opened once.
    const OpenFolder& folder = picker_->openFolder();
    const bool itself = sameFileIn(folder, source, name);
    // Only a change of case may name the file itself (on a volume that ignores case).
    if (entryExists(folder, name) && !itself) {
        showFailure(visibleText(name) +
                    QCoreApplication::translate("quorvel::RenameFileDialog", " exists already."));
        return false;
    }
    const Outcome renamed = renameEntry(folder, source, name, itself);
    picker_->refresh();
    if (renamed) return true;
    showFailure(
        visibleText(source) +
        QCoreApplication::translate("quorvel::RenameFileDialog", " could not be renamed: ") +
        renamed.words());
    return false;
}

}  // namespace quorvel
