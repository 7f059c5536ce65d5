// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTimer>
#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quorvel {
namespace {

constexpr int ProgressIntervalMs = 1000;

QAccessibleInterface* notificationFor(const QString&, QObject* object) {
    if (auto* announcer = qobject_cast<Announcer*>(object))
        return new QAccessibleWidget(announcer, QAccessible::Notification);
    return nullptr;
}

// Where the first n characters of a and b first differ, or n: eight or four characters a compare.
qsizetype firstDifference(const char16_t* a, const char16_t* b, qsizetype n) {
#if defined(__SSE2__)
    if (n >= 8) {
        // A bit pair for each of the eight characters from at that differs.
        const auto differing = [a, b](qsizetype at) {
            const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + at));
            const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + at));
            return unsigned(_mm_movemask_epi8(_mm_cmpeq_epi16(x, y))) ^ 0xffffu;
        };
        qsizetype i = 0;
        for (; i + 8 <= n; i += 8)
            if (const unsigned d = differing(i)) return i + qCountTrailingZeroBits(d) / 2;
        if (i == n) return n;
        const unsigned d =
            differing(n - 8);  // the last eight, overlapping what is known to be equal
        return d ? n - 8 + qCountTrailingZeroBits(d) / 2 : n;
    }
#endif
    const auto within = [](quint64 x, quint64 y) {
        return qsizetype(qCountTrailingZeroBits(x ^ y) / 16);
    };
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

// Whether text[from..] holds ASCII digits only: the rest of a progress text.
bool asciiDigitsOnly(QStringView text, qsizetype from) {
    const char16_t* c = text.utf16();
    for (qsizetype k = from; k < text.size(); ++k)
        if (char16_t(c[k] - u'0') > 9) return false;
    return true;
}

// The rest of compare, from the first difference i: equal once their digits are skipped.
// Apart, so that the common case needs no frame.
Q_NEVER_INLINE Announcer::Likeness compareDigitFree(QStringView text, QStringView before,
                                                    qsizetype i) {
    qsizetype j = i;
    for (;;) {
        while (i < text.size() && text[i].isDigit()) ++i;
        while (j < before.size() && before[j].isDigit()) ++j;
        if (i == text.size() || j == before.size())
            return i == text.size() && j == before.size() ? Announcer::Likeness::OtherNumbers
                                                          : Announcer::Likeness::OtherMessage;
        if (text[i++] != before[j++]) return Announcer::Likeness::OtherMessage;
    }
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
    const qsizetype i =
        firstDifference(text.utf16(), before.utf16(), std::min(text.size(), before.size()));
    if (i == text.size() && i == before.size()) return Likeness::Same;
    // Per-item progress differs in its last number alone.
    if (asciiDigitsOnly(text, i) && asciiDigitsOnly(before, i)) return Likeness::OtherNumbers;
    return compareDigitFree(text, before, i);
}

void Announcer::announce(const QString& text) {
    if (text.isEmpty()) return;
    const bool progress = sinceLast_.isValid() &&
                          compare(text, lastSaid_) != Likeness::OtherMessage &&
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
