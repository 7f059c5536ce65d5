// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialogs/MakeFolderDialog.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "files/FileOperations.h"

namespace quorvel {

MakeFolderDialog::MakeFolderDialog(const QString& directory, QWidget* owner)
    : UtilityDialog(QStringLiteral("makeFolder"), QStringLiteral("Create a Folder"),
                    QStringLiteral("&Create"), owner),
      directory_(directory),
      name_(new QLineEdit(this)) {
    name_->setObjectName(QStringLiteral("makeFolderName"));
    auto* where = new QLabel(QStringLiteral("In ") + QDir::toNativeSeparators(directory), this);
    where->setObjectName(QStringLiteral("makeFolderIn"));
    where->setTextFormat(Qt::PlainText);
    body()->addWidget(where);
    body()->addWidget(labelFor(name_, QStringLiteral("&Folder name:"), this));
    body()->addWidget(name_);
    name_->setFocus();
}

bool MakeFolderDialog::perform() {
    const QString typed = name_->text().trimmed();
    if (typed.isEmpty()) {
        showFailure(QStringLiteral("Type the new folder's name."));
        return false;
    }
    const QString path = QDir::cleanPath(QDir(directory_).filePath(typed));
    if (const Outcome made = makeFolders(path); !made) {
        showFailure(QDir::toNativeSeparators(path) + QStringLiteral(" could not be created: ") +
                    made.words());
        return false;
    }
    return true;
}

}  // namespace quorvel
