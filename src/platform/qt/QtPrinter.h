#pragma once
// The default printer (CUPS on Linux), its page laid out as a grid of character cells in
// device pixels. The grid is centred on the printable area; column 0 is its left edge.

#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <memory>

#include "Printer.h"

namespace quorvel {

class QtPrinter final : public Printer {
public:
    QtPrinter();
    ~QtPrinter() override;

    bool ready() override;
    bool beginDocument(const QString& name, int columns, int rows) override;
    void drawText(int column, int row, const QString& text) override;
    bool newPage() override;
    bool endDocument() override;

private:
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    QPoint origin_;  // the grid's top-left corner
    int cellWidth_ = 0;
    int cellHeight_ = 0;
};

// A printer that exists and is neither stopped nor failed can take a job.
bool canTakeJob(const QPrinterInfo& printer);

}  // namespace quorvel
