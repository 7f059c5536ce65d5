// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Case folding for comparisons (bytes of items) and for names shown in messages.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace quorvel {

// A-Z and 192-222 become +32; every other byte stays.
QByteArray foldLower(QByteArrayView text);
void foldLowerInPlace(char* data, qsizetype length);
void foldLowerCopy(const char* from, qsizetype length, char* to);

// a-z and 224-254 become -32 (on code points); every other character stays.
QString foldUpper(const QString& text);
QByteArray foldUpper(QByteArrayView text);

}  // namespace quorvel
