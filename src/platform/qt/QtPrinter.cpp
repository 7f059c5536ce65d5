#include "QtPrinter.h"

#include <QFontDatabase>
#include <QFontMetrics>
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

}  // namespace

bool canTakeJob(const QPrinterInfo& printer) {
    if (printer.isNull()) return false;
    const QPrinter::PrinterState state = printer.state();
    return state != QPrinter::Error && state != QPrinter::Aborted;
}

QtPrinter::QtPrinter() = default;

QtPrinter::~QtPrinter() {
    endDocument();
}

bool QtPrinter::ready() {
    return canTakeJob(QPrinterInfo::defaultPrinter());
}

bool QtPrinter::beginDocument(const QString& name, int columns, int rows) {
    endDocument();
    const QPrinterInfo target = QPrinterInfo::defaultPrinter();
    if (target.isNull() || columns < 1 || rows < 1) return false;

    printer_ = std::make_unique<QPrinter>(target, QPrinter::HighResolution);
    printer_->setDocName(name);
    painter_ = std::make_unique<QPainter>();
    if (!printer_->isValid() || !painter_->begin(printer_.get())) {
        painter_.reset();
        printer_.reset();
        return false;
    }
    // The printable area in device pixels, cut into equal cells and centred.
    const int width = printer_->width();
    const int height = printer_->height();
    cellWidth_ = width / columns;
    cellHeight_ = height / rows;
    origin_ = QPoint((width - columns * cellWidth_) / 2, (height - rows * cellHeight_) / 2);
    painter_->setFont(cellFont(cellWidth_, cellHeight_, printer_.get()));
    painter_->setPen(Qt::black);
    return true;
}

void QtPrinter::drawText(int column, int row, const QString& text) {
    if (!painter_) return;
    const QRect cells(origin_ + QPoint(column * cellWidth_, row * cellHeight_),
                      QSize(int(text.size()) * cellWidth_, cellHeight_));
    painter_->fillRect(cells, Qt::white);
    painter_->drawText(cells, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
}

bool QtPrinter::newPage() {
    return printer_ && printer_->newPage();
}

bool QtPrinter::endDocument() {
    if (!painter_) return false;
    const bool ended = painter_->end();
    painter_.reset();
    printer_.reset();
    return ended;
}

}  // namespace quorvel
