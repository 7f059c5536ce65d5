// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The test double of every port: one recorder per port, all writing to one transcript (see
// Transcript.h for its lines), each answering from its own script.

#include "platform/Ports.h"
#include "platform/testing/RecordingHost.h"
#include "platform/testing/RecordingIndexViewer.h"
#include "platform/testing/RecordingItemWindows.h"
#include "platform/testing/RecordingPrinter.h"
#include "platform/testing/RecordingUi.h"
#include "platform/testing/RecordingVelkit.h"
#include "platform/testing/Transcript.h"

namespace quorvel::testing {

class RecordingPorts : public Transcript {
public:
    RecordingUi ui{*this};
    RecordingVelkit velkit{*this};
    RecordingPrinter printer{*this};
    RecordingHost host{*this};
    RecordingClock clock{*this};
    RecordingItemWindows itemWindows{*this};
    RecordingIndexViewer viewer{*this};

    Ports ports() { return Ports{ui, velkit, printer, host, clock, itemWindows, viewer}; }

    // Every wait, timed status texts included.
    int elapsedTicks() const { return ui.statusTicks + clock.waitedTicks; }

    // What makes a test wrong whatever it asserts: questions no script answered, scripted
    // answers nobody asked for, and misuse of a window (lines marked FAULT).
    QStringList problems() const;
};

}  // namespace quorvel::testing
