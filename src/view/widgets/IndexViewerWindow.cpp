// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/widgets/IndexViewerWindow.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>

#include "core/Windows1252.h"
#include "platform/qt/Announcer.h"
#include "platform/qt/DialogFrame.h"
#include "platform/qt/MainSurface.h"
#include "platform/qt/NestedLoopFilter.h"
#include "platform/qt/WindowAccessible.h"
#include "view/ViewerRules.h"
#include "view/widgets/ViewerAccessible.h"

namespace quorvel {

namespace {

// Draws one page of lines at a time and turns keys, scroll actions, the wheel, the right button
// and close requests into a queue of events. open loads the canvas and starts the queue, nextEvent
// runs a nested event loop until something is queued, and the caller answers with showPage, which
// moves the bar and the canvas. close ends the round and gives the main window its commands and
// clock back. Until open has run, and again after close, report drops what it is given.
const QColor ViewerText(255, 255, 0);
constexpr int WheelLines = 3;  // lines per notch of the wheel
constexpr int DefaultHeight = 480;
constexpr int ButtonWaitLimitMs = 5000;  // a release lost outside the program ends the wait

// A key without a case becomes Other and is still reported, so the paging rules decide how to
// answer it.
ViewerKey viewerKeyOf(int key) {
    switch (key) {
        case Qt::Key_Up:
            return ViewerKey::Up;
        case Qt::Key_Down:
            return ViewerKey::Down;
        case Qt::Key_PageUp:
            return ViewerKey::PageUp;
        case Qt::Key_PageDown:
            return ViewerKey::PageDown;
        case Qt::Key_Home:
            return ViewerKey::Home;
        case Qt::Key_End:
            return ViewerKey::End;
        case Qt::Key_Left:
            return ViewerKey::Left;
        case Qt::Key_Right:
            return ViewerKey::Right;
        case Qt::Key_Escape:
            return ViewerKey::Escape;
        default:
            return ViewerKey::Other;
    }
}

ScrollCode scrollCodeOf(int action) {
    switch (action) {
        case QAbstractSlider::SliderSingleStepSub:
            return ScrollCode::LineUp;
        case QAbstractSlider::SliderSingleStepAdd:
            return ScrollCode::LineDown;
        case QAbstractSlider::SliderPageStepSub:
            return ScrollCode::PageUp;
        case QAbstractSlider::SliderPageStepAdd:
            return ScrollCode::PageDown;
        case QAbstractSlider::SliderMove:
            return ScrollCode::ThumbTrack;
        default:
            return ScrollCode::Other;
    }
}

// Only the type is set here; callers fill in the key or the scroll code afterwards, and the other
// fields keep their defaults.
ViewerEvent eventOfType(ViewerEvent::Type type) {
    ViewerEvent e;
    e.type = type;
    return e;
}

}  // namespace

QFont viewerFont() {
    QFont font(QStringLiteral("Liberation Mono"));
    font.setPixelSize(14);
    // The hint and the fixed pitch steer font matching when the named face is missing. The column
    // arithmetic below needs characters of equal width.
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setWeight(QFont::Normal);
    return font;
}

// ViewerCanvas

ViewerCanvas::ViewerCanvas(QWidget* parent) : QWidget(parent) {
    installViewerAccessibility();  // before anything asks for the page's interface
    setObjectName(QStringLiteral("viewerPage"));
    setAccessibleName(QCoreApplication::translate("quorvel::IndexViewerWindow", "Index lines"));
    setFont(viewerFont());
    // Qt no longer clears the background before painting, so paintEvent must fill the whole
    // exposed rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

// Clearing told_ makes the next setPage count as a change, even when the new lines read the same
// as the old ones. The repaint, too, is left to setPage.
void ViewerCanvas::setLines(const std::vector<QByteArray>& lines) {
    lines_ = lines;
    top_ = 1;
    column_ = 1;
    told_.clear();
}

// The comparison uses whole lines, so moving from column 1 to column 9 on the same top line
// repaints but returns false. A page without text is reported every time.
bool ViewerCanvas::setPage(int topLine, int startColumn) {
    top_ = topLine;
    column_ = std::max(startColumn, 1);
    update();
    const QString text = pageText();
    if (text == told_ && !text.isEmpty()) return false;
    const int count = int(lines_.size());
    const int last = std::min(top_ + int(pageTexts().size()) - 1, count);
    setAccessibleDescription(
        QCoreApplication::translate("quorvel::IndexViewerWindow", "Lines %1 to %2 of %3")
            .arg(top_)
            .arg(last)
            .arg(count));
    QAccessibleTextUpdateEvent changed(this, 0, told_, text);
    QAccessible::updateAccessibility(&changed);
    // Assigned after the update event, which still needs the old text, and before setCaret, which
    // clamps against told_.
    told_ = text;
    setCaret(0);
    return true;
}

void ViewerCanvas::setCaret(int offset) {
    caret_ = std::clamp(offset, 0, int(told_.size()));
    QAccessibleTextCursorEvent moved(this, caret_);
    QAccessible::updateAccessibility(&moved);
}

// Never 0, because linesPerPage and the accessible interface divide by it.
int ViewerCanvas::lineHeight() const {
    return std::max(fontMetrics().lineSpacing(), 1);
}

// Whole lines only: with lines of 17 pixels, a height of 480 gives 28 and leaves 4 pixels over.
int ViewerCanvas::linesPerPage() const {
    return height() / lineHeight();
}

// Measuring a long run and dividing keeps the fraction of a pixel that a rounded width for one
// character would lose.
qreal ViewerCanvas::characterAdvance() const {
    const QString line(NumberedLineLength, u'0');
    return QFontMetricsF(font()).horizontalAdvance(line) / NumberedLineLength;
}

int ViewerCanvas::visibleColumns() const {
    // The font's rounded average width (8 for 14 pixels) is less than what it draws
    // (about 8.4 a character), so count what a line of characters really takes from x = 2.
    const QFontMetricsF metrics(font());
    const qreal room = width() - TextLeft;
    const QString sample(NumberedLineLength, u'0');
    // The division gives a first guess, and the loop takes columns off while the measured text is
    // still too wide. With 620 pixels of room and 8.4 a character, the guess is 73, which measures
    // about 613 and stands.
    int columns = int(room / characterAdvance());
    while (columns > 0 && metrics.horizontalAdvance(sample.left(columns)) > room) --columns;
    return std::max(columns, 0);
}

// Collects the lines from top_ down to the foot of the page or the last line; a top_ outside the
// lines gives an empty list. At least one line is taken even on a very low page, because the
// height is tested after the append. With 17-pixel lines and a height of 480, the loop stops at k
// = 27, since 29 * 17 = 493, which makes 28 lines.
QStringList ViewerCanvas::texts(bool whole) const {
    QStringList texts;
    const int count = int(lines_.size());
    const int v = visibleColumns();
    const int lh = lineHeight();
    for (int k = 0; top_ + k >= 1 && top_ + k <= count; ++k) {
        const QByteArray& line = lines_[std::size_t(top_ + k - 1)];
        if (whole) {
            texts.append(fromWindows1252(line));
        } else {
            // column_ is 1-based and mid is 0-based. A line that ends before the start column
            // gives an empty text, which is then padded to v blanks.
            QString text = fromWindows1252(line.mid(column_ - 1, v));
            if (text.size() < v - 1) text = text.leftJustified(v);
            texts.append(text);
        }
        if ((k + 2) * lh > height()) break;  // the next line would end below the page
    }
    return texts;
}

QStringList ViewerCanvas::pageTexts() const {
    return texts(false);
}

QStringList ViewerCanvas::wholeTexts() const {
    return texts(true);
}

// Caret and accessibility offsets count in this text, where each line end takes one position.
// Whole lines keep an offset steady while the page moves sideways.
QString ViewerCanvas::pageText() const {
    return wholeTexts().join(u'\n');
}

QString ViewerCanvas::pageSummary() const {
    const QStringList texts = wholeTexts();
    const int last = std::min(top_ + int(texts.size()) - 1, int(lines_.size()));
    return texts.value(0).trimmed() +
           QCoreApplication::translate("quorvel::IndexViewerWindow", ", Lines %1 to %2 of %3")
               .arg(top_)
               .arg(last)
               .arg(int(lines_.size()));
}

void ViewerCanvas::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::black);
    painter.setPen(ViewerText);
    painter.setBackground(Qt::black);
    painter.setBackgroundMode(Qt::OpaqueMode);
    const int lh = lineHeight();
    const int ascent = fontMetrics().ascent();
    const QStringList texts = pageTexts();
    for (int k = 0; k < texts.size(); ++k) {
        const int y = k * lh;
        // Skips lines wholly above or below the exposed rectangle, so a small repaint draws only
        // what it touches.
        if (y + lh <= event->rect().top() || y > event->rect().bottom()) continue;
        painter.drawText(ViewerCanvas::TextLeft, y + ascent, texts[k]);
    }
}

// IndexViewerWindow

IndexViewerWindow::IndexViewerWindow()
    : QWidget(nullptr, DialogFrame),
      canvas_(new ViewerCanvas(this)),
      bar_(new QScrollBar(Qt::Vertical, this)),
      announcer_(new Announcer(this)) {
    setObjectName(QStringLiteral("indexViewer"));
    installWindowAccessibility();
    setAttribute(Qt::WA_QuitOnClose, false);
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(canvas_);  // the page takes the keyboard, so a screen reader reads it
    // Keys go to the focused canvas rather than to this window, so they are caught there through
    // eventFilter.
    canvas_->installEventFilter(this);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    black.setColor(QPalette::WindowText, ViewerText);
    setPalette(black);
    setAutoFillBackground(true);

    bar_->setObjectName(QStringLiteral("viewerScrollBar"));
    bar_->setAccessibleName(QCoreApplication::translate("quorvel::IndexViewerWindow", "Top line"));
    bar_->setFocusPolicy(Qt::NoFocus);
    bar_->setSingleStep(1);
    // Qt emits actionTriggered once the slider position has moved but before the value follows.
    // That lets reportScroll read the wanted position and still undo the move.
    connect(bar_, &QAbstractSlider::actionTriggered, this,
            [this](int action) { reportScroll(action); });

    fitTo(DefaultHeight);
}

void IndexViewerWindow::fitTo(int height) {
    setFixedSize(Width, std::max(height, 1));
    const int barWidth = bar_->sizeHint().width();
    bar_->setGeometry(Width - barWidth, 0, barWidth, this->height());
    canvas_->setGeometry(0, 0, Width - barWidth, this->height());
}

IndexViewerWindow::~IndexViewerWindow() = default;

void IndexViewerWindow::open(const QString& title, const std::vector<QByteArray>& lines) {
    pending_.clear();
    // The height comes first: the page step set below is worked out from the canvas's height.
    if (surface_ && surface_->widget()) fitTo(surface_->widget()->height());
    canvas_->setLines(lines);
    setWindowTitle(title);
    setAccessibleName(title);
    // The bar's range is 1 to lines - 1, as the paging rules expect; a single line has
    // nothing to scroll to.
    bar_->setRange(1, std::max(int(lines.size()) - 1, 1));
    bar_->setEnabled(lines.size() > 1);
    bar_->setPageStep(std::max(canvas_->linesPerPage() - 1, 1));
    bar_->setValue(1);
    if (surface_) {
        surface_->setCommandsEnabled(false);
        surface_->setClockRunning(false);
        keepAbove(this, surface_->widget());
    }
    filter_ = std::make_unique<NestedLoopFilter>(
        this, [this] { report(eventOfType(ViewerEvent::Type::RightButton)); });
    // Set before show, so that keys arriving as the window appears are already queued.
    open_ = true;
    move(0, 0);
    show();
    activateWindow();
    setFocus();
}

void IndexViewerWindow::showPage(int topLine, int startColumn) {
    // Without the blocker, moving the slider here could come back through reportScroll as a
    // request from the user.
    const QSignalBlocker quiet(bar_);
    bar_->setValue(topLine);
    bar_->setSliderPosition(topLine);
    // Moving sideways leaves the whole lines unchanged, so nothing is announced for it.
    if (canvas_->setPage(topLine, startColumn)) announcer_->announce(canvas_->pageSummary());
}

// Events come out in the order they were reported, one a call. If the viewer is no longer open and
// nothing is queued, the answer is a CloseRequest, so a caller's loop gets an event to end on
// instead of waiting for good.
ViewerEvent IndexViewerWindow::nextEvent() {
    QEventLoop loop;
    while (pending_.empty() && open_) {
        if (!isVisible()) {  // closed behind the loop's back: as the close command
            report(eventOfType(ViewerEvent::Type::CloseRequest));
            break;
        }
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    }
    if (pending_.empty()) return eventOfType(ViewerEvent::Type::CloseRequest);
    ViewerEvent event = pending_.front();
    pending_.pop_front();
    // The bar stands where the last page put it; a request starts from there.
    if (event.type == ViewerEvent::Type::Scroll) event.barPosition = bar_->value();
    // The release is awaited while the viewer is still up, since the caller may close it in reply
    // to this event.
    if (event.type == ViewerEvent::Type::RightButton) waitForButtonsUp();
    return event;
}

// open_ falls first, so whatever hiding the window sets off is no longer queued. hide sends no
// close event, so closeEvent plays no part here.
void IndexViewerWindow::close() {
    open_ = false;
    filter_.reset();
    pending_.clear();
    hide();
    if (surface_) {
        surface_->setCommandsEnabled(true);
        surface_->setClockRunning(true);
        if (QWidget* main = surface_->widget()) {
            main->activateWindow();
            main->update();
        }
    }
}

bool IndexViewerWindow::event(QEvent* event) {
    return takeKey(event) || QWidget::event(event);
}

bool IndexViewerWindow::eventFilter(QObject* watched, QEvent* event) {
    return (watched == canvas_ && takeKey(event)) || QWidget::eventFilter(watched, event);
}

bool IndexViewerWindow::takeKey(QEvent* event) {
    // Every key-down, Tab and auto-repeat included, before focus handling can take it.
    if (event->type() == QEvent::KeyPress && open_) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F4 && (key->modifiers() & Qt::AltModifier)) {
            report(eventOfType(ViewerEvent::Type::CloseRequest));
        } else {
            ViewerEvent e = eventOfType(ViewerEvent::Type::Key);
            e.key = viewerKeyOf(key->key());
            report(e);
        }
        return true;
    }
    // Accepting the override makes Qt deliver the key as an ordinary KeyPress, which the branch
    // above then takes.
    if (event->type() == QEvent::ShortcutOverride && open_) {
        event->accept();  // keys are the viewer's, not the main window's shortcuts
        return true;
    }
    return false;
}

void IndexViewerWindow::closeEvent(QCloseEvent* event) {
    // The command logic decides; the window closes when it says so.
    event->ignore();
    if (open_) report(eventOfType(ViewerEvent::Type::CloseRequest));
}

void IndexViewerWindow::wheelEvent(QWheelEvent* event) {
    const int notches = event->angleDelta().y() / 120;
    ViewerEvent e = eventOfType(ViewerEvent::Type::Scroll);
    e.code = notches > 0 ? ScrollCode::LineUp : ScrollCode::LineDown;
    // Each notch becomes three single-line requests: a delta of 240 is 2 notches and queues 6
    // LineUp events, and -120 queues 3 LineDown events.
    for (int i = 0; i < std::abs(notches) * WheelLines; ++i) report(e);
    event->accept();
}

void IndexViewerWindow::report(const ViewerEvent& event) {
    if (!open_) return;
    pending_.push_back(event);
}

// Apart from a drag, the slider is put back to the current value, so the bar waits for showPage to
// move it.
void IndexViewerWindow::reportScroll(int action) {
    ViewerEvent e = eventOfType(ViewerEvent::Type::Scroll);
    e.code = scrollCodeOf(action);
    e.trackPosition = bar_->sliderPosition();
    report(e);
    // The bar moves only when the page does.
    if (action != QAbstractSlider::SliderMove) bar_->setSliderPosition(bar_->value());
}

void IndexViewerWindow::waitForButtonsUp() {
    QEventLoop loop;
    QTimer wake;  // the button state is looked at again at least this often
    // processEvents sleeps until an event arrives, so without this timer neither the buttons nor
    // the time limit would be looked at while nothing happens.
    wake.start(20);
    QElapsedTimer waited;
    waited.start();
    while (QGuiApplication::mouseButtons() != Qt::NoButton && waited.elapsed() < ButtonWaitLimitMs)
        loop.processEvents(QEventLoop::WaitForMoreEvents);
}

}  // namespace quorvel
