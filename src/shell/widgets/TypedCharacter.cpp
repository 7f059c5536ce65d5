// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/widgets/TypedCharacter.h"

#include <QKeyEvent>

#include "core/Windows1252.h"

namespace quorvel {
namespace {

// Turns a key press into a one-byte character code or nothing. Keys with fixed codes are matched
// by key number, Ctrl combinations are worked out by controlCode, and only what is left is read
// from the event's text.
std::optional<int> controlCode(int key) {
    // Qt numbers these keys in sequence: Ctrl+C gives 67 - 65 + 1 = 3.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return key - Qt::Key_A + 1;
    switch (key) {
        case Qt::Key_BracketLeft:
            return 27;
        case Qt::Key_Backslash:
            return 28;
        case Qt::Key_BracketRight:
            return 29;
        case Qt::Key_AsciiCircum:
            return 30;
        case Qt::Key_Underscore:
            return 31;
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<int> typedCharacterCode(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (modifiers & Qt::AltModifier) return std::nullopt;

    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Tab:
            return 9;
        case Qt::Key_Delete:
            return std::nullopt;
        default:
            break;
    }
    // Some platforms give Ctrl+letter as the letter, others as the control character.
    if (modifiers & Qt::ControlModifier) return controlCode(event.key());

    const QString text = event.text();
    // Arrow and modifier keys usually have an empty text, and a character stored as a surrogate
    // pair has size 2.
    if (text.size() != 1) return std::nullopt;
    const std::optional<QByteArray> bytes = toWindows1252(text);
    if (!bytes || bytes->size() != 1) return std::nullopt;
    // Keeps the upper half positive where char is signed: the euro sign, byte 0x80, gives 128.
    return quint8(bytes->at(0));
}

}  // namespace quorvel
