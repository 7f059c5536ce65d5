// SPDX-License-Identifier: GPL-3.0-or-later
// From the user's action in the main window to the command: menu items, toolbar buttons
// and keys reach the dispatcher as the program wires them, and none does while a window of
// a command runs its own loop.

#include <QAction>
#include <QMenuBar>
#include <QTimer>
#include <QToolButton>

#include "WindowFixture.h"
#include "commands/App.h"
#include "shell/Dispatcher.h"

using namespace quorvel;
using namespace quorvel::testing;
using namespace Qt::StringLiterals;

namespace {

// Triggers the action with that object name, as a click on it would.
void trigger(QWidget& window, const QString& name) {
    auto* action = window.findChild<QAction*>(name);
    QVERIFY2(action, qPrintable(u"no action "_s + name));
    QVERIFY2(action->isEnabled(), qPrintable(u"disabled action "_s + name));
    action->trigger();
}

struct ProgramFixture : WindowFixture {
    App app{ports.ports()};
    CommandRunner runner{app};

    ProgramFixture() {
        installShellCommands(app);
        app.store.initialise(8388608);
        app.session.begin(u"/start/"_s);
        QVERIFY(app.store.append(QByteArray(75, 'a')));
        QObject::connect(window.get(), &MainWindow::commandRequested, window.get(),
                         [this](int id) { runner.command(id); });
    }
};

const QString sizeReport = u"show-status blue 70 | Files in Memory: 1      Room Left: 15999"_s;

}  // namespace

class CommandPathTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everySourceRunsTheCommand_data();
    void everySourceRunsTheCommand();
    void commandsAreDroppedWhileDisabled();
    void clockStopsAndRuns();
    void menuStaysReadableWhileDisabled();
};

void CommandPathTest::everySourceRunsTheCommand_data() {
    QTest::addColumn<QString>("source");
    QTest::newRow("menu item") << u"action_5"_s;
    QTest::newRow("toolbar button") << u"toolbarButton_904"_s;
    QTest::newRow("letter key") << u"key z"_s;
}

void CommandPathTest::everySourceRunsTheCommand() {
    QFETCH(QString, source);
    ProgramFixture f;
    if (source.startsWith(u"key "_s))
        QTest::keyClick(f.window.get(), source.back().toLatin1());
    else if (source.startsWith(u"toolbarButton_"_s))
        QTest::mouseClick(f.window->findChild<QToolButton*>(source), Qt::LeftButton);
    else
        trigger(*f.window, source);

    QCOMPARE(f.ports.transcript, (QStringList{u"sound WAVE_1"_s, sizeReport}));
}

// Chosen behind an open form or viewer, a command is dropped, not carried out later.
void CommandPathTest::commandsAreDroppedWhileDisabled() {
    ProgramFixture f;
    f.window->setCommandsEnabled(false);
    QTest::keyClick(f.window.get(), 'z');
    QTest::mouseClick(f.window->findChild<QToolButton*>(u"toolbarButton_904"_s), Qt::LeftButton);
    f.window->findChild<QAction*>(u"action_5"_s)->trigger();
    QVERIFY(!f.window->findChild<QToolButton*>(u"toolbarButton_904"_s)->isEnabled());

    f.window->setCommandsEnabled(true);
    QCOMPARE(f.ports.transcript, QStringList{});

    QTest::keyClick(f.window.get(), 'z');
    QCOMPARE(f.ports.transcript, (QStringList{u"sound WAVE_1"_s, sizeReport}));
}

void CommandPathTest::clockStopsAndRuns() {
    ProgramFixture f;
    auto* clock = f.window->findChild<QTimer*>(u"clockTimer"_s);
    f.window->setClockRunning(false);
    QVERIFY(!clock->isActive());
    f.window->setClockRunning(true);
    QVERIFY(clock->isActive());
}

// Greyed, not erased: the menu's words still show while a form runs.
void CommandPathTest::menuStaysReadableWhileDisabled() {
    ProgramFixture f;
    f.window->setCommandsEnabled(false);
    const QImage menu = f.window->menuBar()->grab().toImage();
    int darker = 0;
    for (int y = 0; y < menu.height(); ++y)
        for (int x = 0; x < menu.width(); ++x) darker += qGray(menu.pixel(x, y)) < 160;
    QVERIFY2(darker > 50, qPrintable(QString::number(darker)));
}

QTEST_MAIN(CommandPathTest)
#include "tst_commandpath.moc"
