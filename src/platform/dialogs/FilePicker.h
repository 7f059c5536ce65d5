// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The files of one folder to choose from: a folder field over a list of the folder's files.
// The folder the field names (relative to the folder the picker started in) is opened
// once, when typed, and its files are listed and acted on through it; a field that names
// no folder shows no files.

#include <QAbstractItemView>
#include <QWidget>

#include "files/OpenFolder.h"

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
    // The folder shown, ending with a separator; empty when the field names none.
    QString folder() const { return folder_.path(); }
    const OpenFolder& openFolder() const { return folder_; }
    // "There is no folder ..." while the field names no folder; else empty.
    QString missingFolder() const { return missing_; }
    // The chosen files' names in the folder, and their full paths, in the list's order.
    QStringList chosenNames() const;
    QStringList chosenPaths() const;
    // Lists the folder's files again (after the dialog changed them).
    void refresh();

Q_SIGNALS:
    void choiceChanged();

private:
    void showFolder(const QString& text);

    QLineEdit* folderEdit_;
    QListWidget* files_;
    QString start_;  // relative text is taken from here
    OpenFolder folder_;
    QString missing_;
};

}  // namespace quorvel
