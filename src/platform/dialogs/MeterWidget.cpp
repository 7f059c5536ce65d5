// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialogs/MeterWidget.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <memory>

#include "platform/qt/QtColour.h"

namespace quorvel {

namespace {

MeterWidget::TimeSource monotonicClock() {
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    return [started] { return started->elapsed(); };
}

}  // namespace

MeterWidget::MeterWidget(TimeSource now, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                         Qt::WindowDoesNotAcceptFocus),
      now_(now ? std::move(now) : monotonicClock()) {
    setObjectName(QStringLiteral("meter"));
    setAccessibleName(QCoreApplication::translate("quorvel::MeterWidget", "Progress"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleDescription(QString::number(percent_) + u'%');
}

bool MeterWidget::shown() const {
    return paintedPercent_ == percent_ && paintedColours_ == colours_ && paintedTitle_ == title_;
}

void MeterWidget::setProgress(int percent, const QString& title, MeterColours colours) {
    percent = qBound(0, percent, 100);
    if (percent != percent_) {
        percent_ = percent;
        setAccessibleDescription(QString::number(percent_) + u'%');
    }
    if (title != title_) title_ = title;
    colours_ = colours;
    if (shown()) return;  // the call of almost every item

    const qint64 at = now_();
    const bool frameDue = !lastPaintAt_ || at - *lastPaintAt_ >= FrameMs;
    if (!frameDue && percent_ != 0 && percent_ != 100) return;
    lastPaintAt_ = at;
    // The caller is busy in a loop of its own: let the window system show the strip
    // (no user input is taken), then paint it at once.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    repaint();
}

void MeterWidget::paintEvent(QPaintEvent*) {
    ++paintCount_;
    paintedPercent_ = percent_;
    paintedTitle_ = title_;
    paintedColours_ = colours_;

    QPainter painter(this);
    painter.fillRect(rect(), toQColor(colours_.background));
    QRect bar = rect().adjusted(2, 2, -2, -2);
    bar.setWidth(bar.width() * percent_ / 100);
    painter.fillRect(bar, toQColor(colours_.bar));
    painter.setPen(toQColor(colours_.frame));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));

    // The text in the frame colour, and in the background colour where the bar lies under it.
    const QString text = title_ + QStringLiteral("  ") + QString::number(percent_) + u'%';
    const QRect textArea = rect().adjusted(6, 0, -6, 0);
    const int flags = Qt::AlignVCenter | Qt::AlignLeft;
    painter.setClipRect(QRect(bar.right() + 1, 0, width(), height()));
    painter.drawText(textArea, flags, text);
    painter.setClipRect(bar);
    painter.setPen(toQColor(colours_.background));
    painter.drawText(textArea, flags, text);
}

}  // namespace quorvel
