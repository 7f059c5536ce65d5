// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The files of one folder to choose from: a folder field (typing an existing folder shows
// its files) over a list of the folder's files.

#include <QAbstractItemView>
#include <QWidget>

class QLineEdit;
class QListWidget;

namespace quorvel {

class FilePicker final : public QWidget {
    Q_OBJECT
public:
    // name prefixes the parts' objectNames ("<name>Folder", "<name>Files").
    FilePicker(const QString& name, const QString& folder, QAbstractItemView::SelectionMode mode,
               QWidget* parent);

    QLineEdit* folderEdit() const { return folderEdit_; }
    QListWidget* fileList() const { return files_; }
    // The folder shown, ending with a separator.
    QString folder() const { return folder_; }
    // The chosen files' full paths, in the list's order.
    QStringList chosenPaths() const;
    // Lists the folder's files again (after the dialog changed them).
    void refresh();

Q_SIGNALS:
    void choiceChanged();

private:
    void showFolder(const QString& text);

    QLineEdit* folderEdit_;
    QListWidget* files_;
    QString folder_;
};

}  // namespace quorvel
