// SPDX-License-Identifier: GPL-3.0-or-later
#include "oqx/OqxFieldText.h"

#include <QList>

#include "core/Windows1252.h"
#include "oqx/OqxCodePage.h"

namespace quorvel::oqx {

using namespace Qt::StringLiterals;

namespace {

QString described(char32_t cp) {
    return QString::fromUcs4(&cp, 1) % " (U+"_L1 %
           QString::number(uint(cp), 16).toUpper().rightJustified(4, u'0') % u')';
}

QByteArrayView trimmedBlanks(QByteArrayView text) {
    while (!text.isEmpty() && text.front() == ' ') text = text.sliced(1);
    while (!text.isEmpty() && text.back() == ' ') text.chop(1);
    return text;
}

}  // namespace

QString firstUnencodable(const QString& text) {
    // toUcs4 joins surrogate pairs, so a character beyond U+FFFF is described whole and not as two
    // halves.
    for (char32_t cp : text.toUcs4()) {
        // The range is tested first because char16_t keeps only the low 16 bits: U+10041 would be
        // cut to U+0041, the letter A, and pass as encodable.
        if (cp > 0xFFFF || !isWindows1252(QChar(char16_t(cp)))) return described(cp);
    }
    return {};
}

FieldText typedFieldText(const QString& text, FieldKind kind) {
    const QString name = fieldLabel(kind);
    const std::optional<QByteArray> bytes = toWindows1252(text);
    if (!bytes) {
        return {{},
                u"the new "_s % name % u" holds "_s % firstUnencodable(text) %
                    u", which has no Windows-1252 byte"_s};
    }
    for (char byte : *bytes) {
        if (isControlByte(byte))
            return {{}, u"the new "_s % name % u" holds a control character"_s};
    }
    // Blanks go before the width is taken, so they cannot make a text too long; rowItem, by
    // contrast, keeps leading blanks.
    const QByteArray stored = trimmedBlanks(*bytes).toByteArray();
    const int width = fieldWindow(kind).length;
    if (stored.size() > width) {
        return {{},
                u"the new "_s % name % u" has "_s % QString::number(stored.size()) %
                    u" characters, more than "_s % QString::number(width)};
    }
    // Looked for after trimming, so that a mark behind leading blanks is found as well: stored
    // would begin with it.
    if (isMarkedDeleted(stored))
        return {{}, u"the new "_s % name % u" begins with the deletion mark \u00FB"_s};
    return {stored, {}};
}

}  // namespace quorvel::oqx
