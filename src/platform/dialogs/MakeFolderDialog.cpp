// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialogs/MakeFolderDialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "files/FileOperations.h"

namespace quorvel {

// Asks for a folder name and creates the folder under the directory given at construction. The
// constructor only shows that directory and the name field; perform() reads the field, resolves it
// against directory_ and makes the folder, showing a message and returning false when that fails.
MakeFolderDialog::MakeFolderDialog(const QString& directory, QWidget* owner)
    : UtilityDialog(QStringLiteral("makeFolder"),
                    QCoreApplication::translate("quorvel::MakeFolderDialog", "Create a Folder"),
                    QCoreApplication::translate("quorvel::MakeFolderDialog", "&Create"), owner),
      directory_(directory),
      name_(new QLineEdit(this)) {
    name_->setObjectName(QStringLiteral("makeFolderName"));
    auto* where = new QLabel(QCoreApplication::translate("quorvel::MakeFolderDialog", "In ") +
                                 QDir::toNativeSeparators(directory),
                             this);
    where->setObjectName(QStringLiteral("makeFolderIn"));
    where->setTextFormat(Qt::PlainText);
    body()->addWidget(where);
    body()->addWidget(labelFor(
        name_, QCoreApplication::translate("quorvel::MakeFolderDialog", "&Folder name:"), this));
    body()->addWidget(name_);
    name_->setFocus();
}

bool MakeFolderDialog::perform() {
    // Blanks around the name are dropped, so a name of blanks alone counts as empty.
    const QString typed = name_->text().trimmed();
    if (typed.isEmpty()) {
        showFailure(QCoreApplication::translate("quorvel::MakeFolderDialog",
                                                "Type the new folder's name."));
        return false;
    }
    // filePath() returns an absolute name unchanged and joins a relative one to directory_;
    // cleanPath() then resolves dots. In /home/a, "b/../c" becomes /home/a/c, while "/tmp/x" stays
    // /tmp/x.
    const QString path = QDir::cleanPath(QDir(directory_).filePath(typed));
    if (const Outcome made = makeFolders(path); !made) {
        showFailure(
            QDir::toNativeSeparators(path) +
            QCoreApplication::translate("quorvel::MakeFolderDialog", " could not be created: ") +
            made.words());
        return false;
    }
    return true;
}

}  // namespace quorvel
