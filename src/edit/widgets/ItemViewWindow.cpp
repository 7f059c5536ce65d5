// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit/widgets/ItemViewWindow.h"

#include <QLineEdit>
#include <QPalette>

#include "edit/widgets/PictureButton.h"
#include "platform/qt/QtColour.h"

namespace quorvel {

namespace {

struct PictureButtonPlace {
    ItemControl control;
    const char* normal;
    const char* pressed;
    const char* name;
    int x;
    int width;
};

constexpr PictureButtonPlace pictureButtons[] = {
    {ItemControl::Previous, "BITMAP_4", "BITMAP_3", "Previous", 88, 32},
    {ItemControl::Next, "BITMAP_6", "BITMAP_5", "Next", 168, 62},
    {ItemControl::GoTo, "BITMAP_8", "BITMAP_7", "Go to", 248, 32},
    {ItemControl::Exit, "BITMAP_10", "BITMAP_9", "Exit", 328, 32},
};

}  // namespace

ItemViewWindow::ItemViewWindow(const ItemWindowContent& content, EventSink sink)
    : ItemWindow(content, Height, 100, std::move(sink)) {
    setObjectName(QStringLiteral("itemView"));
    for (int i = 0; i < 4; ++i) {
        field(i)->setReadOnly(true);
        field(i)->setEnabled(false);
        field(i)->setFocusPolicy(Qt::NoFocus);
        // Shown to be read: the system's grey text on white, not the style's faint one.
        QPalette readable = field(i)->palette();
        readable.setColor(QPalette::Disabled, QPalette::Text, toQColor(colours::Grey));
        readable.setColor(QPalette::Disabled, QPalette::Base, Qt::white);
        field(i)->setPalette(readable);
    }
    for (const PictureButtonPlace& p : pictureButtons) {
        auto* b =
            new PictureButton(QString::fromLatin1(p.normal), QString::fromLatin1(p.pressed), this);
        b->setAccessibleName(QString::fromLatin1(p.name));
        b->setObjectName(QString::fromLatin1(p.name).remove(QLatin1Char(' ')).toLower() +
                         QStringLiteral("Button"));
        addButton(b, p.control, QRect(p.x, 120, p.width, 32));
    }
}

bool ItemViewWindow::takeEnter(QWidget* focused) {
    auto* b = qobject_cast<QAbstractButton*>(focused);
    if (!b) return false;
    b->click();
    return true;
}

bool ItemViewWindow::takeEscape() {
    reportButton(ItemControl::Exit);
    return true;
}

}  // namespace quorvel
