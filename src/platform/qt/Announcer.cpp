#include "Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTimer>

namespace quorvel {
namespace {

constexpr int ProgressIntervalMs = 1000;

QAccessibleInterface* notificationFor(const QString&, QObject* object) {
    if (auto* announcer = qobject_cast<Announcer*>(object))
        return new QAccessibleWidget(announcer, QAccessible::Notification);
    return nullptr;
}

// The text with its digits taken out: "Checking ... File #12" and "... #13" are one message.
QString patternOf(const QString& text) {
    QString pattern;
    for (QChar c : text)
        if (!c.isDigit()) pattern += c;
    return pattern;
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

void Announcer::announce(const QString& text) {
    if (text.isEmpty()) return;
    const QString pattern = patternOf(text);
    const bool progress = pattern == lastPattern_ && sinceLast_.isValid() &&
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
    lastPattern_ = patternOf(text);
    sinceLast_.start();
    // Shown anew with the text as its name: the screen reader speaks the notification.
    hide();
    setAccessibleName(text);
    show();
    Q_EMIT said(text);
}

}  // namespace quorvel
