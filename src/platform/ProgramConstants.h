// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Constants that the command logic, the Qt adapters and the main window share.

namespace quorvel {

// The short name in captions: "QuorvelW - Read".
inline constexpr char ShortName[] = "QuorvelW";

// The main window's fixed width in pixels; dialogs are centred on it.
inline constexpr int MainWindowWidth = 552;

}  // namespace quorvel
