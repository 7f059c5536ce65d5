// SPDX-License-Identifier: GPL-3.0-or-later
#include "utils/RenameFile.h"

#include "utils/FileUtility.h"

namespace quorvel {

// Runs the library's rename dialog by handing its title and member function to runFileUtility.
void renameFile(App& app) {
    runFileUtility(app, QStringLiteral("ReName File"), &Velkit::renameFile);
}

}  // namespace quorvel
