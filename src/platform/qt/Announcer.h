// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Says a text to assistive technology: an object with the notification role, shown once
// per text, which a screen reader speaks although it does not have the focus. Any window
// can keep one for the messages it writes where the focus is not.

#include <QElapsedTimer>
#include <QString>
#include <QWidget>

class QTimer;

namespace quorvel {

class Announcer final : public QWidget {
    Q_OBJECT
public:
    // A one-pixel widget at the parent's top left that draws nothing.
    explicit Announcer(QWidget* parent);

    // Each new text is said at once, except that texts that differ from the last one only in
    // their numbers (the per-item progress of a command) are said at most once a second, the
    // latest of them last. An empty text says nothing.
    void announce(const QString& text);

    // How a text compares with the one before it: the same, the same message with other
    // numbers ("Checking ... File #12" after "... #11"), or another message. Builds nothing.
    enum class Likeness { Same, OtherNumbers, OtherMessage };
    static Likeness compare(QStringView text, QStringView before);

Q_SIGNALS:
    // Each time a text is said.
    void said(const QString& text);

private:
    void say(QString text);

    QString lastSaid_;
    QString pending_;
    QElapsedTimer sinceLast_;
    QTimer* pendingTimer_;
};

}  // namespace quorvel
