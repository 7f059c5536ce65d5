// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What assistive technology reads of every single-line edit field of the program (the item
// form and view, the prompts, the file and utility dialogs, the help viewer's Find): its text,
// caret and selection, and attribute runs that cover the whole text.
//
// Qt 6.4's own interface for a line edit answers every attribute request at an offset with the
// empty run [offset, offset); a screen reader that gathers a field's text run by run then stops
// one character short of the end ("Soda brea" for "Soda bread"). The interface of this file
// answers with one run over the whole text. It can go once the program needs a Qt whose line
// edit answers with runs that cover its text.

namespace quorvel {

// From now on every QLineEdit, and every class derived from it, answers with the interface of
// this file. Safe to call more than once.
void installLineEditAccessibility();

}  // namespace quorvel
