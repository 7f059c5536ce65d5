// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a print job tells the spooler besides the document: the queue (a printer's name
// without its instance, "queue/instance") and the options the printer's settings give it:
// the page (media), one or two sides, and the copies saved for the queue or instance.

#include <QByteArray>
#include <QPageLayout>
#include <QPrinter>
#include <utility>
#include <vector>

namespace quorvel {

struct JobTicket {
    QByteArray queue;
    QByteArray instance;  // empty: the queue itself
    QByteArray media;     // the page's name as the printer knows it ("A4", "Letter")
    QByteArray sides;     // "one-sided", "two-sided-long-edge", "two-sided-short-edge"
    QByteArray copies;    // empty: the spooler's own default

    // As the spooler takes them, in this order: media, sides, copies when saved.
    std::vector<std::pair<QByteArray, QByteArray>> options() const;
};

// The ticket for the printer of that name, its page and its two-sided setting.
JobTicket jobTicket(const QString& printerName, const QPageLayout& page,
                    QPrinter::DuplexMode duplex);

}  // namespace quorvel
