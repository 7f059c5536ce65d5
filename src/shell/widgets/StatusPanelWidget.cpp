#include "StatusPanelWidget.h"

#include "PanelPainter.h"

#include <QPainter>

namespace quorvel {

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
    textBox_ = place.text.exclusive().translated(-panel.topLeft());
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
