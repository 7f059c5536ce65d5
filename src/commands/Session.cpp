// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/Session.h"

#include <utility>

namespace quorvel {

// Resets the run's state but not the command title, which CommandTitle objects swap in and put
// back as a chain of saved values.
void Session::begin(const QString& initialDirectory, const QString& defaultFile) {
    modified = false;
    this->initialDirectory = initialDirectory;
    startDirectory = initialDirectory;
    file.begin(startDirectory, defaultFile);
}

CommandTitle::CommandTitle(Session& session, const QString& title)
    : session_(session), outer_(std::exchange(session.commandTitle_, title)) {}

CommandTitle::~CommandTitle() {
    // Nested objects must end in reverse order of creation, or an outdated title would stay.
    session_.commandTitle_ = std::move(outer_);
}

}  // namespace quorvel
