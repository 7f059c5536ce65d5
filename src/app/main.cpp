// SPDX-License-Identifier: GPL-3.0-or-later
// Quorvel: builds the one App with the real adapters and starts up.

#include <QApplication>
#include <QScreen>
#include <cstdio>
#include <memory>

#include "app/CommandLine.h"
#include "app/ProgramCommands.h"
#include "app/Translations.h"
#include "commands/App.h"
#include "commands/RecoveryKeeper.h"
#include "edit/widgets/QtItemWindows.h"
#include "platform/dialogs/QtVelkit.h"
#include "platform/qt/DeviceLoader.h"
#include "platform/qt/HighContrast.h"
#include "platform/qt/LineEditAccessible.h"
#include "platform/qt/LoadedPrinter.h"
#include "platform/qt/QtClock.h"
#include "platform/qt/SoundPlayer.h"
#include "shell/Dispatcher.h"
#include "shell/StartUp.h"
#include "shell/widgets/DesktopHost.h"
#include "shell/widgets/MainWindow.h"
#include "shell/widgets/Pictures.h"
#include "shell/widgets/QtUi.h"
#include "view/widgets/IndexViewerWindow.h"

int main(int argc, char* argv[]) {
    if (const auto status = quorvel::answerInfoOption(argc, argv)) return *status;
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    QApplication::setDesktopFileName(QStringLiteral("org.quorvel.Quorvel"));
    // The boxes before the main window get the smallest size only: reading the large ones
    // costs a tenth of the start-up, before the first window.
    QApplication::setWindowIcon(quorvel::programIcon(32));
    QApplication::setQuitOnLastWindowClosed(false);  // only confirmQuit ends the program
    using namespace quorvel;
    installLineEditAccessibility();
    DesktopHost host;
    installTranslations(host.installedDataDirectory() + QStringLiteral("translations"));
    const StartRequest request =
        takeCommandLine(QApplication::arguments(), host.installedDataDirectory());
    if (request.exitStatus) return *request.exitStatus;
    setHighContrast(request.highContrast || desktopAsksHighContrast());

    // The sound device and the printer come from a module loaded at the first cue and at
    // the first Print; start-up does not load them.
    DeviceLoader devices;
    SoundPlayer sounds([&devices] { return devices.soundOutput(); });
    LoadedPrinter printer(devices);
    QtClock clock;
    QtUi ui(clock, sounds);
    QtVelkit velkit;
    QtItemWindows itemWindows;
    IndexViewerWindow indexViewer;
    // Saves what is still waiting when the program ends normally.
    RecoveryKeeper recovery(recoveryFolder());
    App app(Ports{ui, velkit, printer, host, clock, itemWindows, indexViewer});
    app.recovery = &recovery;
    if (const QStringList missing = installProgramCommands(app); !missing.isEmpty()) {
        std::fprintf(stderr, "quorvel: no procedure for the command %s\n",
                     qPrintable(missing.join(QStringLiteral(", "))));
        return 70;  // a program put together wrongly
    }
    CommandRunner runner(app);
    std::unique_ptr<MainWindow> window;

    const QScreen* screen = QGuiApplication::primaryScreen();
    const int screenHeight = screen ? screen->geometry().height() : 480;
    const bool started = startUp(
        app, screenHeight,
        [&] {
            QApplication::setWindowIcon(programIcon());  // every size from now on
            window = std::make_unique<MainWindow>(ui, host, app.display.dateText,
                                                  app.display.mainHeight);
            QObject::connect(window.get(), &MainWindow::commandRequested, window.get(),
                             [&runner](int id) { runner.command(id); });
            QObject::connect(window.get(), &MainWindow::quitRequested, window.get(),
                             [&runner](bool confirm) { runner.quitRequest(confirm); });
            ui.setMainWindow(window.get());
            velkit.setSurface(window.get());
            itemWindows.setSurface(window.get());
            indexViewer.setSurface(window.get());
            window->show();
            window->redraw();
        },
        request.indexFile);
    if (!started) return 0;
    return application.exec();
}
