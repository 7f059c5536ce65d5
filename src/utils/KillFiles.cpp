#include "KillFiles.h"

#include "FileUtility.h"

namespace quorvel {

void killFiles(App& app) {
    runFileUtility(app, QStringLiteral("Kill File(s)"), &Velkit::killFiles);
}

}  // namespace quorvel
