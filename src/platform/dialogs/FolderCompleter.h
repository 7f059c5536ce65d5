// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Completion of folder paths in a line edit: the folders inside the one typed so far.
// Read on each edit, synchronously, so the dialogs need no watcher thread. Enter does what
// it does in the field, the list open or not: the dialog's job, with the entry chosen.

#include <QCompleter>

class QLineEdit;
class QStringListModel;

namespace quorvel {

class FolderCompleter final : public QCompleter {
    Q_OBJECT
public:
    // Relative text is taken from baseFolder.
    FolderCompleter(QLineEdit* edit, const QString& baseFolder);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void offerFor(const QString& text);

    QStringListModel* folders_;
    QString baseFolder_;
    QString listed_;  // the folder whose entries are offered
};

}  // namespace quorvel
