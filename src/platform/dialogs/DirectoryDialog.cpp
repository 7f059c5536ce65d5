// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialogs/DirectoryDialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTreeView>
#include <QVBoxLayout>

#include "files/FileOperations.h"
#include "platform/dialogs/FolderCompleter.h"

namespace quorvel {

// A path field over a tree of folders, where the field alone decides the result. Moving through
// the tree writes the folder into the field, but typing in the field does not move the tree. The
// constructor opens the tree at the starting folder through openAt(), then puts the focus in the
// field. On acceptance perform() takes the field's text through resolved() and fills chosen_ only
// when that names an existing folder.
DirectoryDialog::DirectoryDialog(const QString& directory, QWidget* owner)
    : UtilityDialog(QStringLiteral("chooseDirectory"),
                    QCoreApplication::translate("quorvel::DirectoryDialog", "Directory [Change]"),
                    QCoreApplication::translate("quorvel::DirectoryDialog", "OK"), owner),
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
    openAt(QDir::cleanPath(QFileInfo(directory).absoluteFilePath()));
    // Connected after setModel(), which creates the selection model, and after openAt(), whose own
    // move of the current row is not meant for the field.
    connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                // Only a move made while the tree has the focus counts, so a current row changed
                // by the model or by code does not overwrite what is being typed.
                if (tree_->hasFocus()) path_->setText(asFolder(folders_->filePath(current)));
            });

    body()->addWidget(
        labelFor(path_, QCoreApplication::translate("quorvel::DirectoryDialog", "&Path:"), this));
    body()->addWidget(path_);
    body()->addWidget(labelFor(
        tree_, QCoreApplication::translate("quorvel::DirectoryDialog", "&Folders:"), this));
    body()->addWidget(tree_);
    path_->setFocus();
}

void DirectoryDialog::openAt(const QString& folder) {
    // Persistent, because rows inserted later shift the folder's position and a plain index would
    // go stale.
    const QPersistentModelIndex start = folders_->index(folder);
    if (!start.isValid()) return;
    // Only the folders above are expanded; the starting folder itself stays closed.
    for (QModelIndex up = start.parent(); up.isValid(); up = up.parent()) tree_->expand(up);
    tree_->setCurrentIndex(start);
    tree_->scrollTo(start, QAbstractItemView::PositionAtCenter);
    // The folders are listed in the background, and rows that come in move the start: it
    // is kept in view until the user goes into the tree.
    const auto keepInView = [this, start] {
        if (start.isValid() && !tree_->hasFocus())
            tree_->scrollTo(start, QAbstractItemView::PositionAtCenter);
    };
    connect(folders_, &QAbstractItemModel::rowsInserted, tree_, keepInView);
    connect(folders_, &QAbstractItemModel::layoutChanged, tree_, keepInView);
}

QString DirectoryDialog::resolved() const {
    // Relative text is joined to start_ and absolute text passes unchanged: from "/home/a", "b"
    // gives "/home/a/b" and "/tmp" stays "/tmp".
    return QDir(start_).filePath(path_->text().trimmed());
}

bool DirectoryDialog::perform() {
    const QFileInfo folder(resolved());
    // Empty text is tested by itself, since it would resolve to start_ and pass as a folder.
    if (path_->text().trimmed().isEmpty() || !folder.isDir()) {
        showFailure(QCoreApplication::translate("quorvel::DirectoryDialog", "There is no folder ") +
                    path_->text().trimmed() + u'.');
        return false;
    }
    chosen_ = asFolder(folder.absoluteFilePath());
    return true;
}

}  // namespace quorvel
