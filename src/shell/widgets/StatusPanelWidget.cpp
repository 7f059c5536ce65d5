// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/widgets/StatusPanelWidget.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <QTimer>

#include "platform/qt/Announcer.h"
#include "shell/widgets/PanelPainter.h"

namespace quorvel {
namespace {

// The last row inside the sunken edge is this many rows above the panel's bottom edge.
constexpr int SunkenEdgeBelow = 3;

// What assistive technology reads of a panel. Its text is asked for when wanted, so that
// the clock can run without telling anyone.
class PanelAccessible final : public QAccessibleWidget {
public:
    explicit PanelAccessible(StatusPanelWidget* panel) : QAccessibleWidget(panel) {}

    QAccessible::Role role() const override {
        const auto* panel = static_cast<const StatusPanelWidget*>(widget());
        return panel->isStatusBar() ? QAccessible::StatusBar : QAccessibleWidget::role();
    }

    QString text(QAccessible::Text kind) const override {
        const auto* panel = static_cast<const StatusPanelWidget*>(widget());
        const QString shown = shownText(panel->text());
        if (panel->isStatusBar()) {
            if (kind == QAccessible::Name) return shown;
            if (kind == QAccessible::Description) return panel->accessibleName();
        } else if (kind == QAccessible::Description) {
            return shown;
        }
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* panelAccessibleFor(const QString&, QObject* object) {
    if (auto* panel = qobject_cast<StatusPanelWidget*>(object)) return new PanelAccessible(panel);
    return nullptr;
}

}  // namespace

StatusPanelWidget::StatusPanelWidget(Qt::Alignment alignment, const QString& accessibleName,
                                     Voice voice, QWidget* parent)
    : QWidget(parent), alignment_(alignment), frameTimer_(new QTimer(this)) {
    static const bool installed = [] {
        QAccessible::installFactory(panelAccessibleFor);
        return true;
    }();
    Q_UNUSED(installed);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(accessibleName);
    if (voice == Voice::StatusBar) announcer_ = new Announcer(this);
    frameTimer_->setSingleShot(true);
    frameTimer_->setInterval(FrameMs);
    connect(frameTimer_, &QTimer::timeout, this, &StatusPanelWidget::endFrame);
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

bool StatusPanelWidget::frameOver() const {
    // A loop that lets no timer fire ends the frame by the clock.
    return !inFrame_ || frameStart_.elapsed() >= FrameMs;
}

void StatusPanelWidget::showText(const QString& text, Rgb colour) {
    colour_ = colour;
    const Announcer::Likeness likeness = Announcer::compare(text, text_);
    if (likeness != Announcer::Likeness::Same) {
        text_ = text;
        untold_ = true;
        if (likeness == Announcer::Likeness::OtherMessage) tell();  // heard as it comes
    }
    if (!frameOver()) {
        // The frame's end tells the latest text; the next paint draws it.
        if (isVisible() && !paintPending_) {
            paintPending_ = true;
            update();
        }
        return;
    }
    beginFrame();
    if (untold_) tell();
    if (isVisible()) {
        paintPending_ = false;
        repaint();
    }
}

void StatusPanelWidget::forgetText() {
    if (text_.isEmpty()) return;
    text_.clear();
    tell();
    // A repaint of the window does not reach this opaque panel: it draws itself.
    if (isVisible()) repaint();
}

void StatusPanelWidget::beginFrame() {
    inFrame_ = true;
    frameStart_.start();
    frameTimer_->start();
}

void StatusPanelWidget::endFrame() {
    inFrame_ = false;
    if (!untold_) return;
    beginFrame();
    tell();
}

void StatusPanelWidget::tell() {
    untold_ = false;
    if (!announcer_) return;
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
    announcer_->announce(shownText(text_));
}

void StatusPanelWidget::paintEvent(QPaintEvent*) {
    paintPending_ = false;
    QPainter painter(this);
    drawPanel(painter, 0, 0, width() - 1, height() - 1, PanelStyle::Sunken);
    if (textDrawable_) drawPanelText(painter, textBox_, alignment_, text_, colour_);
}

}  // namespace quorvel
