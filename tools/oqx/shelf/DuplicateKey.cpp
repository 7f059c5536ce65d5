// SPDX-License-Identifier: GPL-3.0-or-later
#include "oqx/shelf/DuplicateKey.h"

#include <array>

#include "core/IndexItem.h"

namespace quorvel::oqx {

namespace {

// What each byte becomes in a key; 0 for a byte that is set aside.
std::array<char, 256> makeKeyBytes() {
    std::array<char, 256> to{};
    for (int b = '0'; b <= '9'; ++b) to[std::size_t(b)] = char(b);
    for (int b = 'a'; b <= 'z'; ++b) to[std::size_t(b)] = char(b);
    for (int b = 'A'; b <= 'Z'; ++b) to[std::size_t(b)] = char(b + 32);
    for (int b = 0xE0; b <= 0xFF; ++b) to[std::size_t(b)] = char(b);
    // The step of 32 also sends 0xD7 to 0xF7, and the loop before has kept 0xF7, so both must be
    // zeroed after these loops.
    for (int b = 0xC0; b <= 0xDE; ++b) to[std::size_t(b)] = char(b + 32);
    to[0xDF] = char(0xDF);  // ß
    to[0xD7] = 0;           // × and ÷ are no letters
    to[0xF7] = 0;
    // These capitals do not sit 32 below their small forms, so each pair is spelled out; 0x9F
    // joins 0xFF, which the loop over 0xE0 to 0xFF has already kept.
    const std::array<std::pair<int, int>, 4> pairs{
        {{0x8A, 0x9A}, {0x8C, 0x9C}, {0x8E, 0x9E}, {0x9F, 0xFF}}};
    for (const auto& [upper, lower] : pairs) {
        to[std::size_t(upper)] = char(lower);
        to[std::size_t(lower)] = char(lower);
    }
    for (int b : {0xAA, 0xB5, 0xBA}) to[std::size_t(b)] = char(b);
    return to;
}

const std::array<char, 256> KeyBytes = makeKeyBytes();

void appendLetters(QByteArray& key, QByteArrayView text) {
    for (char c : text) {
        // char may be signed: without the cast, bytes from 0x80 up could index before the table.
        const char to = KeyBytes[uchar(c)];
        if (to != 0) key.append(to);
    }
}

}  // namespace

void duplicateKey(QByteArrayView line, QByteArray& key) {
    key.resize(0);
    appendLetters(key, windowText(line, fieldWindow(FieldKind::Recipe)));
    // appendLetters never adds a zero byte, so this one marks the border: "ab" with "c" and "a"
    // with "bc" get different keys.
    key.append('\0');
    appendLetters(key, windowText(line, fieldWindow(FieldKind::Source)));
}

}  // namespace quorvel::oqx
