// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the item form and the item view share: a fixed-size top-level window of light grey
// with the title line, the four labels and the four fields at their places, the program's
// fixed font, and the keyboard rules. Events a command's loop acts on go to the sink.
// What the window is about (its accessible description) is said to a screen reader each
// time the window opens, since the focus goes to a control that does not say it.

#include <QWidget>
#include <array>
#include <functional>

#include "platform/ItemWindows.h"

class QAbstractButton;
class QLabel;
class QLineEdit;

namespace quorvel {

class Announcer;

class ItemWindow : public QWidget {
public:
    using EventSink = std::function<void(const ItemWindowEvent&)>;

    QString fieldText(ItemControl field) const;
    void focusControl(ItemControl control);
    void showPressed(ItemControl button, bool pressed);

    QLabel* titleLine() const { return title_; }
    QLabel* label(int index) const { return labels_[std::size_t(index)]; }
    QLineEdit* field(int index) const { return fields_[std::size_t(index)]; }
    QAbstractButton* button(ItemControl control) const;

    static QFont itemFont();  // a 13-pixel fixed-pitch face

    // Says the text to a screen reader, wherever the focus is.
    void announce(const QString& text);
    Announcer* announcer() const { return announcer_; }

protected:
    ItemWindow(const ItemWindowContent& content, int height, int titleWidth, EventSink sink);

    void addButton(QAbstractButton* button, ItemControl control, QRect place);
    void report(const ItemWindowEvent& event) const;
    void reportButton(ItemControl control) const;

    // Enter and Escape, as each window maps them; true when taken.
    virtual bool takeEnter(QWidget* focused) = 0;
    virtual bool takeEscape() = 0;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool takeKey(QKeyEvent* key);

    EventSink sink_;
    QLabel* title_;
    std::array<QLabel*, 4> labels_{};
    std::array<QLineEdit*, 4> fields_{};
    std::vector<std::pair<ItemControl, QAbstractButton*>> buttons_;
    Announcer* announcer_;
};

}  // namespace quorvel
