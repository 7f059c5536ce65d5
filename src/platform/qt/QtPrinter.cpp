// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/QtPrinter.h"

#include <cups/cups.h>

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryFile>
#include <algorithm>

#include "files/NativePath.h"
#include "platform/qt/JobTicket.h"

namespace quorvel {

namespace {

// A fixed-pitch font whose character cell is one grid cell on the device.
QFont cellFont(int cellWidth, int cellHeight, QPaintDevice* device) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(std::max(1, cellHeight));
    const QFontMetrics first(font, device);
    // The pixel size is corrected by the measured height: for a cell 20 high and a font that
    // measures 25, it becomes 20 * 20 / 25 = 16.
    if (first.height() > cellHeight && first.height() > 0)
        font.setPixelSize(std::max(1, cellHeight * cellHeight / first.height()));
    const QFontMetrics sized(font, device);
    const int advance = sized.horizontalAdvance(u'M');
    // The width is matched by stretching: an advance of 12 in a cell 9 wide gives 100 * 9 / 12 =
    // 75 percent. Qt takes stretch factors from 1 to 4000, hence the clamp.
    if (advance > 0) font.setStretch(std::clamp(100 * cellWidth / advance, 1, 4000));
    return font;
}

// The document on its way to the default printer: the queue, the options the job takes
// and the PDF laid out on its page. Qt 6.4's CUPS print engine ignores what cupsPrintFile
// returns, so a job the spooler refused is reported as printed; the program hands the job
// over itself, with the options Qt's engine would pass. This can go once the oldest Qt the
// program builds with tells a refused job from a printed one, and a test here shows it.
struct Spool {
    JobTicket ticket;
    // Empty while no document is held, which lets discard() be called repeatedly.
    QString file;

    void discard() {
        if (!file.isEmpty()) QFile::remove(file);
        file.clear();
    }
};

// A saved choice of the queue or of its instance (lpoptions), or nothing.
QByteArray savedOption(const QByteArray& queue, const QByteArray& instance, const char* name) {
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.constData(),
                                         instance.isEmpty() ? nullptr : instance.constData());
    if (!dest) return {};
    const QByteArray value(cupsGetOption(name, dest->num_options, dest->options));
    cupsFreeDests(1, dest);
    return value;
}

std::unique_ptr<QPagedPaintDevice> openSpool(Spool& spool, const QString& name) {
    spool.discard();
    const QPrinterInfo target = QPrinterInfo::defaultPrinter();
    if (target.isNull()) return nullptr;
    QPrinter printer(target, QPrinter::HighResolution);  // its page and resolution
    if (!printer.isValid()) return nullptr;
    QTemporaryFile file(QDir::temp().filePath(QStringLiteral("quorvel-print-XXXXXX.pdf")));
    file.setAutoRemove(false);
    if (!file.open()) return nullptr;
    spool.ticket = jobTicket(target.printerName(), printer.pageLayout(), printer.duplex());
    const QByteArray& queue = spool.ticket.queue;
    const QByteArray& instance = spool.ticket.instance;
    // A page saved for the queue or the instance is the one laid out on, and asked for.
    if (const QByteArray media = savedOption(queue, instance, "media"); !media.isEmpty()) {
        for (const QPageSize& size : target.supportedPageSizes())
            if (size.key().compare(QString::fromLocal8Bit(media), Qt::CaseInsensitive) == 0) {
                printer.setPageSize(size);
                spool.ticket.media = size.key().toLocal8Bit();
            }
    }
    spool.ticket.copies = savedOption(queue, instance, "copies");
    spool.file = file.fileName();
    auto pdf = std::make_unique<QPdfWriter>(spool.file);
    pdf->setTitle(name);
    pdf->setResolution(printer.resolution());
    pdf->setPageLayout(printer.pageLayout());
    return pdf;
}

// A PDF cut off (a full disk) lacks its end mark.
bool wholePdf(const QString& path) {
    QFile file(path);
    // Files shorter than 16 bytes are refused first, so the seek below cannot get a negative
    // position.
    if (!file.open(QIODevice::ReadOnly) || file.size() < 16) return false;
    file.seek(file.size() - 16);
    return file.read(16).contains("%%EOF");
}

bool deliver(Spool& spool, const QString& name) {
    const bool whole = wholePdf(spool.file);
    int job = 0;
    if (whole) {
        cups_option_t* options = nullptr;
        int count = 0;
        for (const auto& [option, value] : spool.ticket.options())
            count = cupsAddOption(option.constData(), value.constData(), count, &options);
        job =
            cupsPrintFile(spool.ticket.queue.constData(), encodeNativePath(spool.file).constData(),
                          name.toUtf8().constData(), count, options);
        cupsFreeOptions(count, options);
    }
    spool.discard();
    return job > 0;
}

}  // namespace

bool canTakeJob(const QPrinterInfo& printer) {
    if (printer.isNull()) return false;
    const QPrinter::PrinterState state = printer.state();
    return state != QPrinter::Error && state != QPrinter::Aborted;
}

QtPrinter::QtPrinter() {
    auto spool = std::make_shared<Spool>();
    // The three lambdas that capture the spool share one object, so the file opened here is the
    // one later delivered or discarded.
    pages_ = [spool](const QString& name) { return openSpool(*spool, name); };
    ready_ = [] { return canTakeJob(QPrinterInfo::defaultPrinter()); };
    deliver_ = [spool](const QString& name) { return deliver(*spool, name); };
    discard_ = [spool] { spool->discard(); };
}

QtPrinter::QtPrinter(PageSource pages, std::function<bool()> ready, Delivery deliver,
                     Discard discard)
    : pages_(std::move(pages)),
      ready_(std::move(ready)),
      deliver_(std::move(deliver)),
      discard_(std::move(discard)) {}

QtPrinter::~QtPrinter() {
    cancelDocument();  // a document never ended is not printed
}

bool QtPrinter::ready() {
    // Without a ready function the printer counts as not ready.
    return ready_ && ready_();
}

bool QtPrinter::beginDocument(const QString& name, int columns, int rows) {
    // A document still open is dropped unprinted before the new one starts.
    cancelDocument();
    name_ = name;
    if (columns < 1 || rows < 1 || !pages_) return false;
    device_ = pages_(name);
    if (!device_) return false;
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(device_.get())) {
        // The painter goes before the device it refers to. With both gone, drawText, newPage and
        // endDocument behave as with no document open.
        painter_.reset();
        device_.reset();
        if (discard_) discard_();
        return false;
    }
    // The printable area in device pixels.
    grid_ = printGridFor(device_->width(), device_->height(), columns, rows,
                         std::min(PrintTextColumns, columns));
    painter_->setFont(cellFont(grid_.cellWidth, grid_.cellHeight, device_.get()));
    painter_->setPen(Qt::black);
    return true;
}

// Each character is given one cell, so 10 characters at column 3 cover columns 3 to 12. Those
// cells are painted white first, so later text replaces what stood there instead of printing over
// it. With no document open, nothing happens.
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
    device_.reset();  // the document's file is complete and closed
    if (!ended) {
        if (discard_) discard_();
        return false;
    }
    // Without a delivery function, a document that ended well counts as a success.
    return !deliver_ || deliver_(name_);
}

// The checks allow a call with no document open, as beginDocument and the destructor may make;
// discard_ is called even then. It comes last, when the device that writes the document is already
// gone.
void QtPrinter::cancelDocument() {
    if (painter_) painter_->end();
    painter_.reset();
    device_.reset();
    if (discard_) discard_();
}

}  // namespace quorvel
