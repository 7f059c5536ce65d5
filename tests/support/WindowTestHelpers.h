// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fake clock, and a way to answer modal dialogs and popups from inside their own event
// loops.

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QPointer>
#include <QStringList>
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

// Calls act with the widget that found() returns once there is one, polling from the event
// loop that is running then (the dialog's or the popup's own). A widget that act leaves open
// (a failed check returns early) is closed afterwards, so that the test fails instead of hanging.
inline void whenShown(std::function<QWidget*()> found, std::function<void(QWidget*)> act,
                      int delayMs = 0, int triesLeft = 500) {
    QTimer::singleShot(delayMs, [=] {
        if (QWidget* widget = found()) {
            act(widget);
            QTimer::singleShot(0, [left = QPointer<QWidget>(widget)] {
                if (!left || !left->isVisible()) return;
                if (auto* dialog = qobject_cast<QDialog*>(left.data()))
                    dialog->done(-1);
                else
                    left->close();
            });
        } else if (triesLeft > 0) {
            whenShown(found, act, 10, triesLeft - 1);
        }
    });
}

inline void onNextModal(std::function<void(QWidget*)> act) {
    whenShown([] { return QApplication::activeModalWidget(); }, std::move(act));
}

inline void onNextPopup(std::function<void(QMenu*)> act) {
    whenShown([] { return QApplication::activePopupWidget(); },
              [act](QWidget* popup) { act(qobject_cast<QMenu*>(popup)); });
}

}  // namespace quorvel::testing
