// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The toolbar across the top of the work area: fifteen picture buttons with tips.

#include <QWidget>

namespace quorvel {

class ToolbarWidget final : public QWidget {
    Q_OBJECT
public:
    explicit ToolbarWidget(QWidget* parent);

Q_SIGNALS:
    void commandRequested(int command);  // 900 to 914

protected:
    // Presses on the bar between the buttons belong to the toolbar, not to the window.
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace quorvel
