// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Clock.h"
#include "platform/Host.h"
#include "platform/IndexViewer.h"
#include "platform/ItemWindows.h"
#include "platform/Printer.h"
#include "platform/Ui.h"
#include "platform/Velkit.h"

namespace quorvel {

// The outside world as command logic sees it.
struct Ports {
    Ui& ui;
    Velkit& velkit;
    Printer& printer;
    Host& host;
    Clock& clock;
    ItemWindows& itemWindows;
    IndexViewer& indexViewer;
};

}  // namespace quorvel
