// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's Host: the machine, and the one help viewer beside the main window.

#include <QPointer>

#include "platform/qt/QtHost.h"

namespace quorvel {

class HelpViewerWindow;

class DesktopHost final : public QtHost {
public:
    DesktopHost();
    ~DesktopHost() override;

    void openHelp(const QString& helpFile, bool contents) override;
    void exitProgram() override;  // closes the help too

    // The one help viewer, once it has been opened.
    HelpViewerWindow* helpViewer() const;

private:
    QPointer<HelpViewerWindow> helpViewer_;
};

}  // namespace quorvel
