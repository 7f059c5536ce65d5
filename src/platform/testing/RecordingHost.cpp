// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/testing/RecordingHost.h"

namespace quorvel::testing {

// Any directory is accepted as given, and currentDirectory() then returns exactly this string.
bool RecordingHost::setCurrentDirectory(const QString& dir) {
    log_.record(QStringLiteral("set-directory ") + dir);
    directory = dir;
    return true;
}

QString RecordingHost::volumeOf(const QString& path) {
    QString best;
    // With the roots "/" and "/mnt/", the path "/mnt/a" begins with both and "/mnt/" wins by
    // length. No match gives an empty string.
    for (const QString& root : volumeRoots)
        if (path.startsWith(root) && root.size() > best.size()) best = root;
    return best;
}

void RecordingHost::startTerminal() {
    log_.record(QStringLiteral("terminal"));
}

void RecordingHost::openHelp(const QString& helpFile, bool contents) {
    log_.record(QStringLiteral("help ") + helpFile +
                (contents ? QStringLiteral(" contents") : QStringLiteral(" help-on-help")));
}

void RecordingHost::exitProgram() {
    log_.record(QStringLiteral("exit"));
    // Only the flag is set; the test itself goes on running.
    exitRequested = true;
}

}  // namespace quorvel::testing
