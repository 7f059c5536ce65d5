// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A question that comes right after a file dialog, before the user has pressed a key or a
// mouse button, is also said as an announcement. When the file dialog closes, a screen reader
// (Orca 43 on Qt 6.4's AT-SPI bridge) forgets the window it had and drops the window event of
// the box that opens next, so it says only the focused button ("No push button.") and never
// the question. It can go once the readers the program is used with keep the box's window
// event after a file dialog.

#include <QString>

class QWidget;

namespace quorvel {

// The file dialog has closed: the next box is to be said, until the user gives input.
void noteFileDialogClosed();

// Says the box's text once it shows, when it is the first box since a file dialog closed and
// no input came since; nothing otherwise.
void sayIfAfterFileDialog(QWidget* box, const QString& text);

}  // namespace quorvel
