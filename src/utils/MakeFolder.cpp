#include "MakeFolder.h"

#include "FileUtility.h"

namespace quorvel {

void makeFolder(App& app) {
    runFileUtility(app, QStringLiteral("Create a Folder"), &Velkit::makeFolder);
}

}  // namespace quorvel
