// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/widgets/MainWindow.h"

#include <QCloseEvent>
#include <QIcon>
#include <QShortcut>
#include <QTimer>
#include <QWindow>

#include "platform/Host.h"
#include "platform/ProgramConstants.h"
#include "platform/qt/Announcer.h"
#include "shell/widgets/FocusReturn.h"
#include "shell/widgets/MenuBarWidget.h"
#include "shell/widgets/PanelPainter.h"
#include "shell/widgets/Pictures.h"
#include "shell/widgets/StatusBarLayout.h"
#include "shell/widgets/StatusPanelWidget.h"
#include "shell/widgets/ToolbarWidget.h"
#include "shell/widgets/TypedCharacter.h"
#include "shell/widgets/WorkAreaWidget.h"

namespace quorvel {
namespace {

constexpr int ClockIntervalMs = 500;
constexpr int FlashMs = 55;  // one tick

}  // namespace

MainWindow::MainWindow(Ui& ui, Host& host, QString dateText, int height, QWidget* parent)
    : QMainWindow(parent),
      host_(host),
      menus_(new MenuBarWidget(ui, this)),
      workArea_(new WorkAreaWidget(this)),
      clockTimer_(new QTimer(this)) {
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(QStringLiteral("Quorvel v6.1 [") + QLatin1String(ShortName) + QLatin1Char(']'));
    setAccessibleName(windowTitle());
    // Caption, system menu, minimize and maximize boxes. Under X11 the window manager draws
    // the frame and cannot be told "maximize, but no sizing border", so the frame may let the
    // user resize; everything below follows the size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowIcon(programIcon());

    QPalette greys = palette();
    greys.setColor(QPalette::Window, toQColor(colours::LightGrey));
    greys.setColor(QPalette::Button, toQColor(colours::LightGrey));
    // While a form or the viewer runs, the menu shows its entries greyed, not erased.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        greys.setColor(QPalette::Disabled, role, toQColor(colours::Grey));
    setPalette(greys);

    setMenuBar(menus_);
    setCentralWidget(workArea_);
    connect(menus_, &MenuBarWidget::commandRequested, this, &MainWindow::requestCommand);
    connect(workArea_->toolbar(), &ToolbarWidget::commandRequested, this,
            &MainWindow::requestCommand);
    connect(workArea_, &WorkAreaWidget::rightButtonPressed, this,
            [this] { Q_EMIT quitRequested(false); });
    // The work area holds the keyboard focus, so that the menu bar hands it back after
    // keyboard use; typed characters it does not take come up to keyPressEvent.
    workArea_->setFocusPolicy(Qt::StrongFocus);
    workArea_->setFocus();
    new FocusReturn(this);
    // Where no window manager takes Alt+F4, the window takes it as a close request.
    auto* closeKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), this);
    connect(closeKey, &QShortcut::activated, this, [this] { Q_EMIT quitRequested(true); });

    workArea_->datePanel()->showText(dateText, colours::Blue);
    clockTimer_->setObjectName(QStringLiteral("clockTimer"));
    clockTimer_->setInterval(ClockIntervalMs);
    connect(clockTimer_, &QTimer::timeout, this, &MainWindow::updateClock);
    clockTimer_->start();
    updateClock();

    move(0, 0);
    resize(MainWindowWidth, height);
    // Narrower, the menu bar wraps and the toolbar overlaps itself; maximising stays.
    setMinimumSize(size());
}

void MainWindow::writeStatus(const QString& text, Rgb colour) {
    workArea_->statusLine()->showText(text, colour);
}

void MainWindow::clearStatus() {
    workArea_->statusLine()->showText(QString(), colours::Black);
}

void MainWindow::redraw() {
    workArea_->statusLine()->forgetText();
    updateClock();
    repaint();
}

void MainWindow::announce(const QString& text) {
    // Made when first needed: until then the status line's is the window's one notification.
    if (!announcer_) announcer_ = new Announcer(this);
    announcer_->announce(text);
}

void MainWindow::flashCaption() {
    // A window manager shows no attention request on the active window, and the caption
    // may not be ours to draw: the menu bar under it flashes instead, inverted on every
    // other call. An inactive window also asks for attention for one tick.
    menus_->invert();
    if (QWindow* window = windowHandle()) window->alert(FlashMs);
}

QPoint MainWindow::clientTopLeft() const {
    return workArea_->mapToGlobal(QPoint(0, 0));
}

void MainWindow::release() {
    clockTimer_->stop();
    released_ = true;
    close();
}

void MainWindow::setCommandsEnabled(bool enabled) {
    commandsEnabled_ = enabled;
    menus_->setEnabled(enabled);
    workArea_->toolbar()->setEnabled(enabled);
}

void MainWindow::setClockRunning(bool running) {
    if (running && !released_) {
        clockTimer_->start();
        updateClock();
    } else {
        clockTimer_->stop();
    }
}

void MainWindow::requestCommand(int commandId) {
    // A command chosen while a window of a command runs its own loop is dropped, never
    // carried out later.
    if (commandsEnabled_) Q_EMIT commandRequested(commandId);
}

void MainWindow::updateClock() {
    const QString time = host_.now().time().toString(QStringLiteral("HH:mm:ss"));
    workArea_->clockPanel()->showText(time, colours::Blue);
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    if (const std::optional<int> code = typedCharacterCode(*event)) {
        event->accept();
        requestCommand(*code);
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The window closes only through release(), which the quit procedure calls when the
    // user agrees, possibly while this very request is being handled.
    if (!released_) Q_EMIT quitRequested(true);
    event->setAccepted(released_);
}

}  // namespace quorvel
