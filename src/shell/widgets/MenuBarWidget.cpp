// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/widgets/MenuBarWidget.h"

#include <QPainter>
#include <QProxyStyle>

#include "platform/Ui.h"
#include "shell/widgets/MenuAccessible.h"
#include "shell/widgets/MenuTable.h"
#include "shell/widgets/StringTable.h"

namespace quorvel {
namespace {

// With this hint the menu bar lays the titles after its separator out at its right end.
class RightEndStyle final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == SH_DrawMenuBarSeparator) return 1;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

const char* const CommandProperty = "commandId";

// "<&V>iew" gives "menu_View".
QString menuObjectName(const QString& text) {
    QString name = text;
    name.remove(QLatin1Char('&')).remove(QLatin1Char('<')).remove(QLatin1Char('>'));
    return QStringLiteral("menu_") + name;
}

}  // namespace

MenuBarWidget::MenuBarWidget(Ui& ui, QWidget* parent) : QMenuBar(parent), ui_(ui) {
    installMenuAccessibility();
    setObjectName(QStringLiteral("menuBar"));
    setNativeMenuBar(false);  // in the window, where Help can sit at the right end
    auto* style = new RightEndStyle;
    style->setParent(this);
    setStyle(style);

    QMenu* menu = nullptr;
    QMenu* submenu = nullptr;
    for (const MenuEntry& entry : menuTable()) {
        const QString name = QString::fromUtf8(entry.text);
        const QString text = shownText(entry);
        switch (entry.kind) {
            case MenuEntryKind::MenuAtRightEnd:
                watch(addSeparator());
                [[fallthrough]];
            case MenuEntryKind::Menu:
                menu = addTitle(text, name);
                break;
            case MenuEntryKind::Submenu:
                submenu = addSubmenu(menu, text, name);
                break;
            case MenuEntryKind::Command:
                addCommand(menu, text, entry.command);
                break;
            case MenuEntryKind::SubmenuCommand:
                addCommand(submenu, text, entry.command);
                break;
            case MenuEntryKind::Separator:
                watch(menu->addSeparator());
                break;
        }
    }
}

QMenu* MenuBarWidget::addTitle(const QString& text, const QString& englishText) {
    QMenu* menu = addMenu(text);
    menu->setObjectName(menuObjectName(englishText));
    // A title counts as highlighted when its menu opens, not when the mouse merely passes
    // over the bar with no menu open.
    QAction* title = menu->menuAction();
    connect(menu, &QMenu::aboutToShow, this, [this, title] { showHelpFor(title); });
    return menu;
}

QMenu* MenuBarWidget::addSubmenu(QMenu* menu, const QString& text, const QString& englishText) {
    QMenu* submenu = menu->addMenu(text);
    submenu->setObjectName(menuObjectName(englishText));
    watch(submenu->menuAction());
    return submenu;
}

void MenuBarWidget::addCommand(QMenu* menu, const QString& text, int command) {
    QAction* action = menu->addAction(text);
    QString name = QStringLiteral("action_") + QString::number(command);
    if (findChild<QAction*>(name)) name += QStringLiteral("_2");  // Exit and Quit are both 7
    action->setObjectName(name);
    action->setProperty(CommandProperty, command);
    watch(action);
    connect(action, &QAction::triggered, this,
            [this, command] { Q_EMIT commandRequested(command); });
}

void MenuBarWidget::invert() {
    inverted_ = !inverted_;
    repaint();
}

void MenuBarWidget::paintEvent(QPaintEvent* event) {
    QMenuBar::paintEvent(event);
    if (!inverted_) return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.fillRect(rect(), Qt::white);
}

void MenuBarWidget::watch(QAction* action) {
    // The action's own signal comes once per highlight; the menus repeat it for their
    // parents, which would play the click twice.
    connect(action, &QAction::hovered, this, [this, action] { showHelpFor(action); });
}

void MenuBarWidget::showHelpFor(QAction* action) {
    if (!action || action->isSeparator()) return;
    ui_.playSound(SoundId::Wave3);
    ui_.writeStatus(helpText(action), colours::DarkRed);
}

QString MenuBarWidget::helpText(const QAction* action) {
    // Titles and submenu entries have no command and so no help: the line stays empty.
    const int command = action->property(CommandProperty).toInt();
    return command ? menuHelpText(command) : QString();
}

}  // namespace quorvel
