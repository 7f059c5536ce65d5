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

class MainSurface;
class NestedLoopFilter;

// "courier new", 14 pixels: the metric-compatible face Linux has.
QFont viewerFont();

// The client area: draws the lines of the page and tells a screen reader what they are.
class ViewerCanvas final : public QWidget {
public:
    explicit ViewerCanvas(QWidget* parent);

    void setLines(const std::vector<QByteArray>& lines);
    void setPage(int topLine, int startColumn);
    int lineHeight() const;
    int characterWidth() const;
    int linesPerPage() const;
    int visibleColumns() const;
    // The texts of the page as drawn (from the start column, v characters).
    QStringList pageTexts() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void announce();

    std::vector<QByteArray> lines_;
    int top_ = 1;
    int column_ = 1;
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
    void closeEvent(QCloseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void report(const ViewerEvent& event);
    void reportScroll(int action);
    void waitForButtonsUp();
    void fitTo(int height);

    MainSurface* surface_ = nullptr;
    ViewerCanvas* canvas_;
    QScrollBar* bar_;
    std::unique_ptr<NestedLoopFilter> filter_;
    std::deque<ViewerEvent> pending_;
    bool open_ = false;
};

}  // namespace quorvel
