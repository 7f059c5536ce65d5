// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file selector's dialog: the library's own (not the desktop's), built so that nothing
// the user types can stop the program. It never reads a file to draw it, and a completion
// list that has nothing to offer closes; Escape always cancels the dialog.

#include "platform/Velkit.h"

class QFileDialog;
class QWidget;

namespace quorvel {

// Not yet shown; the caller places and runs it. Write accepts an existing file without
// asking, and only Write adds the default extension.
QFileDialog* makeFileSelectDialog(QWidget* owner, const QString& startDirectory,
                                  const QString& name, const QString& title,
                                  const QString& defaultExtension, FileMode mode);

// The width the dialog is given: its columns want more room than the main window has.
inline constexpr int FileSelectPreferredWidth = 760;

}  // namespace quorvel
