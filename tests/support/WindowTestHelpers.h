// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fake clock, and a way to answer modal dialogs and popups from inside their own event
// loops.

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QElapsedTimer>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "platform/Clock.h"

namespace quorvel::testing {

// One line per call, in order.
using CallLog = QStringList;

class FakeClock final : public Clock {
public:
    explicit FakeClock(CallLog& log) : log_(log) {}
    void waitTicks(int ticks) override { log_ << QStringLiteral("wait ") + QString::number(ticks); }
    void waitMs(int ms) override {
        log_ << QStringLiteral("wait ") + QString::number(ms) + QStringLiteral(" ms");
    }

private:
    CallLog& log_;
};

// How long a helper waits for the window it is to answer, and how long a window that no
// helper waits for may hold its own event loop (a question the test did not expect).
inline constexpr int AnswerLimitMs = 5000;
inline constexpr int UnansweredLimitMs = 3000;

namespace detail {

// The helpers armed and not yet answered.
inline int waitingHelpers = 0;
// The windows that helpers are answering now, innermost last: one is not unanswered however
// long its answer takes (a dialog's list filled slowly on a loaded machine).
inline QList<QPointer<QWidget>> answering;

inline QString describe(QWidget* widget) {
    if (auto* box = qobject_cast<QMessageBox*>(widget))
        return QStringLiteral("message box \"") + box->text() + u'"';
    return QString::fromLatin1(widget->metaObject()->className()) + QStringLiteral(" \"") +
           widget->windowTitle() + u'"';
}

inline void closeLeftOpen(QWidget* widget) {
    if (auto* dialog = qobject_cast<QDialog*>(widget))
        dialog->done(-1);
    else
        widget->close();
}

// Once the helpers are in use: a modal window or popup that runs its own event loop while
// no helper waits for it would wait for ever. After UnansweredLimitMs it is closed and the
// running test fails, naming it.
inline void watchForUnansweredWindows() {
    static QPointer<QTimer> watch;
    if (watch) return;
    watch = new QTimer(QCoreApplication::instance());
    watch->setInterval(50);
    QObject::connect(watch, &QTimer::timeout, [] {
        static QPointer<QWidget> seen;
        static QElapsedTimer since;
        QWidget* open = QApplication::activePopupWidget();
        if (!open) open = QApplication::activeModalWidget();
        // An event loop of its own (exec) is what blocks; a window the test shows and
        // drives from its own body is not watched.
        if (!open || waitingHelpers > 0 || QThread::currentThread()->loopLevel() == 0 ||
            answering.contains(open)) {
            seen = nullptr;
            return;
        }
        if (open != seen) {
            seen = open;
            since.start();
            return;
        }
        if (since.elapsed() < UnansweredLimitMs) return;
        const QString what = describe(open);
        seen = nullptr;
        closeLeftOpen(open);
        QTest::qFail(
            qPrintable(QStringLiteral("nobody answered the ") + what + QStringLiteral(" within ") +
                       QString::number(UnansweredLimitMs) + QStringLiteral(" ms")),
            __FILE__, __LINE__);
    });
    watch->start();
}

inline void pollUntilShown(const std::function<QWidget*()>& found,
                           const std::function<void(QWidget*)>& act, int delayMs,
                           const QDeadlineTimer& deadline) {
    QTimer::singleShot(delayMs, [=] {
        if (QWidget* widget = found()) {
            --waitingHelpers;
            answering.append(widget);
            act(widget);
            answering.removeLast();
            QTimer::singleShot(0, [left = QPointer<QWidget>(widget)] {
                if (left && left->isVisible()) closeLeftOpen(left);
            });
        } else if (!deadline.hasExpired()) {
            pollUntilShown(found, act, 10, deadline);
        } else {
            --waitingHelpers;
            QTest::qFail(qPrintable(QStringLiteral("no modal window or popup came within ") +
                                    QString::number(AnswerLimitMs) + QStringLiteral(" ms")),
                         __FILE__, __LINE__);
        }
    });
}

}  // namespace detail

// Calls act with the widget that found() returns once there is one, polling from the event
// loop that is running then (the dialog's or the popup's own). A widget that act leaves open
// (a failed check returns early) is closed afterwards, so that the test fails instead of
// hanging; so is a window that comes when no helper waits for it, and a helper whose window
// does not come within AnswerLimitMs fails the test.
inline void whenShown(std::function<QWidget*()> found, std::function<void(QWidget*)> act,
                      int delayMs = 0) {
    detail::watchForUnansweredWindows();
    ++detail::waitingHelpers;
    detail::pollUntilShown(found, act, delayMs, QDeadlineTimer(AnswerLimitMs + delayMs));
}

inline void onNextModal(std::function<void(QWidget*)> act) {
    whenShown([] { return QApplication::activeModalWidget(); }, std::move(act));
}

inline void onNextPopup(std::function<void(QMenu*)> act) {
    whenShown([] { return QApplication::activePopupWidget(); },
              [act](QWidget* popup) { act(qobject_cast<QMenu*>(popup)); });
}

}  // namespace quorvel::testing
