// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/QtPrinter.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPrinter>
#include <algorithm>

namespace quorvel {

namespace {

// A fixed-pitch font whose character cell is one grid cell on the device.
QFont cellFont(int cellWidth, int cellHeight, QPaintDevice* device) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(std::max(1, cellHeight));
    const QFontMetrics first(font, device);
    if (first.height() > cellHeight && first.height() > 0)
        font.setPixelSize(std::max(1, cellHeight * cellHeight / first.height()));
    const QFontMetrics sized(font, device);
    const int advance = sized.horizontalAdvance(u'M');
    if (advance > 0) font.setStretch(std::clamp(100 * cellWidth / advance, 1, 4000));
    return font;
}

std::unique_ptr<QPagedPaintDevice> openDefaultPrinter(const QString& name) {
    const QPrinterInfo target = QPrinterInfo::defaultPrinter();
    if (target.isNull()) return nullptr;
    auto printer = std::make_unique<QPrinter>(target, QPrinter::HighResolution);
    printer->setDocName(name);
    if (!printer->isValid()) return nullptr;
    return printer;
}

}  // namespace

bool canTakeJob(const QPrinterInfo& printer) {
    if (printer.isNull()) return false;
    const QPrinter::PrinterState state = printer.state();
    return state != QPrinter::Error && state != QPrinter::Aborted;
}

QtPrinter::QtPrinter()
    : QtPrinter(openDefaultPrinter, [] { return canTakeJob(QPrinterInfo::defaultPrinter()); }) {}

QtPrinter::QtPrinter(PageSource pages, std::function<bool()> ready)
    : pages_(std::move(pages)), ready_(std::move(ready)) {}

QtPrinter::~QtPrinter() {
    endDocument();
}

bool QtPrinter::ready() {
    return ready_ && ready_();
}

bool QtPrinter::beginDocument(const QString& name, int columns, int rows) {
    endDocument();
    if (columns < 1 || rows < 1 || !pages_) return false;
    device_ = pages_(name);
    if (!device_) return false;
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(device_.get())) {
        painter_.reset();
        device_.reset();
        return false;
    }
    // The printable area in device pixels.
    grid_ = printGridFor(device_->width(), device_->height(), columns, rows,
                         std::min(PrintTextColumns, columns));
    painter_->setFont(cellFont(grid_.cellWidth, grid_.cellHeight, device_.get()));
    painter_->setPen(Qt::black);
    return true;
}

void QtPrinter::drawText(int column, int row, const QString& text) {
    if (!painter_) return;
    const QRect cells(
        QPoint(grid_.left + column * grid_.cellWidth, grid_.top + row * grid_.cellHeight),
        QSize(int(text.size()) * grid_.cellWidth, grid_.cellHeight));
    painter_->fillRect(cells, Qt::white);
    painter_->drawText(cells, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
}

bool QtPrinter::newPage() {
    return device_ && device_->newPage();
}

bool QtPrinter::endDocument() {
    if (!painter_) return false;
    const bool ended = painter_->end();
    painter_.reset();
    device_.reset();
    return ended;
}

}  // namespace quorvel
