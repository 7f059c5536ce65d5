#pragma once
// The test double of every port: one recorder per port, all writing to one transcript (see
// Transcript.h for its lines), each answering from its own script.

#include "Ports.h"
#include "RecordingHost.h"
#include "RecordingIndexViewer.h"
#include "RecordingItemWindows.h"
#include "RecordingPrinter.h"
#include "RecordingUi.h"
#include "RecordingVelkit.h"
#include "Transcript.h"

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
