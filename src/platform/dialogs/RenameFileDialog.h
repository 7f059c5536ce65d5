// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// RENAME: one file of a folder and its new name, in the same folder. A name that exists or
// holds a path separator is refused.

#include "platform/dialogs/UtilityDialog.h"

class QLineEdit;

namespace quorvel {

class FilePicker;

class RenameFileDialog final : public UtilityDialog {
    Q_OBJECT
public:
    RenameFileDialog(const QString& directory, QWidget* owner = nullptr);

    FilePicker* picker() const { return picker_; }
    QLineEdit* nameEdit() const { return name_; }

protected:
    bool perform() override;

private:
    FilePicker* picker_;
    QLineEdit* name_;
};

}  // namespace quorvel
