// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A button of the item view drawn from two pictures of the resources: the normal one, and
// the pressed one while it is held down; both at the button's top left.

#include <QAbstractButton>
#include <QPixmap>

namespace quorvel {

class PictureButton final : public QAbstractButton {
public:
    // normal and pressed name pictures such as "BITMAP_4".
    PictureButton(const QString& normal, const QString& pressed, QWidget* parent);

    const QPixmap& normalPicture() const { return normal_; }
    const QPixmap& pressedPicture() const { return pressed_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap normal_;
    QPixmap pressed_;
};

}  // namespace quorvel
