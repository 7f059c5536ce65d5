// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Conversion between the stored Windows-1252 bytes and text shown on screen or a terminal,
// by the program's own table, so that it is the same on every platform. The five bytes the
// code page leaves undefined (81, 8D, 8F, 90, 9D) map to the code points of the same number,
// so that every byte survives the way there and back.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

namespace quorvel {

QString fromWindows1252(QByteArrayView bytes);

// The bytes of the text, or nothing when a character has no Windows-1252 byte.
std::optional<QByteArray> toWindows1252(const QString& text);

bool isWindows1252(QChar c);

}  // namespace quorvel
