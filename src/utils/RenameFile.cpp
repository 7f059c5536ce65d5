#include "RenameFile.h"

#include "FileUtility.h"

namespace quorvel {

void renameFile(App& app) {
    runFileUtility(app, QStringLiteral("ReName File"), &Velkit::renameFile);
}

}  // namespace quorvel
