// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The item form: 480 x 200, its four fields editable within their widths (28, 16, 25, 3
// characters of Windows-1252), and the buttons of its mode: OK and Cancel for entry, Yes,
// No and Abort for modify. Enter from a field gives OK, Escape gives Cancel.

#include "edit/widgets/ItemWindow.h"

namespace quorvel {

class ItemFormWindow final : public ItemWindow {
public:
    ItemFormWindow(const ItemWindowContent& content, EventSink sink);

    static constexpr int Height = 200;

protected:
    bool takeEnter(QWidget* focused) override;
    bool takeEscape() override;
};

}  // namespace quorvel
