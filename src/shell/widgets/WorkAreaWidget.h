// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window below its menu bar: the toolbar, the three lines under it, an empty
// light-grey area and the status bar along the bottom edge.

#include <QWidget>

namespace quorvel {

class StatusPanelWidget;
class ToolbarWidget;

class WorkAreaWidget final : public QWidget {
    Q_OBJECT
public:
    explicit WorkAreaWidget(QWidget* parent);

    ToolbarWidget* toolbar() const { return toolbar_; }
    StatusPanelWidget* statusLine() const { return statusLine_; }
    StatusPanelWidget* datePanel() const { return datePanel_; }
    StatusPanelWidget* clockPanel() const { return clockPanel_; }

Q_SIGNALS:
    void rightButtonPressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    ToolbarWidget* toolbar_;
    StatusPanelWidget* statusLine_;
    StatusPanelWidget* datePanel_;
    StatusPanelWidget* clockPanel_;
};

}  // namespace quorvel
