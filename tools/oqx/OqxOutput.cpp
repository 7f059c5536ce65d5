#include "OqxOutput.h"

#include "Windows1252.h"

namespace quorvel::oqx {

void writeMessage(QIODevice& device, const QString& text) { device.write(text.toUtf8()); }

void writeItemLine(QIODevice& device, QByteArrayView line, ItemText mode) {
    QByteArray bytes = mode == ItemText::Raw ? line.toByteArray()
                                               : fromWindows1252(line).toUtf8();
    bytes += '\n';
    device.write(bytes);
}

}  // namespace quorvel::oqx
