// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit/widgets/PictureButton.h"

#include <QPainter>

namespace quorvel {

namespace {

constexpr int FocusInset = 3;  // just inside the picture's 2-pixel bevel

QPixmap picture(const QString& name) {
    return QPixmap(QStringLiteral(":/pictures/") + name + QStringLiteral(".png"));
}

}  // namespace

PictureButton::PictureButton(const QString& normal, const QString& pressed, QWidget* parent)
    : QAbstractButton(parent), normal_(picture(normal)), pressed_(picture(pressed)) {
    setFocusPolicy(Qt::StrongFocus);
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(192, 192, 192));
    p.drawPixmap(0, 0, isDown() ? pressed_ : normal_);
    if (hasFocus()) {
        // A black frame inside the bevel shows at a glance where the keyboard is.
        p.setPen(QPen(Qt::black, 1));
        p.drawRect(
            normal_.rect().adjusted(FocusInset, FocusInset, -FocusInset - 1, -FocusInset - 1));
    }
}

}  // namespace quorvel
