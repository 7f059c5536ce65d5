// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The menu bar MENU_1, built from its table, with "&Help" at the right end. Highlighting an
// entry plays the click and writes its help text in the status line. To assistive
// technology its entries read as words, with their help text as description.

#include <QMenuBar>

namespace quorvel {

class Ui;

class MenuBarWidget final : public QMenuBar {
    Q_OBJECT
public:
    MenuBarWidget(Ui& ui, QWidget* parent);

    // Shows the bar inverted, or normal again, at once: the window's flash.
    void invert();

    // What the status line shows while the entry is highlighted: its menu help text.
    static QString helpText(const QAction* action);

Q_SIGNALS:
    void commandRequested(int command);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void watch(QAction* action);
    void showHelpFor(QAction* action);
    QMenu* addTitle(const QString& text, const QString& englishText);
    QMenu* addSubmenu(QMenu* menu, const QString& text, const QString& englishText);
    void addCommand(QMenu* menu, const QString& text, int command);

    Ui& ui_;
    bool inverted_ = false;
};

}  // namespace quorvel
