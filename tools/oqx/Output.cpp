// SPDX-License-Identifier: GPL-3.0-or-later
#include "oqx/Output.h"

#include "files/NativePath.h"
#include "oqx/CodePage.h"

namespace quorvel::oqx {

// Makes text visible and writes messages and item lines. The work on text is done by
// quorvel::visibleText, named in full because the plain name would find the function of this
// namespace. fileMessage and cannotWrite only build text, which writeMessage makes visible as it
// sends it.
QString visibleText(const QString& text) {
    return quorvel::visibleText(text);
}

void writeMessage(QIODevice& device, const QString& text) {
    device.write(quorvel::visibleText(text, true).toUtf8());
}

QString fileMessage(const QString& path, const QString& reason) {
    return QStringLiteral("oqx: ") % path % QStringLiteral(": ") % reason % u'\n';
}

QString cannotWrite(const QString& path, const Outcome& failure) {
    return fileMessage(path, CannotBeWritten % failure.words());
}

void appendItemLine(QByteArray& out, QByteArrayView line, ItemText mode) {
    if (mode == ItemText::Raw) {
        out.append(line);
    } else {
        const qsizetype start = out.size();
        // Room for the longest possible result comes first, as writeVisibleUtf8 fills it through a
        // pointer; the next resize drops what was not used.
        out.resize(start + MaxVisibleBytesPerByte * line.size());
        out.resize(writeVisibleUtf8(out.data() + start, line) - out.constData());
    }
    out.append('\n');
}

void writeItemLine(QIODevice& device, QByteArrayView line, ItemText mode) {
    QByteArray bytes;
    appendItemLine(bytes, line, mode);
    device.write(bytes);
}

}  // namespace quorvel::oqx
