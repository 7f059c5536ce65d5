// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit/widgets/PictureButton.h"

#include <QPainter>

namespace quorvel {

namespace {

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
        // A dotted line under the picture shows where the keyboard is.
        QPen pen(Qt::black);
        pen.setStyle(Qt::DotLine);
        p.setPen(pen);
        p.drawLine(0, height() - 1, normal_.width() - 1, height() - 1);
    }
}

}  // namespace quorvel
