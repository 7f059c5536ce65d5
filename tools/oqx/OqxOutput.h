#pragma once
// What oqx prints: messages as UTF-8, item lines as UTF-8 text or as their stored bytes.

#include <QByteArrayView>
#include <QIODevice>
#include <QString>

namespace quorvel::oqx {

enum class ItemText {
    Terminal,  // Windows-1252 converted to UTF-8
    Raw,       // the stored bytes
};

void writeMessage(QIODevice& device, const QString& text);

// One item or numbered line, then '\n'.
void writeItemLine(QIODevice& device, QByteArrayView line, ItemText mode);

}  // namespace quorvel::oqx
