// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The default printer of the test double: records every cell drawn.

#include "platform/Printer.h"
#include "platform/testing/Transcript.h"

namespace quorvel::testing {

class RecordingPrinter final : public Printer {
public:
    explicit RecordingPrinter(Transcript& transcript) : log_(transcript) {}

    bool isReady = true;
    bool opens = true;
    int pagesTaken = -1;  // new pages that succeed before one fails; -1: all succeed
    bool ends = true;     // whether the document reaches the spooler

    bool ready() override { return isReady; }
    bool beginDocument(const QString& name, int columns, int rows) override;
    void drawText(int column, int row, const QString& text) override;
    bool newPage() override;
    bool endDocument() override;
    void cancelDocument() override;

private:
    Transcript& log_;
};

}  // namespace quorvel::testing
