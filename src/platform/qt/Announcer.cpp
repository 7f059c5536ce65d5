#include "Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTimer>
#include <algorithm>
#include <cstring>

namespace quorvel {
namespace {

constexpr int ProgressIntervalMs = 1000;

QAccessibleInterface* notificationFor(const QString&, QObject* object) {
    if (auto* announcer = qobject_cast<Announcer*>(object))
        return new QAccessibleWidget(announcer, QAccessible::Notification);
    return nullptr;
}

// Where the first n characters of a and b first differ, or n: four characters a compare.
qsizetype firstDifference(const char16_t* a, const char16_t* b, qsizetype n) {
    const auto within = [](quint64 x, quint64 y) { return qsizetype(qCountTrailingZeroBits(x ^ y) / 16); };
    qsizetype i = 0;
    if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
        quint64 x;
        quint64 y;
        for (; i + 4 <= n; i += 4) {
            std::memcpy(&x, a + i, sizeof x);
            std::memcpy(&y, b + i, sizeof y);
            if (x != y) return i + within(x, y);
        }
        if (n >= 4) {  // the last four, overlapping what is known to be equal
            std::memcpy(&x, a + n - 4, sizeof x);
            std::memcpy(&y, b + n - 4, sizeof y);
            return x == y ? n : n - 4 + within(x, y);
        }
    }
    while (i < n && a[i] == b[i]) ++i;
    return i;
}

}  // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent), pendingTimer_(new QTimer(this)) {
    static const bool installed = [] {
        QAccessible::installFactory(notificationFor);
        return true;
    }();
    Q_UNUSED(installed);
    setObjectName(QStringLiteral("announcer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    hide();
    pendingTimer_->setSingleShot(true);
    connect(pendingTimer_, &QTimer::timeout, this, [this] { say(pending_); });
}

Announcer::Likeness Announcer::compare(QStringView text, QStringView before) {
    // What the two have in common from the start counts the same for both.
    qsizetype i = firstDifference(text.utf16(), before.utf16(), std::min(text.size(), before.size()));
    if (i == text.size() && i == before.size()) return Likeness::Same;
    qsizetype j = i;
    for (;;) {
        while (i < text.size() && text[i].isDigit()) ++i;
        while (j < before.size() && before[j].isDigit()) ++j;
        if (i == text.size() || j == before.size())
            return i == text.size() && j == before.size() ? Likeness::OtherNumbers
                                                          : Likeness::OtherMessage;
        if (text[i++] != before[j++]) return Likeness::OtherMessage;
    }
}

void Announcer::announce(const QString& text) {
    if (text.isEmpty()) return;
    const bool progress = sinceLast_.isValid() && compare(text, lastSaid_) != Likeness::OtherMessage &&
                          sinceLast_.elapsed() < ProgressIntervalMs;
    if (!progress) {
        say(text);
        return;
    }
    pending_ = text;
    if (!pendingTimer_->isActive())
        pendingTimer_->start(int(ProgressIntervalMs - sinceLast_.elapsed()));
}

void Announcer::say(QString text) {
    pendingTimer_->stop();
    pending_.clear();
    lastSaid_ = text;
    sinceLast_.start();
    // Shown anew with the text as its name: the screen reader speaks the notification.
    hide();
    setAccessibleName(text);
    show();
    Q_EMIT said(text);
}

}  // namespace quorvel
