// SPDX-License-Identifier: GPL-3.0-or-later
// oqx's byte-by-byte conversion between Windows-1252 and UTF-8 says of every byte and
// every character what the program's own code-page table and visible text say.

#include <QTest>

#include "core/Windows1252.h"
#include "files/NativePath.h"
#include "oqx/CodePage.h"

using namespace quorvel;
using namespace quorvel::oqx;

// Runs oqx's converters over whole ranges of input and compares them with toWindows1252,
// fromWindows1252 and visibleText. One test decodes the 256 byte values; the other encodes the
// characters up to U+FFFF and expects a failure kind where no byte may be written. Neither test
// keeps state for the other.
class TestCodePage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyByteAsTheProgramShowsIt();
    void everyCharacterBackAsTheProgramStoresIt();
};

void TestCodePage::everyByteAsTheProgramShowsIt() {
    for (int b = 0; b < 256; ++b) {
        const QByteArray byte(1, char(b));
        const QString text = fromWindows1252(byte);
        QByteArray utf8;
        appendUtf8(utf8, byte);
        QCOMPARE(utf8, text.toUtf8());

        char visible[MaxVisibleBytesPerByte];
        const char* end = writeVisibleUtf8(visible, byte);
        QCOMPARE(QByteArray(visible, end - visible), visibleText(text).toUtf8());

        const bool control = isControlByte(char(b));
        // Bytes from 0x80 up are judged by their decoded character: 0x80 becomes U+20AC, the euro
        // sign, so it is no control byte although its value lies between 0x7F and 0x9F.
        QCOMPARE(control,
                 b < 0x20 || (text.front().unicode() >= 0x7F && text.front().unicode() <= 0x9F));
        QCOMPARE(isKeptThroughUtf8(byte), !control && toWindows1252(text) == byte);
    }
}

void TestCodePage::everyCharacterBackAsTheProgramStoresIt() {
    for (char32_t cp = 0; cp <= 0xFFFF; ++cp) {
        if (cp >= 0xD800 && cp <= 0xDFFF) continue;  // no character of its own
        const QString text = QString(QChar(char16_t(cp)));
        const QByteArray utf8 = text.toUtf8();
        QByteArray bytes(utf8.size(), '\0');
        qsizetype written = 0;
        const Utf8Failure failure = writeWindows1252(bytes.data(), utf8, written);
        const std::optional<QByteArray> stored = toWindows1252(text);
        // Control characters are sorted out first, because toWindows1252 may have a byte for them
        // while writeWindows1252 must still refuse them.
        if (isControlCharacter(cp)) {
            QCOMPARE(int(failure.kind), int(Utf8Failure::Control));
        } else if (!stored) {
            QCOMPARE(int(failure.kind), int(Utf8Failure::NoByte));
            QCOMPARE(uint(failure.codePoint), uint(cp));
        } else {
            QCOMPARE(int(failure.kind), int(Utf8Failure::None));
            QCOMPARE(bytes.left(written), *stored);
        }
    }
}

QTEST_GUILESS_MAIN(TestCodePage)
#include "tst_codepage.moc"
