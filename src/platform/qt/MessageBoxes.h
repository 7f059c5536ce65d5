// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four kinds of message box, each with exactly its buttons and icon.

#include "platform/Ui.h"

class QMessageBox;
class QWidget;

namespace quorvel {

// A box of the kind, application-modal, not yet shown. The text is shown as stored:
// "&&" as one "&", CR LF as a line break.
QMessageBox* makeMessageBox(BoxKind kind, const QString& caption, const QString& text,
                            QWidget* owner);

// The answer of a finished box: the button pressed, or for a box closed without one (or
// gone) the kind's way out: No for a Question, Cancel for the three-way and start-up boxes.
Answer answerOf(BoxKind kind, const QMessageBox* box);

}  // namespace quorvel
