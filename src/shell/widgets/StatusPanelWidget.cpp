#include "StatusPanelWidget.h"

#include "PanelPainter.h"

#include <QPainter>

namespace quorvel {
namespace {

// The last row inside the sunken edge is this many rows above the panel's bottom edge.
constexpr int SunkenEdgeBelow = 3;

}  // namespace

StatusPanelWidget::StatusPanelWidget(Qt::Alignment alignment, const QString& accessibleName,
                                     QWidget* parent)
    : QWidget(parent), alignment_(alignment) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(accessibleName);
}

void StatusPanelWidget::place(const StatusPanelPlace& place) {
    const QRect panel = place.panel.inclusive();
    setVisible(panel.isValid());
    if (panel.isValid()) setGeometry(panel);
    // The text rectangle stops a few rows above the sunken edge, less than a line of the
    // status font needs; the text may use every row inside the edges, so that descenders show.
    textBox_ = place.text.exclusive().translated(-panel.topLeft());
    textBox_.setBottom(panel.height() - SunkenEdgeBelow);
    textDrawable_ = !place.text.hasNegative();
}

void StatusPanelWidget::showText(const QString& text, Rgb colour) {
    const bool changed = text != text_;
    text_ = text;
    colour_ = colour;
    if (changed) announce();
    if (isVisible()) repaint();
}

void StatusPanelWidget::forgetText() {
    if (text_.isEmpty()) return;
    text_.clear();
    announce();
    // A repaint of the window does not reach this opaque panel: it draws itself.
    if (isVisible()) repaint();
}

void StatusPanelWidget::announce() {
    // Qt sends the DescriptionChanged event to assistive technology with every call.
    setAccessibleDescription(shownText(text_));
}

void StatusPanelWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawPanel(painter, 0, 0, width() - 1, height() - 1, PanelStyle::Sunken);
    if (textDrawable_) drawPanelText(painter, textBox_, alignment_, text_, colour_);
}

}  // namespace quorvel
