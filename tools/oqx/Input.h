// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where oqx reads a file from: the file of the name, or standard input for "-". Standard
// input is read as a file is, with the same bounds (so many lines, so many bytes), so a
// pipe that never ends is read no further than a file would be.

#include <QIODevice>
#include <QString>

#include "files/IndexFileOnDisk.h"

namespace quorvel::oqx {

bool isStandardInput(const QString& path);

// Opens the file at path without waiting, as an index file is opened; "-" is the
// standard input of this run. Failure when there is none.
OpenedIndexFile openInput(const QString& path);

// While it lives, "-" reads from in. One run of oqx at a time.
class StandardInputScope {
public:
    explicit StandardInputScope(QIODevice* in);
    ~StandardInputScope();
    StandardInputScope(const StandardInputScope&) = delete;
    StandardInputScope& operator=(const StandardInputScope&) = delete;

private:
    QIODevice* previous_;
};

}  // namespace quorvel::oqx
