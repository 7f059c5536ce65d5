// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/widgets/DesktopHost.h"

#include <QApplication>
#include <QFileInfo>
#include <QScreen>

#include "shell/widgets/HelpViewerWindow.h"

namespace quorvel {

namespace {

// The help opens to the right of the main window when there is room on its screen.
void placeBesideActiveWindow(QWidget& viewer) {
    const QWidget* main = QApplication::activeWindow();
    if (!main || !main->screen()) return;
    // topRight() is the last pixel inside the frame, so one more is the first free column: a frame
    // 800 wide at x 0 puts the help at x 800. The viewer moves only if it fits there whole.
    const QRect beside(main->frameGeometry().topRight() + QPoint(1, 0),
                       viewer.frameGeometry().size());
    if (main->screen()->availableGeometry().contains(beside)) viewer.move(beside.topLeft());
}

}  // namespace

DesktopHost::DesktopHost() = default;

DesktopHost::~DesktopHost() {
    // The viewer has no parent to delete it. The QPointer turns null if it has gone already, and
    // deleting null does nothing.
    delete helpViewer_;
}

HelpViewerWindow* DesktopHost::helpViewer() const {
    return helpViewer_;
}

void DesktopHost::openHelp(const QString& helpFile, bool contents) {
    // Built and placed once; closing only hides the window, so a later call shows the same one
    // again.
    if (!helpViewer_) {
        helpViewer_ = new HelpViewerWindow;
        placeBesideActiveWindow(*helpViewer_);
    }
    helpViewer_->showPage(contents ? QUrl::fromLocalFile(QFileInfo(helpFile).absoluteFilePath())
                                   : HelpViewerWindow::usingHelpPage());
    helpViewer_->show();
    helpViewer_->raise();
    helpViewer_->activateWindow();
}

void DesktopHost::exitProgram() {
    if (helpViewer_) helpViewer_->close();
    QtHost::exitProgram();
}

}  // namespace quorvel
