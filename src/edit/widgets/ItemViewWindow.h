// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The item view, 180 pixels high: the item's fields as they stand (read-only, not focusable),
// and the picture buttons Previous, Next, Go to and Exit. Escape is Exit.

#include "edit/widgets/ItemWindow.h"

namespace quorvel {

class ItemViewWindow final : public ItemWindow {
public:
    ItemViewWindow(const ItemWindowContent& content, EventSink sink);

    static constexpr int Height = 180;

protected:
    bool takeEnter(QWidget* focused) override;
    bool takeEscape() override;
};

}  // namespace quorvel
