// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program knows of the run beside the items: whether they changed since the last
// read or write, the directories, the current index file, and the title of the command
// that runs. The items themselves are the store's.

#include <QString>

#include "files/FileIdentity.h"

namespace quorvel {

// The index file looked for in the folder the program starts in.
inline constexpr char DefaultIndexFileName[] = "Quorvel.oqx";

class Session {
public:
    // The start values; initialDirectory ends with a separator.
    void begin(const QString& initialDirectory);

    bool modified = false;      // items changed since the last read or write
    QString initialDirectory;   // the current directory at start-up, given back at quit
    QString startDirectory;     // where the file dialogs and the utilities open
    QString currentFileName;    // the index file's name as chosen
    QString currentFileDir;     // the folder the last file dialog left, with a separator
    QString currentFilePath;    // what Read and Find's reload read; empty: no file held
    FileIdentity readIdentity;  // what that file was when it was last read
    QString recoveryName;       // the recovery copy that holds the unsaved changes, if any

    // The title of the command that runs, for captions and status texts; "Read" between
    // commands, as at start-up. Only a CommandTitle sets it.
    const QString& commandTitle() const { return commandTitle_; }

private:
    friend class CommandTitle;
    QString commandTitle_ = QStringLiteral("Read");
};

// The title a command runs under, for as long as this object lives; the title of the
// command around it (a Write offered by View Index, say) comes back when it ends.
class CommandTitle {
public:
    CommandTitle(Session& session, const QString& title);
    ~CommandTitle();
    CommandTitle(const CommandTitle&) = delete;
    CommandTitle& operator=(const CommandTitle&) = delete;

private:
    Session& session_;
    QString outer_;
};

}  // namespace quorvel
