// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Printer port over the device module's printer, which is loaded when it is first asked
// whether it is ready: Print being chosen. Without the module no printer is ready.

#include "platform/Printer.h"

namespace quorvel {

class DeviceLoader;

class LoadedPrinter final : public Printer {
public:
    explicit LoadedPrinter(DeviceLoader& devices) : devices_(devices) {}

    bool ready() override;
    bool beginDocument(const QString& name, int columns, int rows) override;
    void drawText(int column, int row, const QString& text) override;
    bool newPage() override;
    bool endDocument() override;
    void cancelDocument() override;

private:
    DeviceLoader& devices_;
};

}  // namespace quorvel
