// SPDX-License-Identifier: GPL-3.0-or-later
// The index viewer's window, offscreen: its place, colours and font, the scroll bar, the
// events it reports, the main window stopped while it is open, and the page it draws.

#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include "platform/qt/Announcer.h"
#include "platform/qt/MainSurface.h"
#include "view/ViewerRules.h"
#include "view/widgets/IndexViewerWindow.h"

using namespace quorvel;

// Lets a ViewerKey travel in a QVariant, which the "reported" test column needs. The macro has to
// stand outside any namespace, hence the full name.
Q_DECLARE_METATYPE(quorvel::ViewerKey)

namespace {

// The main window as the viewer sees it: its height and whether it takes commands.
class FakeSurface final : public MainSurface {
public:
    // The height is the part the viewer copies: it opens 640 wide whatever this width is, but 451
    // high like this window.
    FakeSurface() { main.resize(552, 451); }
    QWidget main;
    bool commands = true;
    bool clock = true;
    QWidget* widget() override { return &main; }
    QPoint clientTopLeft() const override { return {}; }
    // Only notes the last request. Both flags start true, so a test sees them go false on opening
    // and true again on closing.
    void setCommandsEnabled(bool enabled) override { commands = enabled; }
    void setClockRunning(bool running) override { clock = running; }
};

// Each line is 5 + 1 + 75 = 81 characters, the number right-aligned in the first five. Line n is
// element n - 1.
std::vector<QByteArray> numbered(int n) {
    std::vector<QByteArray> lines;
    for (int i = 1; i <= n; ++i)
        lines.push_back(QByteArray::number(i).rightJustified(5, ' ') + ' ' +
                        QByteArray("Recipe ").append(QByteArray::number(i)).leftJustified(75, ' '));
    return lines;
}

// Items as the viewer numbers them, a page number in their last columns.
std::vector<QByteArray> numberedItems(int n) {
    // The widths add up to the same 81 characters: 5 for the number, 28, 16 and 25 for the texts,
    // 3 for the page, and four single spaces between them. Item 40 ends in 140.
    std::vector<QByteArray> lines;
    for (int i = 1; i <= n; ++i)
        lines.push_back(QByteArray::number(i).rightJustified(5, ' ') + ' ' +
                        QByteArray("Recipe ").append(QByteArray::number(i)).leftJustified(28, ' ') +
                        ' ' + QByteArray("Soups").leftJustified(16, ' ') + ' ' +
                        QByteArray("Hollowmere Kitchen Book").leftJustified(25, ' ') + ' ' +
                        QByteArray::number(100 + i).rightJustified(3, ' '));
    return lines;
}

// The rightmost column of the image with anything but black in it, or -1.
int rightmostInk(const QImage& image) {
    // Goes column by column from the right and stops at the first pixel that is not black, so it
    // needs a black background. A faint smoothed edge counts as ink too.
    for (int x = image.width() - 1; x >= 0; --x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixelColor(x, y) != QColor(Qt::black)) return x;
    return -1;
}

}  // namespace

// Each test gets a fresh viewer on a fake main window, opens it on generated lines and acts on it
// as a user would. Input does not move the page: the viewer queues it as ViewerEvents, which the
// tests take out with nextEvent() in the order they came. The page changes when a test calls
// showPage() with a top line and a start column, both counted from 1. What is shown is then
// checked three ways: as pixels, as the canvas's texts and through the accessibility interface.
class IndexViewerWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void placeColoursAndFont();
    void scrollRange_data();
    void scrollRange();
    void keysAreReported_data();
    void keysAreReported();
    void autoRepeatIsReportedEachTime();
    void closeAndRightButtonAreReported();
    void scrollBarRequests();
    void mainWindowStoppedWhileOpen();
    void drawsThePageAndSaysWhatItShows();
    void pageIsReadAsTextLineByLine_data();
    void pageIsReadAsTextLineByLine();
    void aNewPageIsToldAndSaid();
    void rightBringsThePageNumberIntoView();

private:
    FakeSurface* surface_ = nullptr;
    IndexViewerWindow* viewer_ = nullptr;
    void openOn(int lines);
};

// Runs before each test and each data row, so no queued event or scroll position carries over. The
// surface is set before open(), which stops its commands and clock.
void IndexViewerWindowTest::init() {
    surface_ = new FakeSurface;
    viewer_ = new IndexViewerWindow;
    viewer_->setSurface(surface_);
}

// The viewer goes first because it works on the surface it was given. Neither has a parent to
// delete it, and this also runs after a failed check.
void IndexViewerWindowTest::cleanup() {
    delete viewer_;
    delete surface_;
}

// Waits until the window is really on screen, since sizes, focus and drawing are settled only
// then.
void IndexViewerWindowTest::openOn(int lines) {
    viewer_->open(QStringLiteral("notes.oqx"), numbered(lines));
    viewer_->showPage(1, 1);
    QVERIFY(QTest::qWaitForWindowExposed(viewer_));
}

void IndexViewerWindowTest::placeColoursAndFont() {
    // Asking for the id creates the native window. Without it windowHandle() would be null and the
    // transient parent check below would have nothing to compare with.
    surface_->main.winId();  // the main window is on screen
    openOn(100);

    QCOMPARE(viewer_->windowTitle(), QStringLiteral("notes.oqx"));
    QCOMPARE(viewer_->pos(), QPoint(0, 0));
    // The width is the viewer's own, the height that of the main window, which is 552 by 451.
    QCOMPARE(viewer_->size(), QSize(640, 451));
    // A dialog's frame over the main window: nothing to minimise it with.
    QCOMPARE(viewer_->windowType(), Qt::Dialog);
    QVERIFY(viewer_->windowFlags().testFlags(Qt::WindowTitleHint | Qt::WindowSystemMenuHint));
    QVERIFY(
        !(viewer_->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(viewer_->windowHandle()->transientParent(), surface_->main.windowHandle());
    QCOMPARE(viewer_->minimumSize(), viewer_->maximumSize());  // no sizing
    // QFontInfo tells which font is really used, not which was asked for, so a substitute font
    // fails here.
    const QFontInfo font(viewer_->canvas()->font());
    QCOMPARE(font.family(), QStringLiteral("Liberation Mono"));
    QCOMPARE(font.pixelSize(), 14);
    QVERIFY(font.fixedPitch());

    const QImage page = viewer_->canvas()->grab().toImage();
    // The bottom right corner lies away from the text, so it shows the background.
    QCOMPARE(page.pixelColor(page.width() - 1, page.height() - 1), QColor(Qt::black));
    // Counts pixels of the exact text colour in the first line's left part. Smoothed edges are
    // blended with black and do not count, so the limit is low.
    int yellow = 0;
    for (int x = 0; x < 200; ++x)
        for (int y = 0; y < viewer_->canvas()->lineHeight(); ++y)
            if (page.pixelColor(x, y) == QColor(255, 255, 0)) ++yellow;
    QVERIFY2(yellow > 20, "the first line is drawn in yellow");
}

void IndexViewerWindowTest::scrollRange_data() {
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<bool>("enabled");
    // The bar runs from 1 to one less than the number of lines, but never below 1: 100 lines give
    // 99, 2 give 1. With 2 lines the range is a single value and the bar is still enabled; only
    // the single line disables it.
    QTest::newRow("100 lines") << 100 << 99 << true;
    QTest::newRow("2 lines") << 2 << 1 << true;
    QTest::newRow("1 line: nothing to scroll") << 1 << 1 << false;
}

void IndexViewerWindowTest::scrollRange() {
    QFETCH(int, lines);
    QFETCH(int, maximum);
    QFETCH(bool, enabled);
    openOn(lines);

    QCOMPARE(viewer_->scrollBar()->minimum(), 1);
    QCOMPARE(viewer_->scrollBar()->maximum(), maximum);
    QCOMPARE(viewer_->scrollBar()->isEnabled(), enabled);
    QVERIFY(viewer_->scrollBar()->orientation() == Qt::Vertical);
    viewer_->showPage(qMin(lines, 40), 1);
    QCOMPARE(viewer_->scrollBar()->value(), qMin(qMin(lines, 40), maximum));
}

void IndexViewerWindowTest::keysAreReported_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<ViewerKey>("reported");
    QTest::newRow("Up") << int(Qt::Key_Up) << ViewerKey::Up;
    QTest::newRow("Down") << int(Qt::Key_Down) << ViewerKey::Down;
    QTest::newRow("Page Up") << int(Qt::Key_PageUp) << ViewerKey::PageUp;
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << ViewerKey::PageDown;
    QTest::newRow("Home") << int(Qt::Key_Home) << ViewerKey::Home;
    QTest::newRow("End") << int(Qt::Key_End) << ViewerKey::End;
    QTest::newRow("Left") << int(Qt::Key_Left) << ViewerKey::Left;
    QTest::newRow("Right") << int(Qt::Key_Right) << ViewerKey::Right;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << ViewerKey::Escape;
    // Keys without a meaning of their own are still reported, as Other, and not dropped. Tab is
    // among them, which Qt would otherwise use to move the focus.
    QTest::newRow("Shift") << int(Qt::Key_Shift) << ViewerKey::Other;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << ViewerKey::Other;
    QTest::newRow("a letter") << int(Qt::Key_V) << ViewerKey::Other;
}

void IndexViewerWindowTest::keysAreReported() {
    QFETCH(int, key);
    QFETCH(ViewerKey, reported);
    openOn(100);

    // A click is a press and a release; the count below shows that the release adds no event.
    QTest::keyClick(viewer_, Qt::Key(key));

    QCOMPARE(viewer_->pendingEvents(), std::size_t(1));  // the key-down only
    const ViewerEvent event = viewer_->nextEvent();
    QCOMPARE(event.type, ViewerEvent::Type::Key);
    QCOMPARE(event.key, reported);
}

void IndexViewerWindowTest::autoRepeatIsReportedEachTime() {
    openOn(100);

    for (int i = 0; i < 3; ++i) {
        // Built by hand to set the auto-repeat flag, which is the last argument: the first press
        // is a fresh one, the next two are repeats. sendEvent() delivers at once, so the event may
        // live on the stack.
        QKeyEvent held(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier, QString(), i > 0);
        QApplication::sendEvent(viewer_, &held);
    }

    QCOMPARE(viewer_->pendingEvents(), std::size_t(3));
    for (int i = 0; i < 3; ++i) QCOMPARE(viewer_->nextEvent().key, ViewerKey::Other);
}

void IndexViewerWindowTest::closeAndRightButtonAreReported() {
    openOn(100);

    // The base class's close() is named because the viewer has a close() of its own that really
    // closes it. This one acts like the window's close button, which the viewer turns into a
    // request.
    viewer_->QWidget::close();
    QVERIFY(viewer_->isVisible());  // the command logic closes it
    QCOMPARE(viewer_->nextEvent().type, ViewerEvent::Type::CloseRequest);

    // QTest presses the modifier before the key itself, so this one click queues two events.
    QTest::keyClick(viewer_, Qt::Key_F4, Qt::AltModifier);
    QCOMPARE(viewer_->nextEvent().key, ViewerKey::Other);  // Alt, a key-down of its own
    QCOMPARE(viewer_->nextEvent().type, ViewerEvent::Type::CloseRequest);

    // The right button anywhere in the program's windows, the main window included.
    QTest::mousePress(&surface_->main, Qt::RightButton);
    QTest::mouseRelease(&surface_->main, Qt::RightButton);
    QCOMPARE(viewer_->nextEvent().type, ViewerEvent::Type::RightButton);
}

void IndexViewerWindowTest::scrollBarRequests() {
    openOn(100);
    viewer_->showPage(10, 1);

    // Both actions are triggered before either event is read, so this also checks that the
    // requests keep their order.
    viewer_->scrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    viewer_->scrollBar()->triggerAction(QAbstractSlider::SliderPageStepSub);

    ViewerEvent e = viewer_->nextEvent();
    QCOMPARE(e.type, ViewerEvent::Type::Scroll);
    QCOMPARE(e.code, ScrollCode::LineDown);
    QCOMPARE(e.barPosition, 10);
    e = viewer_->nextEvent();
    QCOMPARE(e.code, ScrollCode::PageUp);
    QCOMPARE(e.barPosition, 10);  // the bar moves only with the page
    QCOMPARE(viewer_->scrollBar()->value(), 10);

    // Here the event carries the position asked for, 57, in trackPosition; the line and page steps
    // are told apart by their code alone.
    viewer_->scrollBar()->setSliderPosition(57);  // dragging the thumb
    e = viewer_->nextEvent();
    QCOMPARE(e.code, ScrollCode::ThumbTrack);
    QCOMPARE(e.trackPosition, 57);
}

void IndexViewerWindowTest::mainWindowStoppedWhileOpen() {
    openOn(10);
    QVERIFY(!surface_->commands);
    QVERIFY(!surface_->clock);

    // The viewer's own close(), which gives the main window its commands and clock back.
    viewer_->close();

    QVERIFY(surface_->commands);
    QVERIFY(surface_->clock);
    QVERIFY(!viewer_->isVisible());
    QTest::keyClick(viewer_, Qt::Key_Up);
    // A closed viewer records nothing, so a late key cannot be waiting when it is next opened.
    QCOMPARE(viewer_->pendingEvents(), std::size_t(0));
}

void IndexViewerWindowTest::drawsThePageAndSaysWhatItShows() {
    openOn(16000);
    ViewerCanvas* canvas = viewer_->canvas();
    const int p = canvas->linesPerPage();
    // Whole lines only: the division drops a partly visible line at the bottom.
    QCOMPARE(p, canvas->height() / canvas->lineHeight());
    QVERIFY(p >= 20);

    viewer_->showPage(15000, 3);

    const QStringList texts = canvas->pageTexts();
    QCOMPARE(texts.size(), p);  // only the lines on the page
    // Start column 3 is index 2 in the line, hence mid(2), cut to the columns that fit. The text
    // therefore begins with "000 Recipe 15000".
    QCOMPARE(texts.first(),
             QString::fromLatin1(numbered(15000).back().mid(2, canvas->visibleColumns())));
    QCOMPARE(canvas->accessibleDescription(),
             QStringLiteral("Lines 15000 to %1 of 16000").arg(15000 + p - 1));

    viewer_->showPage(16000 - 2, 1);  // the last lines: fewer than a page
    QCOMPARE(canvas->pageTexts().size(), 3);
}

void IndexViewerWindowTest::pageIsReadAsTextLineByLine_data() {
    QTest::addColumn<int>("startColumn");
    QTest::newRow("from the first column") << 1;
    // Far enough right that the number and the title are out of view, yet the text read out must
    // still hold them.
    QTest::newRow("scrolled right") << 40;
}

// Line by line from the start, each line whole, its page number included, however far the
// page is scrolled to the right; the caret on the top line.
void IndexViewerWindowTest::pageIsReadAsTextLineByLine() {
    QFETCH(int, startColumn);
    const std::vector<QByteArray> items = numberedItems(100);
    viewer_->open(QStringLiteral("notes.oqx"), items);
    QVERIFY(QTest::qWaitForWindowExposed(viewer_));
    viewer_->showPage(40, startColumn);
    ViewerCanvas* canvas = viewer_->canvas();
    QCOMPARE(canvas->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(viewer_->focusProxy(), canvas);
    QAccessibleInterface* page = QAccessible::queryAccessibleInterface(canvas);
    QVERIFY(page);
    QCOMPARE(page->role(), QAccessible::EditableText);
    // The role is that of an editable text, so the read-only state is what tells a reader that it
    // cannot be changed.
    QVERIFY(page->state().readOnly && page->state().focusable && page->state().multiLine);
    QAccessibleTextInterface* text = page->textInterface();
    QVERIFY(text);

    const auto lineCount = canvas->pageTexts().size();
    QVERIFY(lineCount >= 20);
    // Follows the expected start of each line in the joined text. A line takes 81 characters and a
    // line break, so the starts are 0, 82, 164 and so on.
    int offset = 0;
    for (qsizetype k = 0; k < lineCount; ++k) {
        const QString whole = QString::fromLatin1(items[std::size_t(40 + k - 1)]);
        int start = -1;
        int end = -1;
        const QString line = text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
        // The line may come with its line break, which is taken off before comparing.
        QCOMPARE(line.chopped(line.endsWith(u'\n') ? 1 : 0), whole);
        QCOMPARE(start, offset);
        offset += int(whole.size()) + 1;
    }
    // The loop counted a break after each line, but the last line has none.
    QCOMPARE(text->characterCount(), offset - 1);
    QCOMPARE(text->cursorPosition(), 0);
    QVERIFY(text->text(0, NumberedLineLength).endsWith(QStringLiteral("Book   140")));

    // The third line's character in the sixth column drawn stands where it is drawn.
    const int third = 2 * (NumberedLineLength + 1);
    // The text holds whole lines, so the columns scrolled away have to be added: 164 + 0 + 5 = 169
    // from column 1, and 164 + 39 + 5 = 208 from column 40.
    const int character = third + (startColumn - 1) + 5;
    const QRect place = text->characterRect(character);
    // The rectangle is in screen coordinates and has to be brought back to the canvas. Its place
    // is the same for both rows, since it depends on the drawn column and not on the start column.
    QCOMPARE(canvas->mapFromGlobal(place.topLeft()),
             QPoint(ViewerCanvas::TextLeft + qRound(5 * canvas->characterAdvance()),
                    2 * canvas->lineHeight()));
    QCOMPARE(text->offsetAtPoint(place.center()), character);
    // pageTexts() holds only what is drawn, so index 5 is the sixth visible column however far the
    // page is scrolled.
    QCOMPARE(text->text(character, character + 1), canvas->pageTexts()[2].mid(5, 1));

    // A reader may move the caret within the page; the page stays where it is.
    text->setCursorPosition(third);
    QCOMPARE(text->cursorPosition(), third);
    text->setCursorPosition(100000);
    // A position past the end is brought back to the end of the text.
    QCOMPARE(text->cursorPosition(), text->characterCount());
}

void IndexViewerWindowTest::aNewPageIsToldAndSaid() {
    openOn(100);
    auto* announcer = viewer_->findChild<Announcer*>();
    QVERIFY(announcer);
    QSignalSpy said(announcer, &Announcer::said);
    const int p = viewer_->canvas()->linesPerPage();

    // Moved away from 0 first, otherwise the check that a new page resets it would prove nothing.
    viewer_->canvas()->setCaret(12);
    viewer_->showPage(2, 1);                  // Down
    QCOMPARE(viewer_->canvas()->caret(), 0);  // back on the top line
    // The announcement may come late, so the macro keeps the event loop running until it arrives
    // or the time is up.
    QTRY_COMPARE(said.size(), 1);             // at most a second after the page before
    // The padding of the columns is squeezed out of what is said. The last line is 2 + p - 1,
    // which is p + 1.
    QCOMPARE(said.last().at(0).toString(),
             QStringLiteral("2 Recipe 2, Lines 2 to %1 of 100").arg(p + 1));

    viewer_->showPage(2, 1);  // the same page again (End on the last page): nothing new to tell
    QCOMPARE(said.size(), 1);

    // Opening must also forget which page was last told, or the first page could be taken for an
    // old one.
    viewer_->open(QStringLiteral("notes.oqx"), numbered(100));
    viewer_->showPage(1, 1);  // opened again: the first page is said anew
    QTRY_COMPARE(said.size(), 2);
    QCOMPARE(said.last().at(0).toString(),
             QStringLiteral("1 Recipe 1, Lines 1 to %1 of 100").arg(p));
}

void IndexViewerWindowTest::rightBringsThePageNumberIntoView() {
    const QByteArray line = QByteArray("    1 ") + QByteArray("Onion soup").leftJustified(28) +
                            ' ' + QByteArray("Soups").leftJustified(16) + ' ' +
                            QByteArray("Winter Kitchen").leftJustified(25) + " 987";
    QCOMPARE(line.size(), NumberedLineLength);
    viewer_->open(QStringLiteral("notes.oqx"), {line});
    QVERIFY(QTest::qWaitForWindowExposed(viewer_));
    ViewerCanvas* canvas = viewer_->canvas();
    const int v = canvas->visibleColumns();

    // As far as Right goes.
    viewer_->showPage(1, fitColumn(NumberedLineLength, ViewerMetrics{1, 1, v}));
    // The start column asked for was the line's last, 81, and fitColumn() brought it back to fit v
    // columns. With v = 78, for example, a start at column 4 shows columns 4 to 81, page number
    // included.
    const QString shown = canvas->pageTexts().first();
    QVERIFY2(shown.endsWith(QStringLiteral(" 987")), qPrintable(shown));

    // The same text drawn where nothing clips it: its last pixel must be on the page too.
    QImage unclipped(canvas->width() + 200, canvas->lineHeight(), QImage::Format_RGB32);
    unclipped.fill(Qt::black);
    {
        // The inner block ends the painter before the image is read.
        QPainter painter(&unclipped);
        painter.setFont(canvas->font());
        painter.setPen(QColor(255, 255, 0));
        // Starts at the canvas's left margin of 2 pixels, with the baseline one ascent down, so
        // that the two images can be compared column by column.
        painter.drawText(2, QFontMetrics(canvas->font()).ascent(), shown);
    }
    const int end = rightmostInk(unclipped);
    QVERIFY2(end < canvas->width(), qPrintable(QStringLiteral("the page number ends at x = %1, "
                                                              "the page at %2")
                                                   .arg(end)
                                                   .arg(canvas->width())));
    const QImage page = canvas->grab(QRect(0, 0, canvas->width(), canvas->lineHeight())).toImage();
    // Equal ends mean the canvas cut nothing off the last digit; a clipped one would end further
    // left.
    QCOMPARE(rightmostInk(page), end);

    // And no column more would fit.
    const qreal oneMore = QFontMetricsF(canvas->font()).horizontalAdvance(QString(v + 1, u'0'));
    QVERIFY2(2 + oneMore > canvas->width(), qPrintable(QString::number(v)));
}

// Makes a QApplication, which the widgets and the grabbed images here need.
QTEST_MAIN(IndexViewerWindowTest)
#include "tst_indexviewerwindow.moc"
