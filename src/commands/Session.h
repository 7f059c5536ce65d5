// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program knows of the run beside the items: whether they changed since the last
// read or write, the directories, the index file in hand, and the title of the command
// that runs. The items themselves are the store's.

#include <QString>

#include "commands/FileInHand.h"

namespace quorvel {

// The index file looked for in the folder the program starts in.
inline constexpr char DefaultIndexFileName[] = "Quorvel.oqx";

class Session {
public:
    // The start values; initialDirectory ends with a separator. defaultFile is the name
    // under which the default index file is there (another letter case, say).
    void begin(const QString& initialDirectory,
               const QString& defaultFile = QLatin1String(DefaultIndexFileName));

    bool modified = false;     // items changed since the last read or write
    QString initialDirectory;  // the current directory at start-up, given back at quit
    QString startDirectory;    // where the file dialogs and the utilities open
    FileInHand file;           // the index file in hand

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
