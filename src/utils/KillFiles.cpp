// SPDX-License-Identifier: GPL-3.0-or-later
#include "utils/KillFiles.h"

#include "utils/FileUtility.h"

namespace quorvel {

// Runs the library's delete dialog by handing its title and member function to runFileUtility.
void killFiles(App& app) {
    runFileUtility(app, QStringLiteral("Kill File(s)"), &Velkit::killFiles);
}

}  // namespace quorvel
