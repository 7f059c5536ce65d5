// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/JobTicket.h"

namespace quorvel {

namespace {

// Two-sided "auto" turns on the long edge of the sheet as it is read: the long edge of a
// portrait page, the short edge of a landscape one.
QByteArray sidesFor(QPrinter::DuplexMode duplex, QPageLayout::Orientation orientation) {
    switch (duplex) {
        case QPrinter::DuplexNone:
            return "one-sided";
        case QPrinter::DuplexAuto:
            return orientation == QPageLayout::Portrait ? "two-sided-long-edge"
                                                        : "two-sided-short-edge";
        case QPrinter::DuplexLongSide:
            return "two-sided-long-edge";
        case QPrinter::DuplexShortSide:
            return "two-sided-short-edge";
    }
    return "one-sided";
}

}  // namespace

std::vector<std::pair<QByteArray, QByteArray>> JobTicket::options() const {
    std::vector<std::pair<QByteArray, QByteArray>> list;
    if (!media.isEmpty()) list.emplace_back("media", media);
    if (!sides.isEmpty()) list.emplace_back("sides", sides);
    if (!copies.isEmpty()) list.emplace_back("copies", copies);
    return list;
}

JobTicket jobTicket(const QString& printerName, const QPageLayout& page,
                    QPrinter::DuplexMode duplex) {
    JobTicket ticket;
    const qsizetype slash = printerName.indexOf(u'/');
    ticket.queue = printerName.left(slash).toLocal8Bit();
    if (slash >= 0) ticket.instance = printerName.mid(slash + 1).toLocal8Bit();
    if (page.pageSize().isValid()) ticket.media = page.pageSize().key().toLocal8Bit();
    ticket.sides = sidesFor(duplex, page.orientation());
    return ticket;
}

}  // namespace quorvel
