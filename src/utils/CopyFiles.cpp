// SPDX-License-Identifier: GPL-3.0-or-later
#include "utils/CopyFiles.h"

#include "utils/FileUtility.h"

namespace quorvel {

// Hands the title and the library's copy dialog to the shared scheme.
void copyFiles(App& app) {
    runFileUtility(app, QStringLiteral("Copy/Move File(s)"), &Velkit::copyFiles);
}

}  // namespace quorvel
