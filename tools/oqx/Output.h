// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What oqx prints: messages as UTF-8, item lines as UTF-8 text or as their stored bytes.

#include <QByteArrayView>
#include <QIODevice>
#include <QString>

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

// One item or numbered line, then '\n': as visible text or, raw, byte for byte. The
// text is made by tables (no code-page converter is opened).
void appendItemLine(QByteArray& out, QByteArrayView line, ItemText mode);
void writeItemLine(QIODevice& device, QByteArrayView line, ItemText mode);

}  // namespace quorvel::oqx
