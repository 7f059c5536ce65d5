// Quorvel: builds the one App with the real adapters and starts up.

#include "App.h"
#include "CommandLine.h"
#include "Dispatcher.h"
#include "EditCommands.h"
#include "FormColours.h"
#include "IndexViewerWindow.h"
#include "MainWindow.h"
#include "QtClock.h"
#include "QtHost.h"
#include "QtItemWindows.h"
#include "QtPrinter.h"
#include "QtUi.h"
#include "QtVelkit.h"
#include "StartUp.h"
#include "UtilityCommands.h"
#include "ViewCommands.h"

#include <QApplication>
#include <QIcon>
#include <QScreen>
#include <memory>

int main(int argc, char* argv[]) {
    if (const auto status = quorvel::answerInfoOption(argc, argv)) return *status;
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    QApplication::setDesktopFileName(QStringLiteral("org.quorvel.Quorvel"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/ICON_1.png")));
    QApplication::setQuitOnLastWindowClosed(false);  // only confirmQuit ends the program
    if (const auto status = quorvel::takeCommandLine(application)) return *status;

    using namespace quorvel;
    QtClock clock;
    QtUi ui(clock);
    QtVelkit velkit(ui);
    QtPrinter printer;
    QtHost host;
    QtItemWindows itemWindows(applyFormColours);
    IndexViewerWindow indexViewer;
    App app(Ports{ui, velkit, printer, host, clock, itemWindows, indexViewer});
    installEditCommands(app);
    installUtilityCommands(app);
    installViewCommands(app);
    CommandRunner runner(app);
    std::unique_ptr<MainWindow> window;

    const QScreen* screen = QGuiApplication::primaryScreen();
    const int screenHeight = screen ? screen->geometry().height() : 480;
    const bool started = startUp(app, screenHeight, [&] {
        window = std::make_unique<MainWindow>(ui, host, app.display.dateText, app.display.mainHeight);
        QObject::connect(window.get(), &MainWindow::commandRequested, window.get(),
                         [&runner](int id) { runner.command(id); });
        QObject::connect(window.get(), &MainWindow::quitRequested, window.get(),
                         [&runner](bool confirm) { runner.quitRequest(confirm); });
        ui.setSurface(window.get());
        itemWindows.setSurface(window.get());
        indexViewer.setSurface(window.get());
        window->show();
        window->redraw();
    });
    if (!started) return 0;
    return application.exec();
}
