// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A main window on the recording double, shown on the offscreen platform.

#include <QImage>
#include <QScreen>
#include <QTest>
#include <memory>

#include "platform/testing/RecordingPorts.h"
#include "shell/widgets/MainWindow.h"
#include "shell/widgets/WorkAreaWidget.h"

namespace quorvel::testing {

inline constexpr int TestWindowHeight = 451;  // a 480-pixel screen

struct WindowFixture {
    RecordingPorts ports;
    std::unique_ptr<MainWindow> window;

    explicit WindowFixture(int height = TestWindowHeight) {
        window = std::make_unique<MainWindow>(ports.ui, ports.host,
                                              QStringLiteral("Mon, Dec 21/26"), height);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        ports.clearTranscript();
    }

    WorkAreaWidget& work() const { return *window->workArea(); }

    // The work area as drawn, in its own coordinates.
    QImage workImage() const {
        return work().grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // A part of the window as it is on the screen now: what the last paints left, not a
    // fresh drawing of the present state.
    QImage onScreen(const QWidget& part) const {
        const QPoint topLeft = part.mapTo(window.get(), QPoint(0, 0));
        return window->screen()
            ->grabWindow(window->winId(), topLeft.x(), topLeft.y(), part.width(), part.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    QImage workOnScreen() const { return onScreen(work()); }
};

}  // namespace quorvel::testing
