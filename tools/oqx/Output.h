// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What oqx prints: messages as UTF-8, item lines as UTF-8 text or as their stored bytes.

#include <QByteArrayView>
#include <QIODevice>
#include <QString>

#include "core/Outcome.h"

namespace quorvel::oqx {

enum class ItemText {
    Terminal,  // Windows-1252 converted to UTF-8, control characters made visible
    Raw,       // the stored bytes
};

// Control characters other than the line end, and the bytes of a file name that are not
// UTF-8, are shown as \xHH (ESC as \x1b), so that no file name or item can steer the
// terminal.
QString visibleText(const QString& text);

// The text made visible, as UTF-8.
void writeMessage(QIODevice& device, const QString& text);

// A message about one file, in the one form of every such message: "oqx: FILE: reason"
// and '\n', FILE as it was given ("-" for standard input).
QString fileMessage(const QString& path, const QString& reason);

// "oqx: FILE: cannot be written: " and why.
inline constexpr QLatin1StringView CannotBeWritten("cannot be written: ");
QString cannotWrite(const QString& path, const Outcome& failure);

// One item or numbered line, then '\n': as visible text or, raw, byte for byte. The
// text is made by tables (no code-page converter is opened).
void appendItemLine(QByteArray& out, QByteArrayView line, ItemText mode);
void writeItemLine(QIODevice& device, QByteArrayView line, ItemText mode);

}  // namespace quorvel::oqx
