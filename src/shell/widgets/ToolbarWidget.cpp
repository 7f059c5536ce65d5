// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/widgets/ToolbarWidget.h"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QToolButton>

#include "shell/widgets/Pictures.h"
#include "shell/widgets/StatusBarLayout.h"
#include "shell/widgets/StringTable.h"
#include "shell/widgets/ToolbarTable.h"

namespace quorvel {
namespace {

// The classic toolbar: buttons 7 pixels wider and 6 higher than their picture, separators
// 8 pixels of space.
constexpr QSize ButtonSize(ToolbarImageSize + 7, ToolbarImageSize + 6);
constexpr int SeparatorWidth = 8;

}  // namespace

// Walks the table once: a separator becomes a gap, a button entry becomes an action and the
// QToolButton that shows it. Both are children of the toolbar and are deleted with it.
ToolbarWidget::ToolbarWidget(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("toolbar"));
    setAccessibleName(QCoreApplication::translate("quorvel::ToolbarWidget", "Toolbar"));
    setAutoFillBackground(true);

    auto* row = new QHBoxLayout(this);
    // Half of the height left over goes above the buttons, which are 30 high: a bar of 40 would
    // get a margin of 5.
    row->setContentsMargins(0, (ToolbarHeight - ButtonSize.height()) / 2, 0, 0);
    row->setSpacing(0);
    for (const ToolbarEntry& entry : toolbarTable()) {
        if (entry.separator) {
            row->addSpacing(SeparatorWidth);
            continue;
        }
        const QString number = QString::number(entry.command);
        auto* action = new QAction(this);
        action->setObjectName(QStringLiteral("toolbar_") + number);
        action->setText(toolbarTipText(entry.command));
        action->setToolTip(toolbarTipText(entry.command));
        // A missing picture leaves the button without one; it still works.
        action->setIcon(toolbarPicture(entry.image));
        const int command = entry.command;
        // The number is captured by value, so the signal carries this button's own command long
        // after the loop has ended.
        connect(action, &QAction::triggered, this,
                [this, command] { Q_EMIT commandRequested(command); });

        auto* button = new QToolButton(this);
        button->setObjectName(QStringLiteral("toolbarButton_") + number);
        // The button takes its text, icon and tip from the action, and a click triggers the
        // action.
        button->setDefaultAction(action);
        button->setIconSize(QSize(ToolbarImageSize, ToolbarImageSize));
        button->setFixedSize(ButtonSize);
        button->setFocusPolicy(Qt::NoFocus);  // typed keys stay commands of the window
        button->setAccessibleDescription(
            toolbarTipText(entry.command) +
            QCoreApplication::translate("quorvel::ToolbarWidget", ", key ") +
            QLatin1Char(entry.key));
        row->addWidget(button, 0, Qt::AlignTop);
    }
    // Takes up the spare width, so that the buttons stay together at the left.
    row->addStretch(1);
}

void ToolbarWidget::mousePressEvent(QMouseEvent* event) {
    // Left unaccepted, a right press here would go on to the parent WorkAreaWidget, which would
    // emit rightButtonPressed.
    event->accept();
}

}  // namespace quorvel
