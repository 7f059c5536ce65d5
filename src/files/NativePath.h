// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// File names as the system holds them: bytes, usually but not always UTF-8 (names from old
// DOS disks are often Windows-1252 or a DOS code page). A name's bytes survive the way
// into a QString and back: a byte that is not part of valid UTF-8 becomes the lone
// surrogate U+DC80 + (byte - 0x80), which no real text holds.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace quorvel {

QString decodeNativePath(QByteArrayView bytes);
QByteArray encodeNativePath(const QString& path);

// True when the path holds a byte that is not UTF-8 (one QFile would lose).
bool holdsForeignBytes(const QString& path);

// The byte a lone surrogate of decodeNativePath stands for, or -1.
int foreignByte(char16_t unit);

// The text with each such byte and each control character shown as \xNN, so that any
// name can be shown and told apart. keepLineEnds leaves LF as it is (for messages).
QString visibleText(const QString& text, bool keepLineEnds = false);

}  // namespace quorvel
