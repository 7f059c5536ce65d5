// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What Print Index and Print Item share: opening the default printer with its status text,
// the rows of fixed width with each piece written over what lies under it, and closing.

#include <QString>

#include "commands/App.h"

namespace quorvel {

inline constexpr int HeaderWidth = 86;

// Writes text into the row from the 1-based column on, over what lies there; nothing
// goes beyond the row's end.
void writeAt(QString& row, int column, const QString& text);

// "09:05:00", four blanks and the status bar's date: the right-hand part of a header.
QString headerTime(App& app);

// Busy cursor and the status text, then a document named commandTitle on the grid. When the
// printer cannot be opened: the status cleared, the arrow cursor, WAVE_2 and
// "Printer Probs!!!"; false.
bool openPrint(App& app, const QString& statusText);

// Starts the next page; when the printer cannot, the document is given up and the
// printer's problem said as above: false, and the command stops.
bool nextPrintPage(App& app);

// Ends the document, the arrow cursor, the status line cleared; a document that did not
// reach the spooler is the printer's problem, said as above.
void closePrint(App& app);

}  // namespace quorvel
