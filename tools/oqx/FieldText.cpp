// SPDX-License-Identifier: GPL-3.0-or-later
#include "oqx/FieldText.h"

#include <QList>

#include "core/Windows1252.h"
#include "oqx/CodePage.h"

namespace quorvel::oqx {

namespace {

// Turns text typed on the command line into the Windows-1252 bytes of an item field, or into a
// refusal that gives the reason. typedFieldText encodes first, then looks for control bytes, trims
// blanks, and tests width and deletion mark on the trimmed bytes. When encoding fails,
// firstUnencodable finds the character that the message names.
QString described(char32_t cp) {
    return QString::fromUcs4(&cp, 1) % QLatin1String(" (U+") %
           QString::number(uint(cp), 16).toUpper().rightJustified(4, u'0') % u')';
}

QByteArrayView trimmedBlanks(QByteArrayView text) {
    while (!text.isEmpty() && text.front() == ' ') text = text.sliced(1);
    while (!text.isEmpty() && text.back() == ' ') text.chop(1);
    return text;
}

Outcome refused(QString why) {
    return Outcome::failed(Failure::Refused, std::move(why));
}

}  // namespace

QString firstUnencodable(const QString& text) {
    for (char32_t cp : text.toUcs4()) {
        // The range test comes first because a QChar holds one UTF-16 unit: U+10041 cut to 16 bits
        // would be tested as U+0041, a plain A, and pass.
        if (cp > 0xFFFF || !isWindows1252(QChar(char16_t(cp)))) return described(cp);
    }
    return {};
}

Expected<QByteArray> typedFieldText(const QString& text, FieldKind kind) {
    const QString name = fieldLabel(kind);
    const std::optional<QByteArray> bytes = toWindows1252(text);
    if (!bytes) {
        return refused(QStringLiteral("the new ") % name % QStringLiteral(" holds ") %
                       firstUnencodable(text) % QStringLiteral(", which has no Windows-1252 byte"));
    }
    for (char byte : *bytes) {
        if (isControlByte(byte))
            return refused(QStringLiteral("the new ") % name %
                           QStringLiteral(" holds a control character"));
    }
    // Trimmed before the two checks below, so that blanks at the ends neither count towards the
    // width nor hide a leading deletion mark.
    const QByteArray stored = trimmedBlanks(*bytes).toByteArray();
    const int width = fieldWindow(kind).length;
    if (stored.size() > width) {
        return refused(QStringLiteral("the new ") % name % QStringLiteral(" has ") %
                       QString::number(stored.size()) % QStringLiteral(" characters, more than ") %
                       QString::number(width));
    }
    if (isMarkedDeleted(stored))
        return refused(QStringLiteral("the new ") % name %
                       QStringLiteral(" begins with the deletion mark \u00FB"));
    return stored;
}

}  // namespace quorvel::oqx
