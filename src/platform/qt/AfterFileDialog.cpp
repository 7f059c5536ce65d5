// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/AfterFileDialog.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include "platform/qt/Announcer.h"

namespace quorvel {
namespace {

// Set from the file dialog's closing until a box takes it or the user gives input.
class Pending final : public QObject {
public:
    void arm() {
        if (armed_) return;
        armed_ = true;
        qApp->installEventFilter(this);
    }
    bool take() {
        if (!armed_) return false;
        armed_ = false;
        qApp->removeEventFilter(this);
        return true;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress:
            case QEvent::MouseButtonPress:
                take();  // the user acts: what comes next no longer follows the dialog at once
                break;
            default:
                break;
        }
        return false;
    }

private:
    bool armed_ = false;
};

Pending& pending() {
    static Pending instance;
    return instance;
}

}  // namespace

void noteFileDialogClosed() {
    pending().arm();
}

void sayIfAfterFileDialog(QWidget* box, const QString& text) {
    if (!pending().take()) return;
    auto* announcer = new Announcer(box);
    // Once the box shows, so that the reader has the box's window when it hears the text.
    QTimer::singleShot(0, announcer, [announcer, text] { announcer->announce(text); });
}

}  // namespace quorvel
