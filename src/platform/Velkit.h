// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dialog-and-file library: ready-made dialogs and file operations.

#include <QString>
#include <optional>

#include "platform/Colours.h"

namespace quorvel {

enum class FileMode { Read = 1, Write = 2 };

struct FileChoice {
    QString directory;  // ends with a separator
    QString name;       // without directory; empty when nothing was chosen
};

struct MeterColours {
    Rgb frame;  // the title and frame
    Rgb background;
    Rgb bar;
    friend bool operator==(const MeterColours&, const MeterColours&) = default;
};

class Velkit {
public:
    virtual ~Velkit() = default;

    // FILESELECT. Write mode accepts an existing file without asking.
    virtual FileChoice fileSelect(const QString& startDirectory, const QString& name,
                                  const QString& title, const QString& defaultExtension, int width,
                                  int y, FileMode mode) = 0;

    // METER: a progress strip at (x, y, width, height) showing the title and percent.
    virtual void meter(int x, int y, int width, int height, MeterColours colours, int percent,
                       const QString& title) = 0;

    // INPUT_STRING: the text entered, at most maxLength characters of Windows-1252;
    // empty when nothing was entered or the prompt was cancelled.
    virtual QString inputString(const QString& title, const QString& hint, const QString& prompt,
                                const QString& defaultText, int maxLength, int width, int y) = 0;

    // CHK_VALU: true when the text is a whole number within min..max (blanks around allowed).
    virtual bool checkValue(int min, int max, const QString& text) = 0;

    // FREE: asks for a drive (a mounted volume, named by its root path), starting at
    // `drive`; returns the chosen one, with its free bytes as decimal text in freeBytes.
    virtual std::optional<QString> freeSpace(const QString& title, int width, int y,
                                             const QString& drive, QString& freeBytes) = 0;

    // DIR: asks for a directory starting at `directory`; returns the text chosen.
    virtual QString chooseDirectory(const QString& directory, int width, int y) = 0;

    // COPY, KILL, RENAME, MAKE: each asks what to do, starting in `directory`, and does it.
    virtual void copyFiles(const QString& directory, int width, int y) = 0;
    virtual void killFiles(const QString& directory, int width, int y) = 0;
    virtual void renameFile(const QString& directory, int width, int y) = 0;
    virtual void makeFolder(const QString& directory, int width, int y) = 0;
};

}  // namespace quorvel
