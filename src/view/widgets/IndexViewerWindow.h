// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The index viewer on screen: a top-level window of numbered lines, yellow on black, with
// a vertical scroll bar, at the top left of the screen. It only shows pages and reports
// keys, scroll requests, the right button and the close command; the paging rules are
// the command logic's. Only the lines of the page are drawn, however many there are.

#include <QByteArray>
#include <QFont>
#include <QPointer>
#include <QWidget>
#include <deque>
#include <memory>
#include <vector>

#include "platform/IndexViewer.h"

class QScrollBar;

namespace quorvel {

class Announcer;
class MainSurface;
class NestedLoopFilter;

// The viewer's face: Liberation Mono, 14 pixels, fixed pitch (any fixed-pitch face where it is
// missing).
QFont viewerFont();

// The client area: draws the lines of the page. It holds the keyboard focus, and a screen
// reader reads it as a read-only text of the page's lines (ViewerAccessible.h), each line the
// whole item whatever the start column (a reader hears the page number without scrolling to
// it), with a caret that stands at the start of the top line whenever the page changes.
class ViewerCanvas final : public QWidget {
public:
    static constexpr int TextLeft = 2;

    explicit ViewerCanvas(QWidget* parent);

    void setLines(const std::vector<QByteArray>& lines);
    // True when the page now shows other text than before.
    bool setPage(int topLine, int startColumn);
    int lineHeight() const;
    // What the font advances by for each character, as it draws them (fixed pitch).
    qreal characterAdvance() const;
    int linesPerPage() const;
    // The whole characters the font draws in the width, from the text's left margin.
    int visibleColumns() const;
    // The texts of the page as drawn (from the start column, v characters).
    QStringList pageTexts() const;
    // The page's lines whole, from their first column to their last.
    QStringList wholeTexts() const;
    // The whole lines as one text, a line end between them: what a screen reader reads.
    QString pageText() const;
    int startColumn() const { return column_; }
    // The top line, then "Lines t to u of n": what is said when the page changes.
    QString pageSummary() const;
    // The caret, an offset into pageText().
    int caret() const { return caret_; }
    void setCaret(int offset);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList texts(bool whole) const;

    std::vector<QByteArray> lines_;
    int top_ = 1;
    int column_ = 1;
    int caret_ = 0;
    QString told_;  // the page text assistive technology was last told of
};

class IndexViewerWindow final : public QWidget, public IndexViewer {
public:
    static constexpr int Width = 640;

    IndexViewerWindow();
    ~IndexViewerWindow() override;

    // The main window whose commands and clock stop while the viewer is open, and whose
    // height the viewer takes.
    void setSurface(MainSurface* surface) { surface_ = surface; }

    // IndexViewer
    void open(const QString& title, const std::vector<QByteArray>& lines) override;
    int linesPerPage() override { return canvas_->linesPerPage(); }
    int visibleColumns() override { return canvas_->visibleColumns(); }
    void showPage(int topLine, int startColumn) override;
    ViewerEvent nextEvent() override;
    void close() override;

    ViewerCanvas* canvas() const { return canvas_; }
    QScrollBar* scrollBar() const { return bar_; }
    // Events reported and not yet taken by nextEvent.
    std::size_t pendingEvents() const { return pending_.size(); }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // A key-down or shortcut check while open: the viewer's, wherever the focus is.
    bool takeKey(QEvent* event);
    void report(const ViewerEvent& event);
    void reportScroll(int action);
    void waitForButtonsUp();
    void fitTo(int height);

    MainSurface* surface_ = nullptr;
    ViewerCanvas* canvas_;
    QScrollBar* bar_;
    Announcer* announcer_;
    std::unique_ptr<NestedLoopFilter> filter_;
    std::deque<ViewerEvent> pending_;
    bool open_ = false;
};

}  // namespace quorvel
