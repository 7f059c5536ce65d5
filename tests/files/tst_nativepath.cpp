// SPDX-License-Identifier: GPL-3.0-or-later
// A file name's bytes come back exactly from the QString they were read into: every byte
// that is not valid UTF-8 (an overlong form, a surrogate, a code beyond U+10FFFF, a
// sequence cut short) stays that byte, so that no name turns into another.

#include <QTest>

#include "files/NativePath.h"

using namespace quorvel;

class NativePathTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void namesComeBackByteForByte_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("foreign");  // holds a byte that is not UTF-8
        QTest::addColumn<QString>("shown");
        QTest::newRow("UTF-8") << QByteArray("Cr\xC3\xA8me.oqx") << false << u"Crème.oqx"_qs;
        QTest::newRow("Windows-1252") << QByteArray("Cr\xE8me.oqx") << true << u"Cr\\xe8me.oqx"_qs;
        // Overlong forms of '/' and 'A': taken as text they would name another file.
        QTest::newRow("two-byte overlong /") << QByteArray(
                                                    "a\xC0\xAF"
                                                    "b")
                                             << true << u"a\\xc0\\xafb"_qs;
        QTest::newRow("two-byte overlong A")
            << QByteArray("\xC1\x81.oqx") << true << u"\\xc1\\x81.oqx"_qs;
        QTest::newRow("three-byte overlong /")
            << QByteArray("\xE0\x80\xAF") << true << u"\\xe0\\x80\\xaf"_qs;
        QTest::newRow("four-byte overlong /")
            << QByteArray("\xF0\x80\x80\xAF") << true << u"\\xf0\\x80\\x80\\xaf"_qs;
        QTest::newRow("a surrogate") << QByteArray("\xED\xA0\x80") << true << u"\\xed\\xa0\\x80"_qs;
        QTest::newRow("beyond U+10FFFF")
            << QByteArray("\xF4\x90\x80\x80") << true << u"\\xf4\\x90\\x80\\x80"_qs;
        // U+1F480: its second UTF-16 half (DC80) is one an escaped byte would take.
        QTest::newRow("beyond the first plane, halves like an escape")
            << QByteArray("\xF0\x9F\x92\x80.oqx") << false << u"\U0001F480.oqx"_qs;
        QTest::newRow("cut short at the end")
            << QByteArray("ab\xE2\x82") << true << u"ab\\xe2\\x82"_qs;
    }
    void namesComeBackByteForByte() {
        QFETCH(QByteArray, name);
        QFETCH(bool, foreign);
        QFETCH(QString, shown);
        const QString decoded = decodeNativePath(name);
        QCOMPARE(encodeNativePath(decoded), name);
        QCOMPARE(holdsForeignBytes(decoded), foreign);
        QCOMPARE(visibleText(decoded), shown);
    }
};

QTEST_GUILESS_MAIN(NativePathTest)
#include "tst_nativepath.moc"
