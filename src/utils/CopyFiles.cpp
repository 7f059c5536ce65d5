#include "CopyFiles.h"

#include "FileUtility.h"

namespace quorvel {

void copyFiles(App& app) {
    runFileUtility(app, QStringLiteral("Copy/Move File(s)"), &Velkit::copyFiles);
}

}  // namespace quorvel
