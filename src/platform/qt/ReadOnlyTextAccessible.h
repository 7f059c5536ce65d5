// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What assistive technology reads of a widget that shows read-only text of several lines
// (the help page, the viewer's page): a text interface, and a state that says so. A class
// that derives gives the text itself.

#include <QAccessible>
#include <QAccessibleWidget>

namespace quorvel {

class ReadOnlyTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ReadOnlyTextAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }
};

}  // namespace quorvel
