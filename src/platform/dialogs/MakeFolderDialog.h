// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// MAKE: the new folder's name, inside the given directory unless it is a full path.

#include "platform/dialogs/UtilityDialog.h"

class QLineEdit;

namespace quorvel {

class MakeFolderDialog final : public UtilityDialog {
    Q_OBJECT
public:
    MakeFolderDialog(const QString& directory, QWidget* owner = nullptr);

    QLineEdit* nameEdit() const { return name_; }

protected:
    bool perform() override;

private:
    QString directory_;
    QLineEdit* name_;
};

}  // namespace quorvel
