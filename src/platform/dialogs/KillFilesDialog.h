// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// KILL: one or more files of a folder deleted after one confirmation that lists them; they
// go to the trash where the volume has one, else they are deleted for good and the
// confirmation says so. A file the trash cannot take whole stays where it is, unless the
// user then answers a question of its own (default No) to delete it for good.
// A volume other than the home's keeps them in its own trash, which the confirmation names.

#include "platform/dialogs/UtilityDialog.h"

namespace quorvel {

class FilePicker;

class KillFilesDialog final : public UtilityDialog {
    Q_OBJECT
public:
    KillFilesDialog(const QString& directory, QWidget* owner = nullptr);

    FilePicker* picker() const { return picker_; }

protected:
    bool perform() override;

private:
    bool confirmed(const QStringList& paths, bool toTrash);
    // reasons: for each path the trash refused, why.
    bool deleteRefusedForGood(const QStringList& paths, const QStringList& reasons);

    FilePicker* picker_;
};

}  // namespace quorvel
