// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/FileInHand.h"

#include <QFileInfo>

namespace quorvel {

// Records which index file the session works on. Dialogs change the name and folder, while a
// completed read or write changes the path, identity and whole-read flag together, so the name can
// differ from the file held in between. begin resets every field first.
void FileInHand::begin(const QString& startFolder, const QString& defaultName) {
    *this = FileInHand();
    name_ = defaultName;
    // No separator is added, so startFolder must end with one.
    path_ = startFolder + defaultName;
}

void FileInHand::namedAtStart(const QString& path) {
    const QFileInfo file(path);
    name_ = file.fileName();
    // absolutePath gives no trailing separator for an ordinary folder, and callers join folder()
    // and name() directly.
    folder_ = file.absolutePath() + QLatin1Char('/');
    path_ = path;
}

void FileInHand::chosen(const QString& folder, const QString& name) {
    folder_ = folder;
    name_ = name;
}

void FileInHand::handedToUtility(const QString& folder) {
    folder_ = folder;
}

void FileInHand::read(const QString& path, const FileIdentity& identity, bool whole) {
    path_ = path;
    identity_ = identity;
    readWhole_ = whole;
}

void FileInHand::written(const QString& path, const FileIdentity& identity) {
    path_ = path;
    identity_ = identity;
    readWhole_ = true;
}

void FileInHand::forgotten() {
    path_.clear();
    identity_ = FileIdentity();
    readWhole_ = true;
}

void FileInHand::nameDropped() {
    name_.clear();
}

void FileInHand::restored(const QString& path, const FileIdentity& identity,
                          const QString& recoveryName) {
    path_ = path;
    identity_ = identity;
    readWhole_ = true;
    recoveryName_ = recoveryName;
    if (path.isEmpty()) return;  // a new index keeps the name it has
    const QFileInfo file(path);
    name_ = file.fileName();
    folder_ = file.absolutePath() + QLatin1Char('/');
}

void FileInHand::recoveryKept(const QString& recoveryName) {
    recoveryName_ = recoveryName;
}

void FileInHand::recoveryDropped() {
    recoveryName_.clear();
}

}  // namespace quorvel
