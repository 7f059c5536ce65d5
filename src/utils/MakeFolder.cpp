// SPDX-License-Identifier: GPL-3.0-or-later
#include "utils/MakeFolder.h"

#include "utils/FileUtility.h"

namespace quorvel {

// Runs the library's folder dialog by handing its title and member function to runFileUtility.
void makeFolder(App& app) {
    runFileUtility(app, QStringLiteral("Create a Folder"), &Velkit::makeFolder);
}

}  // namespace quorvel
