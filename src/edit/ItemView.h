// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The item view: one item shown read-only, with Previous, Next, Go to and Exit. Each item
// is shown in a window built for it; the window is gone when showItem returns.

#include "commands/App.h"

namespace quorvel {

enum class ViewAction { Previous, Next, GoTo, Exit };

// Shows item n under the command title, runs the view's loop and closes the window.
ViewAction showItem(App& app, int n);

}  // namespace quorvel
