// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The item form, 200 pixels high: its four fields editable within their field widths (in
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
