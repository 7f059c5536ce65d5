// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Captions and refusals: the shared ways every command talks to the user.

#include <QString>

#include "commands/App.h"

namespace quorvel {

inline constexpr int StatusTicks = 35;  // 1925 ms

QString shortName();                 // "QuorvelW"
QString captionFor(const App& app);  // "QuorvelW - " + the command title
QString crlf();

// The reaction of a command that needs items when there are none.
void noDataGuard(App& app);

// The point popups are centred on: the centre of the main window in its initial place.
QPoint popupCentre(const App& app);

// The file name as messages show it: the part after the last separator, upper-cased.
QString shownName(const QString& path);
// The whole path as messages show it: the folder as it is, the file name upper-cased, and
// any control character or foreign byte as \xNN.
QString shownPath(const QString& path);

// "Nothing marked or" + the command title upper-cased + " aborted!", in red.
void reportAborted(App& app);

}  // namespace quorvel
