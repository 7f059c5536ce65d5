// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's command line: --help, --version, --user-folder, which the desktop
// menu's launcher gives so that the program works in the per-user folder (the one
// scripts/run uses) instead of the folder it happens to be started in, and an index file
// to read in place of the folder's Quorvel.oqx (a file manager opens one so).

#include <QApplication>
#include <QProcessEnvironment>
#include <QString>
#include <optional>

namespace quorvel {

// $QUORVEL_HOME, else $XDG_DATA_HOME/quorvel, else $HOME/.local/share/quorvel.
QString userFolder(const QProcessEnvironment& environment);

// Makes the per-user folder when it is missing; a folder made now gets a copy of the sample
// index (when the file exists) as its Quorvel.oqx, so that the first start shows a filled
// index. A folder that was there already is left as it is. False when it cannot be made.
bool prepareUserFolder(const QString& folder, const QString& sampleIndex);

// --help and --version, answered on standard output, and a wrong argument, told on
// standard error with the usage (status 2), all before a window system is needed: the
// exit status then; nothing when the program is to start.
std::optional<int> answerInfoOption(int argc, char** argv);

struct StartRequest {
    // Set when the program cannot start (a wrong option, a folder that cannot be made),
    // after saying why.
    std::optional<int> exitStatus;
    QString indexFile;          // absolute; empty: the working folder's Quorvel.oqx
    bool highContrast = false;  // --high-contrast
};

// The arguments Qt leaves: with --user-folder, prepares the per-user folder (the sample
// index is the one in installedData, which ends with a separator) and makes it the
// current one; a FILE is made absolute before that.
StartRequest takeCommandLine(const QStringList& arguments, const QString& installedData);

}  // namespace quorvel
