// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/LoadedPrinter.h"

#include "platform/qt/DeviceLoader.h"

namespace quorvel {

// Forwards each printer call to the printer the device loader gives, asking for it anew every time
// and keeping no pointer here. When the loader gives null, the calls with a result return false
// and the other two do nothing, so a caller needs no check.
bool LoadedPrinter::ready() {
    Printer* printer = devices_.printer();
    return printer && printer->ready();
}

bool LoadedPrinter::beginDocument(const QString& name, int columns, int rows) {
    Printer* printer = devices_.printer();
    return printer && printer->beginDocument(name, columns, rows);
}

void LoadedPrinter::drawText(int column, int row, const QString& text) {
    if (Printer* printer = devices_.printer()) printer->drawText(column, row, text);
}

bool LoadedPrinter::newPage() {
    Printer* printer = devices_.printer();
    return printer && printer->newPage();
}

bool LoadedPrinter::endDocument() {
    Printer* printer = devices_.printer();
    return printer && printer->endDocument();
}

void LoadedPrinter::cancelDocument() {
    if (Printer* printer = devices_.printer()) printer->cancelDocument();
}

}  // namespace quorvel
