// SPDX-License-Identifier: GPL-3.0-or-later
// The work area as drawn: the lines under the toolbar, the three sunken panels of the
// status bar and the texts in them.

#include <QPainter>

#include "WindowFixture.h"
#include "shell/widgets/PanelPainter.h"
#include "shell/widgets/StatusPanelWidget.h"

using namespace quorvel;
using namespace quorvel::testing;
using namespace Qt::StringLiterals;

namespace {

// Checks the work area by taking a picture of it and reading pixels. Frame lines are compared as
// exact colours at fixed offsets from the bottom and right edges, while text is found by hue
// through reddish and bluish, since antialiased glyphs have no single colour. A test changes the
// status text first and then takes a fresh picture, because an image taken earlier does not follow
// the widget. The _data slots supply the rows for the test of the same name.
const QColor LightGrey(192, 192, 192);
const QColor Grey(130, 130, 130);
const QColor White(255, 255, 255);
const QColor Black(0, 0, 0);

// The margin of 60 admits antialiased edges but no grey, whose channels are equal. Pure red over
// the 192 grey leads by 255 times its coverage: at a quarter covered it is about (208, 144, 144),
// a lead of 64, and just passes.
bool reddish(QRgb c) {
    return qRed(c) > qGreen(c) + 60 && qRed(c) > qBlue(c) + 60;
}
bool bluish(QRgb c) {
    return qBlue(c) > qRed(c) + 60 && qBlue(c) > qGreen(c) + 60;
}

// Pixels in [left, right) x [top, bottom) that pass the test.
template <typename Test>
int count(const QImage& image, int left, int top, int right, int bottom, Test test) {
    int n = 0;
    // Clamping keeps pixel() inside the image, so a rectangle that is empty or wholly outside
    // counts 0. A check that expects 0 therefore needs coordinates that really lie in the picture.
    for (int y = std::max(top, 0); y < std::min(bottom, image.height()); ++y)
        for (int x = std::max(left, 0); x < std::min(right, image.width()); ++x)
            if (test(image.pixel(x, y))) ++n;
    return n;
}

// Tries columns one pixel wide from the left. With no passing pixel the answer is -1, which the
// caller's lower bound of 7 rejects.
int leftmost(const QImage& image, int top, int bottom, bool (*test)(QRgb)) {
    for (int x = 0; x < image.width(); ++x)
        if (count(image, x, top, x + 1, bottom, test) > 0) return x;
    return -1;
}

}  // namespace

class StatusBarTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void separatorLines_data();
    void separatorLines();
    void sunkenPanels_data();
    void sunkenPanels();
    void dateAndClockInBlue();
    void statusTextShownAndCleared();
    void statusTextClippedToItsRectangle();
    void wholeGlyphsShow_data();
    void wholeGlyphsShow();
    void repaintErasesStatusText();
    void narrowClientDrawsNoStatusText();
};

void StatusBarTest::separatorLines_data() {
    QTest::addColumn<int>("y");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("white") << 36 << White;
    QTest::newRow("grey") << 37 << Grey;
    QTest::newRow("background") << 38 << LightGrey;
    QTest::newRow("background too") << 39 << LightGrey;
    QTest::newRow("black") << 40 << Black;
    QTest::newRow("empty work area") << 200 << LightGrey;
}

void StatusBarTest::separatorLines() {
    QFETCH(int, y);
    QFETCH(QColor, colour);
    WindowFixture f;
    const QImage image = f.workImage();
    QCOMPARE(image.width(), 552);
    // Both ends and the middle, so a line that stops short of an edge fails.
    for (int x : {0, 276, 551}) QCOMPARE(image.pixelColor(x, y), colour);
}

void StatusBarTest::sunkenPanels_data() {
    QTest::addColumn<int>("x1");  // from the right edge of the work area
    QTest::addColumn<int>("x2");
    // With a width of 552 the three rows become 0 to 352, 352 to 472 and 472 to 552: neighbours
    // share a boundary and leave no gap.
    QTest::newRow("status line") << -552 << -200;
    QTest::newRow("date") << -200 << -80;
    QTest::newRow("clock") << -80 << 0;
}

void StatusBarTest::sunkenPanels() {
    QFETCH(int, x1);
    QFETCH(int, x2);
    WindowFixture f;
    const QImage image = f.workImage();
    const int w = image.width(), h = image.height();
    QCOMPARE(w, 552);
    QCOMPARE(h, f.window->height() - f.work().y());
    x1 += w;
    x2 += w;
    const int y1 = h - 22, y2 = h - 2;
    const int mid = (x1 + x2) / 2;

    QCOMPARE(image.pixelColor(mid, y1 - 1), LightGrey);  // above the bar
    QCOMPARE(image.pixelColor(mid, y1), Black);          // the top line
    QCOMPARE(image.pixelColor(x1 + 1, y1), Black);
    // The frame is inset by 3 pixels. For the date panel x1 = 352 puts the grey edge at 355, with
    // plain background still at 354, and x2 = 472 puts the white edge at 469.
    QCOMPARE(image.pixelColor(x1 + 3, y1 + 10), Grey);   // left edge
    QCOMPARE(image.pixelColor(mid, y1 + 3), Grey);       // top edge
    QCOMPARE(image.pixelColor(x2 - 3, y1 + 10), White);  // right edge
    QCOMPARE(image.pixelColor(mid, y2 - 1), White);      // bottom edge
    QCOMPARE(image.pixelColor(mid, y2 - 2), LightGrey);  // under the text rectangle
    QCOMPARE(image.pixelColor(x1 + 2, y1 + 10), LightGrey);
    QCOMPARE(image.pixelColor(mid, y2), LightGrey);     // the panel's last row, filled
    QCOMPARE(image.pixelColor(mid, h - 1), LightGrey);  // below the bar
}

void StatusBarTest::dateAndClockInBlue() {
    WindowFixture f;
    const QImage image = f.workImage();
    const int w = image.width(), h = image.height();
    // A lower bound instead of an exact count, since the number of ink pixels changes with the
    // digits shown.
    QVERIFY(count(image, w - 200, h - 18, w - 80, h - 5, bluish) > 20);
    QVERIFY(count(image, w - 80, h - 18, w, h - 5, bluish) > 20);
    QCOMPARE(count(image, 0, h - 22, w - 200, h, bluish), 0);  // an empty status line
}

void StatusBarTest::statusTextShownAndCleared() {
    WindowFixture f;
    const int w = 552, h = f.work().height();

    f.window->writeStatus(u"Quorvel is empty!"_s, colours::Red);
    QImage image = f.workImage();
    QVERIFY(count(image, 7, h - 18, w - 200, h - 5, reddish) > 30);
    QCOMPARE(count(image, 0, 0, w, h - 18, reddish), 0);
    QCOMPARE(count(image, 0, h - 3, w, h, reddish), 0);  // inside the sunken edge
    // A glyph's side bearing can set its first ink slightly right of the text's origin, hence 7 to
    // 9 and not exactly 7.
    const int left = leftmost(image, h - 18, h - 5, reddish);
    QVERIFY2(left >= 7 && left <= 9, qPrintable(QString::number(left)));  // left-aligned at 7

    f.window->clearStatus();
    image = f.workImage();
    QCOMPARE(count(image, 0, h - 22, w, h, reddish), 0);
    QCOMPARE(f.work().statusLine()->text(), QString());
}

void StatusBarTest::statusTextClippedToItsRectangle() {
    WindowFixture f;
    const int w = 552, h = f.work().height();
    f.window->writeStatus(QString(200, u'W'), colours::Red);
    const QImage image = f.workImage();
    // The text has to reach the last 60 pixels before the panel's end at 352; one that fell short
    // would pass the next check without ever being clipped.
    QVERIFY(count(image, w - 260, h - 18, w - 200, h - 5, reddish) > 30);
    QCOMPARE(count(image, w - 200, 0, w, h, reddish), 0);
}

void StatusBarTest::wholeGlyphsShow_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("descenders") << u"gjpqy, typing"_s;
    QTest::newRow("ascenders and capitals") << u"Quorvel [Max]: \u00c9t\u00e9 {}|"_s;
}

void StatusBarTest::wholeGlyphsShow() {
    QFETCH(QString, text);
    WindowFixture f;
    const int h = f.work().height();
    f.window->writeStatus(text, colours::Red);
    const int shown = count(f.workOnScreen(), 0, h - 22, 552 - 200, h, reddish);

    // The same text drawn with room all round.
    QImage free(400, 60, QImage::Format_RGB32);
    // A new QImage has undefined pixels. The grey must match the status bar's background, because
    // the blend with it decides which edge pixels pass reddish.
    free.fill(LightGrey);
    QPainter painter(&free);
    painter.setFont(statusFont());
    painter.setPen(QColor(255, 0, 0));
    painter.drawText(QRect(7, 20, 300, 20), Qt::AlignLeft | Qt::AlignVCenter, text);
    painter.end();
    // Keeps the equality below from holding with nothing drawn, 0 against 0.
    QVERIFY(shown > 30);
    QCOMPARE(shown, count(free, 0, 0, free.width(), free.height(), reddish));
}

void StatusBarTest::repaintErasesStatusText() {
    WindowFixture f;
    const int h = f.work().height();
    f.window->writeStatus(u"Writing ..."_s, colours::Red);
    QVERIFY(count(f.workOnScreen(), 0, h - 22, 552, h, reddish) > 30);
    f.window->redraw();
    QCOMPARE(count(f.workOnScreen(), 0, h - 22, 552, h, reddish), 0);
    QCOMPARE(count(f.workImage(), 0, h - 22, 552, h, reddish), 0);

    // The redraw has removed the text, so it is written again to give the resize something to
    // erase.
    f.window->writeStatus(u"Writing ..."_s, colours::Red);
    f.window->resize(600, f.window->height());  // a new size repaints everything
    QCOMPARE(count(f.workImage(), 0, f.work().height() - 22, 600, f.work().height(), reddish), 0);
}

void StatusBarTest::narrowClientDrawsNoStatusText() {
    // The window keeps its width; a work area alone can still be made this narrow.
    WorkAreaWidget work(nullptr);
    // At this width the status line would end at 180 - 200 = -20 and has no room at all, while the
    // clock still fits at 100 to 180.
    work.resize(180, 432);
    work.show();
    QVERIFY(QTest::qWaitForWindowExposed(&work));
    work.statusLine()->showText(u"Quorvel is empty!"_s, colours::Red);
    const QImage image = work.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int h = image.height();
    QCOMPARE(count(image, 0, h - 22, 180, h, reddish), 0);
    // The clock still has its place at the right edge.
    work.clockPanel()->showText(u"09:05:03"_s, colours::Blue);
    QVERIFY(count(work.grab().toImage(), 100, h - 18, 180, h - 5, bluish) > 20);
}

QTEST_MAIN(StatusBarTest)
#include "tst_statusbar.moc"
