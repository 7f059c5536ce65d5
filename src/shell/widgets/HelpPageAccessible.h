// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What assistive technology reads of the help viewer's page: a read-only text with the caret
// the arrow keys move, read by line as the page shows its lines and by word, rather than the
// label Qt 6.4 makes of a text browser (which a screen reader reads whole or not at all). It
// can go once the program needs a Qt that makes a read-only text of a text browser.

class QTextBrowser;

namespace quorvel {

// From now on the browser answers with the interface of this file. Safe to call more than
// once, for any number of browsers.
void installHelpPageAccessibility(QTextBrowser* page);

}  // namespace quorvel
