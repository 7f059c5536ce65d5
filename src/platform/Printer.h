// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The default printer, laid out as a grid of character cells.

#include <QString>

namespace quorvel {

class Printer {
public:
    virtual ~Printer() = default;

    // A default printer exists and can take a job (not stopped).
    virtual bool ready() = 0;

    // Starts a document on the default printer with a grid of columns x rows cells;
    // false when the printer cannot be opened.
    virtual bool beginDocument(const QString& name, int columns, int rows) = 0;
    virtual void drawText(int column, int row, const QString& text) = 0;
    // Each false when the page or the document could not be made or did not reach the
    // spooler; a document is then given up with cancelDocument, and nothing of it prints.
    virtual bool newPage() = 0;
    virtual bool endDocument() = 0;
    virtual void cancelDocument() = 0;
};

}  // namespace quorvel
