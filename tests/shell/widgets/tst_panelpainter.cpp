// SPDX-License-Identifier: GPL-3.0-or-later
// The 3D panels, pixel by pixel, and the text as a user reads it.

#include <QImage>
#include <QPainter>
#include <QTest>

#include "shell/widgets/PanelPainter.h"

using namespace quorvel;
using namespace Qt::StringLiterals;

namespace {

// Paints a panel of each style into a small image and compares single pixels with expected
// colours, then checks how stored texts with ampersands are shown. The data slots name a style, a
// point and a colour; drawn() renders a fresh panel for every row, and named() turns the colour's
// name into the value to compare. The image starts out in magenta, which none of the expected
// panel colours uses, so a pixel that still has it was not painted.
const QColor Untouched(Qt::magenta);

// A panel from (2, 1) to (25, 12) on a magenta image that shows every pixel it touches.
constexpr int X1 = 2, Y1 = 1, X2 = 25, Y2 = 12;

// The image is 30 by 15 pixels, so column 26 and row 13, just past the panel, still exist and can
// be tested for paint that spills over.
QImage drawn(PanelStyle style) {
    QImage image(30, 15, QImage::Format_RGB32);
    image.fill(Untouched);
    QPainter painter(&image);
    drawPanel(painter, X1, Y1, X2, Y2, style);
    return image;
}

// Every name not listed gives the untouched magenta. The rows with "none" rely on this, so a new
// colour needs its own line here before a row can use it.
QColor named(const QString& name) {
    if (name == u"grey") return toQColor(colours::Grey);
    if (name == u"white") return toQColor(colours::White);
    if (name == u"black") return toQColor(colours::Black);
    if (name == u"light grey") return toQColor(colours::LightGrey);
    return Untouched;
}

}  // namespace

class PanelPainterTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void panelPixels_data();
    void panelPixels();
    void shownText_data();
    void shownText();
};

void PanelPainterTest::panelPixels_data() {
    QTest::addColumn<PanelStyle>("style");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("colour");

    // Six rows for each of the four styles, 24 in all. The style's number leads the row name to
    // keep the names apart.
    for (PanelStyle style :
         {PanelStyle::Raised, PanelStyle::Sunken, PanelStyle::Engraved, PanelStyle::Embossed}) {
        const QByteArray s = QByteArray::number(int(style));
        const auto row = [&](const char* what) -> QTestData& {
            // newRow() copies the name, so the temporary byte array may go at the end of the
            // statement.
            return QTest::newRow(QByteArray(s + what).constData());
        };
        // The fill includes both end coordinates, so (25, 12) is light grey, whereas the black
        // line on top ends one pixel earlier, at x 24.
        row(" fill includes the bottom right corner") << style << X2 << Y2 << u"light grey"_s;
        row(" nothing right of the panel") << style << X2 + 1 << Y2 << u"none"_s;
        row(" nothing below the panel") << style << X1 << Y2 + 1 << u"none"_s;
        row(" black top line starts at x1") << style << X1 << Y1 << u"black"_s;
        row(" black top line reaches x2 - 1") << style << X2 - 1 << Y1 << u"black"_s;
        row(" black top line stops short of x2") << style << X2 << Y1 << u"light grey"_s;
    }

    // Sunken: grey left and top edges, white bottom and right edges, 3 pixels inside.
    const auto sunken = PanelStyle::Sunken;
    // In numbers: left edge at x 5, top at y 4, bottom at y 11, right at x 22. The other
    // coordinate, 10 or 8, keeps these points away from the corners.
    QTest::newRow("2 left edge") << sunken << X1 + 3 << 8 << u"grey"_s;
    QTest::newRow("2 top edge") << sunken << 10 << Y1 + 3 << u"grey"_s;
    QTest::newRow("2 bottom edge") << sunken << 10 << Y2 - 1 << u"white"_s;
    QTest::newRow("2 right edge") << sunken << X2 - 3 << 8 << u"white"_s;
    // At (5, 11) the grey left edge and the white bottom edge meet, and grey must win. This fixes
    // the order or the extent of the two lines.
    QTest::newRow("2 bottom left corner is the left edge's")
        << sunken << X1 + 3 << Y2 - 1 << u"grey"_s;
    // The point (22, 4) belongs to neither the top nor the right edge, so the fill shows through.
    QTest::newRow("2 top edge stops short") << sunken << X2 - 3 << Y1 + 3 << u"light grey"_s;
    QTest::newRow("2 inside") << sunken << 10 << 8 << u"light grey"_s;
    QTest::newRow("2 outside the edges") << sunken << X1 + 2 << 8 << u"light grey"_s;

    const auto raised = PanelStyle::Raised;
    QTest::newRow("1 left edge") << raised << X1 + 3 << 8 << u"white"_s;
    QTest::newRow("1 top edge") << raised << 10 << Y1 + 3 << u"white"_s;
    QTest::newRow("1 bottom edge") << raised << 10 << Y2 - 1 << u"grey"_s;
    QTest::newRow("1 right edge") << raised << X2 - 3 << 8 << u"grey"_s;

    // Engraved: a grey frame from (x1+3, y1+3) to (x2, y2) under a white one from (x1, y1)
    // to (x2-1, y2-1); embossed swaps the colours.
    const auto engraved = PanelStyle::Engraved;
    QTest::newRow("3 outer frame left") << engraved << X1 << 8 << u"white"_s;
    // A frame's end coordinate is not part of it: the outer one, ending at x2 - 1, has its last
    // column at x2 - 2 = 23, and the inner one, ending at x2, has it at 24. Column 25 is therefore
    // only filled.
    QTest::newRow("3 outer frame right") << engraved << X2 - 2 << 8 << u"white"_s;
    QTest::newRow("3 outer frame bottom") << engraved << 10 << Y2 - 2 << u"white"_s;
    QTest::newRow("3 inner frame left") << engraved << X1 + 3 << 8 << u"grey"_s;
    QTest::newRow("3 inner frame top") << engraved << 10 << Y1 + 3 << u"grey"_s;
    QTest::newRow("3 inner frame right") << engraved << X2 - 1 << 8 << u"grey"_s;
    QTest::newRow("3 inner frame bottom") << engraved << 10 << Y2 - 1 << u"grey"_s;
    QTest::newRow("3 last column only filled") << engraved << X2 << 8 << u"light grey"_s;
    QTest::newRow("3 inside") << engraved << 10 << 8 << u"light grey"_s;
    const auto embossed = PanelStyle::Embossed;
    QTest::newRow("4 outer frame left") << embossed << X1 << 8 << u"grey"_s;
    QTest::newRow("4 inner frame right") << embossed << X2 - 1 << 8 << u"white"_s;
}

void PanelPainterTest::panelPixels() {
    QFETCH(PanelStyle, style);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QString, colour);
    QCOMPARE(drawn(style).pixelColor(x, y), named(colour));
}

// A doubled ampersand becomes one and a single one disappears. In "a&&&b" the first two give "&"
// and the third is dropped, which leaves "a&b".
void PanelPainterTest::shownText_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("doubled ampersand")
        << u"Clear memory && reset file to zero"_s << u"Clear memory & reset file to zero"_s;
    QTest::newRow("mnemonic") << u"<&R>ead"_s << u"<R>ead"_s;
    QTest::newRow("plain") << u"Writing ...QUORVEL.OQX"_s << u"Writing ...QUORVEL.OQX"_s;
    QTest::newRow("three ampersands") << u"a&&&b"_s << u"a&b"_s;
    QTest::newRow("empty") << QString() << QString();
}

void PanelPainterTest::shownText() {
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    // The qualification is needed because the test slot of the same name hides the free function
    // inside the class.
    QCOMPARE(quorvel::shownText(stored), shown);
}

QTEST_MAIN(PanelPainterTest)
#include "tst_panelpainter.moc"
