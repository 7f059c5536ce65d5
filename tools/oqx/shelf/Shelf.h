// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The index files a command works on, from the files and folders on its command line.

#include <QIODevice>
#include <QString>
#include <QStringList>
#include <vector>

namespace quorvel::oqx {

struct ShelfFile {
    QString path;        // as given, or the folder's path and the name found in it
    quint64 device = 0;  // what the path names, to tell one file reached twice
    quint64 inode = 0;
    qint64 bytes = 0;  // its size when the shelf was gathered
};

struct Shelf {
    std::vector<ShelfFile> files;
    int skipped = 0;         // operands and entries named on err and left out
    bool anyFolder = false;  // a folder was walked: results name their files
};

// Each operand that is a file is taken as it is, whatever its name, and "-" as standard
// input (identity 0, 0); a folder is walked,
// with recursive, for regular files named *.oqx (any letter case) in byte order of their
// names, into its subfolders too. Named on err and left out: what does not exist or
// cannot be examined, a folder without recursive or one that cannot be read, a link that
// loops, a folder reached again through a link, an operand or *.oqx entry that is a
// pipe, device or socket (nothing is opened to find out). A file reached a second time
// is left out without a word.
Shelf gatherShelf(const QStringList& operands, bool recursive, QIODevice& err);

// About how many items the shelf's files hold, from their sizes: enough room to take them
// all without growing (a file may have changed since; the room then grows as usual).
qint64 shelfItemEstimate(const Shelf& shelf);

// True when path names a folder (links followed).
bool isFolder(const QString& path);

}  // namespace quorvel::oqx
