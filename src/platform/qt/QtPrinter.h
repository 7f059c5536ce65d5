// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The default printer (CUPS on Linux), its page laid out as a grid of character cells in
// device pixels (PrintGrid); column 0 is the left edge of the centred text area.

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinterInfo>
#include <functional>
#include <memory>

#include "platform/PrintGrid.h"
#include "platform/Printer.h"

namespace quorvel {

class QtPrinter final : public Printer {
public:
    // Where a document goes: a paged device for the named document, or null when it
    // cannot be opened.
    using PageSource = std::function<std::unique_ptr<QPagedPaintDevice>(const QString& name)>;
    // Hands the finished document to its printer; false when it did not get there.
    using Delivery = std::function<bool(const QString& name)>;
    // Gives up a document that is not to be printed.
    using Discard = std::function<void()>;

    // The default printer: the document is laid out on its page as a PDF of its own and
    // handed to the spooler at the end, whose answer tells whether the job arrived.
    QtPrinter();
    QtPrinter(PageSource pages, std::function<bool()> ready, Delivery deliver = {},
              Discard discard = {});
    ~QtPrinter() override;

    bool ready() override;
    bool beginDocument(const QString& name, int columns, int rows) override;
    void drawText(int column, int row, const QString& text) override;
    bool newPage() override;
    bool endDocument() override;
    void cancelDocument() override;

    const PrintGrid& grid() const { return grid_; }

private:
    PageSource pages_;
    std::function<bool()> ready_;
    Delivery deliver_;
    Discard discard_;
    QString name_;
    std::unique_ptr<QPagedPaintDevice> device_;
    std::unique_ptr<QPainter> painter_;
    PrintGrid grid_{0, 0, 0, 0};
};

// A printer that exists and is neither stopped nor failed can take a job.
bool canTakeJob(const QPrinterInfo& printer);

}  // namespace quorvel
