// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTimer>
#include <algorithm>

namespace quorvel {
namespace {

constexpr int ProgressIntervalMs = 1000;

// Qt asks the factory about objects of other classes too; the null answer leaves those to their
// usual interfaces.
QAccessibleInterface* notificationFor(const QString&, QObject* object) {
    if (auto* announcer = qobject_cast<Announcer*>(object))
        return new QAccessibleWidget(announcer, QAccessible::Notification);
    return nullptr;
}

}  // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent), pendingTimer_(new QTimer(this)) {
    // The factory is global to the program, so the first announcer installs it and later ones find
    // the static already set.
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

// Digits are skipped as whole runs, so their count does not matter. "File #9" and "File #12" share
// "File #"; skipping 9 and 12 brings both to their end: OtherNumbers. "110" and "120" split inside
// the number, after the 1, and still agree.
Announcer::Likeness Announcer::compare(QStringView text, QStringView before) {
    // What the two have in common from the start counts the same for both; after it, they
    // are the same message when they agree once their digits are skipped.
    const auto [t, b] = std::mismatch(text.begin(), text.end(), before.begin(), before.end());
    qsizetype i = t - text.begin();
    qsizetype j = b - before.begin();
    if (i == text.size() && j == before.size()) return Likeness::Same;
    for (;;) {
        while (i < text.size() && text[i].isDigit()) ++i;
        while (j < before.size() && before[j].isDigit()) ++j;
        // One text at its end while the other still has a character that is no digit makes another
        // message.
        if (i == text.size() || j == before.size())
            return i == text.size() && j == before.size() ? Likeness::OtherNumbers
                                                          : Likeness::OtherMessage;
        if (text[i++] != before[j++]) return Likeness::OtherMessage;
    }
}

void Announcer::announce(const QString& text) {
    if (text.isEmpty()) return;
    // The timer is invalid until something has been said, so the first text goes out at once; that
    // test must come before elapsed(), which means nothing on an invalid timer.
    const bool progress = sinceLast_.isValid() &&
                          compare(text, lastSaid_) != Likeness::OtherMessage &&
                          sinceLast_.elapsed() < ProgressIntervalMs;
    if (!progress) {
        say(text);
        return;
    }
    // A newer text replaces the waiting one but does not restart the timer, or a steady stream
    // would put it off for ever. Said at 0 ms, then texts at 300 and 700: the timer starts at 300
    // with 700 ms to run, and at 1000 the later text is said.
    pending_ = text;
    if (!pendingTimer_->isActive())
        pendingTimer_->start(int(ProgressIntervalMs - sinceLast_.elapsed()));
}

// Taken by value because the timer passes pending_, which is cleared here before the text is used.
// Stopping the timer keeps an older waiting text from being said after a newer message.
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
