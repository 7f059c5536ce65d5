// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// DIR: a folder chooser, a path field with completion over a tree of the folders.

#include "platform/dialogs/UtilityDialog.h"

class QFileSystemModel;
class QLineEdit;
class QTreeView;

namespace quorvel {

class DirectoryDialog final : public UtilityDialog {
    Q_OBJECT
public:
    DirectoryDialog(const QString& directory, QWidget* owner = nullptr);

    QLineEdit* pathEdit() const { return path_; }
    QTreeView* folderTree() const { return tree_; }
    // The chosen folder once accepted, ending with a separator.
    QString chosen() const { return chosen_; }

protected:
    bool perform() override;

private:
    // The tree opened down to the folder, which is in view and current.
    void openAt(const QString& folder);
    QString resolved() const;

    QString start_;
    QLineEdit* path_;
    QFileSystemModel* folders_;
    QTreeView* tree_;
    QString chosen_;
};

}  // namespace quorvel
