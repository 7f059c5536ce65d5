// SPDX-License-Identifier: GPL-3.0-or-later
// Case folding of item bytes and names, and the Windows-1252 code page.
#include <QStringDecoder>
#include <QTest>

#include "core/CaseFold.h"
#include "core/Windows1252.h"

using namespace quorvel;

namespace {

// The byte at index b has the value b, and the tests below count on that when they use a byte
// value as an index. The counter is an int because an 8-bit one could never reach 256 and end the
// loop.
QByteArray allBytes() {
    QByteArray bytes;
    for (int b = 0; b < 256; ++b) bytes.append(char(b));
    return bytes;
}

}  // namespace

class TextTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void foldBytes_data();
    void foldBytes();
    void foldRangesAreExact();
    void foldUpperName_data();
    void foldUpperName();
    void decode_data();
    void decode();
    void everyByteRoundTrips();
    void tableAgreesWithPlatformCodec();
    void unencodable_data();
    void unencodable();
};

void TextTest::foldBytes_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("lower");
    QTest::addColumn<QByteArray>("upper");

    QTest::newRow("ascii") << QByteArray("Apple PIE 12") << QByteArray("apple pie 12")
                           << QByteArray("APPLE PIE 12");
    // These four are the characters just outside A-Z and a-z: 64, 91, 96 and 123. A range one too
    // wide would show here, since '@' plus 32 is '`' and '[' plus 32 is '{'.
    QTest::newRow("neighbours of the letters stay")
        << QByteArray("@[`{") << QByteArray("@[`{") << QByteArray("@[`{");
    QTest::newRow("accented") << QByteArray("Cr\xc8me br\xdbl\xe9")
                              << QByteArray("cr\xe8me br\xfbl\xe9")
                              << QByteArray("CR\xc8ME BR\xdbL\xc9");
    // Neither sign is a letter, but 0xD7 (215) and 0xF7 (247) lie inside the accented ranges, 32
    // apart, so the fold treats them as a pair.
    QTest::newRow("multiply and divide signs swap")
        << QByteArray("\xd7\xf7") << QByteArray("\xf7\xf7") << QByteArray("\xd7\xd7");
    // 0xDF (223) and 0xFF (255) sit just past the ends of the two accented ranges, so both
    // directions leave them alone.
    QTest::newRow("sharp s and y diaeresis stay")
        << QByteArray("\xdf\xff") << QByteArray("\xdf\xff") << QByteArray("\xdf\xff");
}

// Each row goes through both copying folds and the in-place one, which must agree with foldLower.
// The explicit QByteArrayView picks the byte version of foldUpper, as there is also one for names.
// data() detaches the copy, so text keeps its bytes.
void TextTest::foldBytes() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, lower);
    QFETCH(QByteArray, upper);
    QCOMPARE(foldLower(text), lower);
    QCOMPARE(foldUpper(QByteArrayView(text)), upper);
    QByteArray inPlace = text;
    foldLowerInPlace(inPlace.data(), inPlace.size());
    QCOMPARE(inPlace, lower);
}

void TextTest::foldRangesAreExact() {
    const QByteArray bytes = allBytes();
    const QByteArray lower = foldLower(bytes);
    const QByteArray upper = foldUpper(QByteArrayView(bytes));
    for (int b = 0; b < 256; ++b) {
        // The expected ranges are written out as numbers, apart from the code under test. 90
        // becomes 122 and 222 becomes 254, while 91, 223 and 255 stay.
        const bool lowers = (b >= 65 && b <= 90) || (b >= 192 && b <= 222);
        const bool uppers = (b >= 97 && b <= 122) || (b >= 224 && b <= 254);
        // Where char is signed, byte 200 would read as -56, so both sides are cast to uchar before
        // comparing.
        QCOMPARE(uchar(lower[b]), uchar(lowers ? b + 32 : b));
        QCOMPARE(uchar(upper[b]), uchar(uppers ? b - 32 : b));
    }
}

void TextTest::foldUpperName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    QTest::newRow("ascii") << QStringLiteral("Quorvel.oqx") << QStringLiteral("QUORVEL.OQX");
    QTest::newRow("latin-1 letters")
        << QStringLiteral(u"crème.oqx") << QStringLiteral(u"CRÈME.OQX");
    // Full Unicode upper-casing would give U+0178 and "SS"; the name fold must do neither, just
    // like the byte fold.
    QTest::newRow("y diaeresis and sharp s stay") << QStringLiteral(u"ÿß") << QStringLiteral(u"ÿß");
    QTest::newRow("divide sign becomes multiply") << QStringLiteral(u"÷") << QStringLiteral(u"×");
    // These letters do have capitals in Unicode, so the row fails if the fold is ever swapped for
    // QString::toUpper.
    QTest::newRow("beyond latin-1 stays") << QStringLiteral(u"āжω") << QStringLiteral(u"āжω");
}

void TextTest::foldUpperName() {
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(foldUpper(name), expected);
}

void TextTest::decode_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("ascii") << QByteArray("Apple pie") << QStringLiteral("Apple pie");
    QTest::newRow("euro") << QByteArray("\x80") << QStringLiteral(u"€");
    // The code page assigns no character to these five bytes. Each decodes to the control
    // character of the same number, which keeps the round trip lossless.
    QTest::newRow("undefined 81 keeps its number")
        << QByteArray("\x81\x8d\x8f\x90\x9d") << QStringLiteral(u"\u0081\u008d\u008f\u0090\u009d");
    QTest::newRow("quotes and dashes")
        << QByteArray("\x93\x94\x96\x97") << QStringLiteral(u"\u201c\u201d\u2013\u2014");
    QTest::newRow("Y diaeresis at 9F") << QByteArray("\x9f") << QStringLiteral(u"Ÿ");
    QTest::newRow("latin-1 half") << QByteArray("Cr\xe8me br\xfbl\xe9")
                                  << QStringLiteral(u"Crème brûlé");
}

// Every row is checked both ways, so its text must encode to exactly the bytes it came from, and
// each character must also pass the single-character test.
void TextTest::decode() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(fromWindows1252(bytes), text);
    QCOMPARE(toWindows1252(text), std::optional<QByteArray>(bytes));
    for (QChar c : text) QVERIFY(isWindows1252(c));
}

void TextTest::everyByteRoundTrips() {
    const QByteArray bytes = allBytes();
    const QString text = fromWindows1252(bytes);
    // One UTF-16 unit for each byte. With the comparison after it, this shows that no two bytes
    // share a character.
    QCOMPARE(text.size(), 256);
    QCOMPARE(toWindows1252(text), std::optional<QByteArray>(bytes));
}

// The platform's codec, where it has one, is an independent reading of the code page.
void TextTest::tableAgreesWithPlatformCodec() {
    QStringDecoder codec("windows-1252");
    if (!codec.isValid()) QSKIP("No Windows-1252 codec on this platform to compare with");
    const QByteArray bytes = allBytes();
    QCOMPARE(fromWindows1252(bytes), codec.decode(bytes));
}

void TextTest::unencodable_data() {
    QTest::addColumn<QString>("text");

    // One character without a byte refuses the whole string, although its neighbours would encode.
    QTest::newRow("a with macron") << QStringLiteral(u"a\u0101b");
    QTest::newRow("CJK") << QStringLiteral(u"\u4e2d");
    QTest::newRow("emoji (surrogate pair)") << QStringLiteral(u"pie \U0001F967");
    // Built from a QChar because a string literal cannot name a surrogate by its escape.
    QTest::newRow("lone surrogate") << QString(QChar(0xD800));
    QTest::newRow("byte-order mark") << QStringLiteral(u"\uFEFFpie");
    // Byte 0x80 is the euro sign, so U+0080 has no byte left, unlike U+0081, which does encode.
    QTest::newRow("C1 control without a byte") << QStringLiteral(u"\u0080");
}

void TextTest::unencodable() {
    QFETCH(QString, text);
    QCOMPARE(toWindows1252(text), std::nullopt);
    bool someCharacterRefused = false;
    // One refused character is enough: "a" and "b" in the first row are accepted. The loop ties
    // the per-character test to the refusal of the whole string.
    for (QChar c : text) someCharacterRefused |= !isWindows1252(c);
    QVERIFY(someCharacterRefused);
}

QTEST_GUILESS_MAIN(TextTest)
#include "tst_text.moc"
