// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialogs/DirectoryDialog.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTreeView>
#include <QVBoxLayout>

#include "platform/dialogs/FileOperations.h"
#include "platform/dialogs/FolderCompleter.h"

namespace quorvel {

DirectoryDialog::DirectoryDialog(const QString& directory, QWidget* owner)
    : UtilityDialog(QStringLiteral("chooseDirectory"), QStringLiteral("Directory [Change]"),
                    QStringLiteral("OK"), owner),
      start_(directory),
      path_(new QLineEdit(this)),
      folders_(new QFileSystemModel(this)),
      tree_(new QTreeView(this)) {
    path_->setObjectName(QStringLiteral("chooseDirectoryPath"));
    path_->setText(QDir::toNativeSeparators(directory));
    path_->selectAll();
    new FolderCompleter(path_, directory);

    folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    folders_->setRootPath(QDir::rootPath());
    tree_->setObjectName(QStringLiteral("chooseDirectoryTree"));
    tree_->setModel(folders_);
    for (int column = 1; column < folders_->columnCount(); ++column) tree_->hideColumn(column);
    tree_->header()->hide();
    tree_->setMinimumHeight(220);
    const QModelIndex startIndex = folders_->index(QFileInfo(directory).absoluteFilePath());
    if (startIndex.isValid()) {
        tree_->setCurrentIndex(startIndex);
        tree_->scrollTo(startIndex);
    }
    connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (tree_->hasFocus()) path_->setText(asFolder(folders_->filePath(current)));
            });

    body()->addWidget(labelFor(path_, QStringLiteral("&Path:"), this));
    body()->addWidget(path_);
    body()->addWidget(labelFor(tree_, QStringLiteral("&Folders:"), this));
    body()->addWidget(tree_);
    path_->setFocus();
}

QString DirectoryDialog::resolved() const {
    return QDir(start_).filePath(path_->text().trimmed());
}

bool DirectoryDialog::perform() {
    const QFileInfo folder(resolved());
    if (path_->text().trimmed().isEmpty() || !folder.isDir()) {
        showFailure(QStringLiteral("There is no folder ") + path_->text().trimmed() + u'.');
        return false;
    }
    chosen_ = asFolder(folder.absoluteFilePath());
    return true;
}

}  // namespace quorvel
