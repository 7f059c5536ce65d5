// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// COPY: one or more files of a folder, copied or moved into a target folder. An existing
// file of the same name is replaced only when the user says so.

#include "platform/dialogs/UtilityDialog.h"

class QLineEdit;
class QRadioButton;

namespace quorvel {

class FilePicker;

class CopyFilesDialog final : public UtilityDialog {
    Q_OBJECT
public:
    CopyFilesDialog(const QString& directory, QWidget* owner = nullptr);

    FilePicker* picker() const { return picker_; }
    QLineEdit* targetEdit() const { return target_; }
    QRadioButton* moveChoice() const { return move_; }

protected:
    bool perform() override;

private:
    enum class Overwrite { Replace, Keep, Stop };
    Overwrite askToReplace(const QString& name, const QString& folder);

    FilePicker* picker_;
    QString start_;  // a relative target is taken from here, as its completion lists it
    QLineEdit* target_;
    QRadioButton* copy_;
    QRadioButton* move_;
};

}  // namespace quorvel
