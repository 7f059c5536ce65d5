// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/widgets/MenuAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>

#include "shell/widgets/MenuBarWidget.h"
#include "shell/widgets/PanelPainter.h"

namespace quorvel {
namespace {

// "<&R>ead" reads "Read": the mnemonic marks and the brackets of the key letter go.
QString words(const QString& text) {
    QString plain = shownText(text);
    plain.remove(QLatin1Char('<')).remove(QLatin1Char('>'));
    // The key letter is a capital inside its word ("siZe", "ReName"); a speech engine
    // would spell such a word, so it is read as the word it is. Words in capitals
    // ("DOS", "ASCII") stay.
    QStringList parts = plain.split(QLatin1Char(' '));
    for (QString& word : parts) {
        qsizetype first = 0;
        while (first < word.size() && !word[first].isLetter()) ++first;
        bool capitalInside = false;
        for (qsizetype i = first + 1; i < word.size(); ++i) capitalInside |= word[i].isUpper();
        if (word.toUpper() != word && capitalInside)
            word = word.left(first + 1).toUpper() + word.mid(first + 1).toLower();
    }
    return parts.join(QLatin1Char(' '));
}

// The main window's menu bar, its menus and their submenus; no other menu of the program.
bool isOurs(const QObject* object) {
    if (!object || !(qobject_cast<const QMenu*>(object) || qobject_cast<const QMenuBar*>(object)))
        return false;
    for (const QObject* o = object; o; o = o->parent())
        if (qobject_cast<const MenuBarWidget*>(o)) return true;
    return false;
}

// The menu or menu bar that shows the action as one of its entries.
QWidget* ownerOf(const QAction* action) {
    for (QObject* object : action->associatedObjects())
        if (isOurs(object)) return static_cast<QWidget*>(object);
    return nullptr;
}

QRect actionGeometry(const QWidget* owner, QAction* action) {
    if (const auto* menu = qobject_cast<const QMenu*>(owner)) return menu->actionGeometry(action);
    return static_cast<const QMenuBar*>(owner)->actionGeometry(action);
}

QAction* activeAction(const QWidget* owner) {
    if (const auto* menu = qobject_cast<const QMenu*>(owner)) return menu->activeAction();
    return static_cast<const QMenuBar*>(owner)->activeAction();
}

// The menu bar or a menu: its children are its entries, separators included, in order.
class MenuAccessible final : public QAccessibleWidget {
public:
    MenuAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    int childCount() const override { return int(widget()->actions().size()); }

    QAccessibleInterface* child(int index) const override {
        return QAccessible::queryAccessibleInterface(widget()->actions().value(index));
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        return int(widget()->actions().indexOf(qobject_cast<QAction*>(child->object())));
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint local = widget()->mapFromGlobal(QPoint(x, y));
        for (QAction* action : widget()->actions())
            if (actionGeometry(widget(), action).contains(local))
                return QAccessible::queryAccessibleInterface(action);
        return nullptr;
    }

    QAccessibleInterface* focusChild() const override {
        if (QAction* active = activeAction(widget()))
            return QAccessible::queryAccessibleInterface(active);
        return QAccessibleWidget::focusChild();
    }

    // A menu hangs under the entry that opens it, not under the window.
    QAccessibleInterface* parent() const override {
        if (const auto* menu = qobject_cast<const QMenu*>(widget()))
            if (ownerOf(menu->menuAction()))
                return QAccessible::queryAccessibleInterface(menu->menuAction());
        return QAccessibleWidget::parent();
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            if (const auto* menu = qobject_cast<const QMenu*>(widget()))
                return words(menu->title());
        return QAccessibleWidget::text(kind);
    }
};

// One entry of a menu or of the menu bar: a command, a submenu or a separator.
class MenuItemAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    MenuItemAccessible(QAction* action, QWidget* owner) : action_(action), owner_(owner) {}

    bool isValid() const override { return action_ && owner_; }
    QObject* object() const override { return action_; }
    QWindow* window() const override { return owner_ ? owner_->window()->windowHandle() : nullptr; }

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(owner_);
    }

    // A submenu entry has its menu as its one child.
    int childCount() const override { return action_ && action_->menu() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && childCount() ? QAccessible::queryAccessibleInterface(action_->menu())
                                          : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return childCount() && child->object() == action_->menu() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text kind) const override {
        if (!isValid() || action_->isSeparator()) return {};
        switch (kind) {
            case QAccessible::Name:
                return words(action_->text());
            case QAccessible::Description:
                return shownText(MenuBarWidget::helpText(action_));
            case QAccessible::Accelerator: {
                const QKeySequence key = action_->shortcut().isEmpty()
                                             ? QKeySequence::mnemonic(action_->text())
                                             : action_->shortcut();
                return key.toString(QKeySequence::NativeText);
            }
            default:
                return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid() || !owner_->isVisible()) return {};
        const QRect local = actionGeometry(owner_, action_);
        return QRect(owner_->mapToGlobal(local.topLeft()), local.size());
    }

    QAccessible::Role role() const override {
        return action_ && action_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) return state;
        const bool shown = owner_->isVisible() && action_->isVisible();
        state.invisible = !shown;
        state.offscreen = !shown;
        state.disabled = action_->isSeparator() || !action_->isEnabled();
        state.focusable = !action_->isSeparator();
        state.focused = shown && activeAction(owner_) == action_;
        state.hasPopup = action_->menu() != nullptr;
        state.checkable = action_->isCheckable();
        state.checked = action_->isChecked();
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    QStringList actionNames() const override {
        if (!isValid() || action_->isSeparator() || !action_->isEnabled()) return {};
        return {action_->menu() ? showMenuAction() : pressAction()};
    }

    void doAction(const QString& name) override {
        if (!actionNames().contains(name)) return;
        if (name == showMenuAction()) {
            toggleMenu();
            return;
        }
        // As a click does: the open menus close, then the command runs. It runs from the event
        // loop, so that the caller has its answer before any dialog of the command opens.
        closeMenus();
        QTimer::singleShot(0, action_.data(), &QAction::trigger);
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    void toggleMenu() {
        if (action_->menu()->isVisible()) {
            action_->menu()->hide();
        } else if (auto* bar = qobject_cast<QMenuBar*>(owner_.data())) {
            bar->setActiveAction(action_);
        } else {
            static_cast<QMenu*>(owner_.data())->setActiveAction(action_);
        }
    }

    // The entry's menu and every menu above it; the menu bar itself stays.
    void closeMenus() {
        auto* menu = qobject_cast<QMenu*>(owner_.data());
        while (menu) {
            menu->hide();
            menu = qobject_cast<QMenu*>(ownerOf(menu->menuAction()));
        }
    }

    QPointer<QAction> action_;
    QPointer<QWidget> owner_;
};

QAccessibleInterface* menuAccessibleFor(const QString&, QObject* object) {
    if (auto* action = qobject_cast<QAction*>(object)) {
        QWidget* owner = ownerOf(action);
        return owner ? new MenuItemAccessible(action, owner) : nullptr;
    }
    if (!isOurs(object)) return nullptr;
    if (auto* menu = qobject_cast<QMenu*>(object))
        return new MenuAccessible(menu, QAccessible::PopupMenu);
    return new MenuAccessible(static_cast<QWidget*>(object), QAccessible::MenuBar);
}

}  // namespace

void installMenuAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(menuAccessibleFor);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace quorvel
