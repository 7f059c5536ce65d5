#include "StatusPanelWidget.h"

#include "Announcer.h"
#include "PanelPainter.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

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
    : QWidget(parent), alignment_(alignment) {
    static const bool installed = [] {
        QAccessible::installFactory(panelAccessibleFor);
        return true;
    }();
    Q_UNUSED(installed);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(accessibleName);
    if (voice == Voice::StatusBar) announcer_ = new Announcer(this);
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
    if (!isVisible()) return;
    if (!sincePaint_.isValid() || sincePaint_.elapsed() >= FrameMs) {
        sincePaint_.start();
        paintPending_ = false;
        repaint();
    } else if (!paintPending_) {
        paintPending_ = true;  // the next frame draws the latest text
        update();
    }
}

void StatusPanelWidget::forgetText() {
    if (text_.isEmpty()) return;
    text_.clear();
    announce();
    // A repaint of the window does not reach this opaque panel: it draws itself.
    if (isVisible()) repaint();
}

void StatusPanelWidget::announce() {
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
