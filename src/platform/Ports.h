#pragma once

#include "Clock.h"
#include "Host.h"
#include "IndexViewer.h"
#include "ItemWindows.h"
#include "Printer.h"
#include "Ui.h"
#include "Velkit.h"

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
