// SPDX-License-Identifier: GPL-3.0-or-later
#include "oqx/OqxOutput.h"

#include "core/NativePath.h"
#include "oqx/OqxCodePage.h"

namespace quorvel::oqx {

namespace {

// Turns messages and item lines into bytes for a device. Messages go through visibleLines, which
// writes control characters as \xHH but leaves line ends alone; visibleText then escapes those as
// well. Item lines are copied raw or expanded to visible UTF-8, then closed with a line end.
bool isControl(char16_t unit) {
    return unit < 0x20 || (unit >= 0x7F && unit <= 0x9F);
}

// Pads to two hex digits: a tab, 9, becomes \x09 and ESC, 27, becomes \x1b.
QString escaped(int byte) {
    return QStringLiteral("\\x") + QString::number(byte, 16).rightJustified(2, u'0');
}

// Every line end but the last is kept as it is: messages are made of lines.
QString visibleLines(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        // The unit after a high surrogate is not looked up as a foreign byte, so a proper pair
        // passes through whole.
        const bool pairedLow = i > 0 && text[i - 1].isHighSurrogate();
        const int foreign = pairedLow ? -1 : foreignByte(unit);
        if (foreign >= 0)
            shown += escaped(foreign);
        else if (unit != u'\n' && isControl(unit))
            shown += escaped(unit);
        else
            shown += QChar(unit);
    }
    return shown;
}

}  // namespace

QString visibleText(const QString& text) {
    QString shown = visibleLines(text);
    return shown.replace(u'\n', QStringLiteral("\\x0a"));
}

void writeMessage(QIODevice& device, const QString& text) {
    device.write(visibleLines(text).toUtf8());
}

void appendItemLine(QByteArray& out, QByteArrayView line, ItemText mode) {
    if (mode == ItemText::Raw) {
        out.append(line);
    } else {
        const qsizetype start = out.size();
        // Grows to the worst case first, because writeVisibleUtf8 writes through a bare pointer;
        // the next resize cuts back to the end it returns.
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
