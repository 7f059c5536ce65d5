// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A push button of the item form with its standard face: a glyph and the word of its
// meaning (OK, Cancel, Yes, No, Abort), the Alt letter underlined. The program draws it.

#include <QAbstractButton>

#include "platform/ItemWindows.h"

namespace quorvel {

class FaceButton final : public QAbstractButton {
public:
    FaceButton(ItemControl meaning, QWidget* parent);

    ItemControl meaning() const { return meaning_; }
    QString word() const;  // "OK", "Cancel", ...

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ItemControl meaning_;
};

}  // namespace quorvel
