// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/widgets/WorkAreaWidget.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

#include "shell/widgets/PanelPainter.h"
#include "shell/widgets/StatusBarLayout.h"
#include "shell/widgets/StatusPanelWidget.h"
#include "shell/widgets/ToolbarWidget.h"

namespace quorvel {

// Holds the toolbar and the three status panels and paints what lies between them. The constructor
// creates the four children, which Qt deletes together with this widget, but gives them no places;
// resizeEvent does that from the current width and height. paintEvent draws the grey background
// and the three lines. A right press leaves the widget as the signal rightButtonPressed.
WorkAreaWidget::WorkAreaWidget(QWidget* parent)
    : QWidget(parent),
      toolbar_(new ToolbarWidget(this)),
      // Created in drawing order: where panels meet, the later one is on top.
      statusLine_(new StatusPanelWidget(
          Qt::AlignLeft, QCoreApplication::translate("quorvel::WorkAreaWidget", "Status line"),
          StatusPanelWidget::Voice::StatusBar, this)),
      datePanel_(new StatusPanelWidget(
          Qt::AlignHCenter, QCoreApplication::translate("quorvel::WorkAreaWidget", "Date"),
          StatusPanelWidget::Voice::Quiet, this)),
      clockPanel_(new StatusPanelWidget(
          Qt::AlignHCenter, QCoreApplication::translate("quorvel::WorkAreaWidget", "Clock"),
          StatusPanelWidget::Voice::Quiet, this)) {
    setObjectName(QStringLiteral("workArea"));
    setAccessibleName(QCoreApplication::translate("quorvel::WorkAreaWidget", "Work area"));
    // Qt no longer clears the background first, so paintEvent has to cover the whole rectangle
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    statusLine_->setObjectName(QStringLiteral("statusLine"));
    datePanel_->setObjectName(QStringLiteral("datePanel"));
    clockPanel_->setObjectName(QStringLiteral("clockPanel"));
}

void WorkAreaWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The fill comes before the lines, which it would otherwise cover.
    painter.fillRect(rect(), toQColor(colours::LightGrey));
    const auto line = [&](int y, Rgb colour) {
        painter.fillRect(QRect(0, y, width(), 1), toQColor(colour));
    };
    line(SeparatorWhiteY, colours::White);
    line(SeparatorGreyY, colours::Grey);
    line(SeparatorBlackY, colours::Black);
}

void WorkAreaWidget::resizeEvent(QResizeEvent*) {
    // Qt sends a resize event before the widget is first shown, so the children get their places
    // without a call from the constructor.
    toolbar_->setGeometry(0, 0, width(), ToolbarHeight);
    const StatusBarLayout layout = statusBarLayout(width(), height());
    statusLine_->place(layout.statusLine);
    datePanel_->place(layout.datePanel);
    clockPanel_->place(layout.clockPanel);
    // A new size repaints the whole window, and every repaint starts with an empty line.
    statusLine_->forgetText();
}

void WorkAreaWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        event->accept();
        Q_EMIT rightButtonPressed();
        return;
    }
    // The base class ignores the press, so it goes on to the parent widget.
    QWidget::mousePressEvent(event);
}

}  // namespace quorvel
