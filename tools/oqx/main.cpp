// SPDX-License-Identifier: GPL-3.0-or-later
// oqx: the command-line tool for Quorvel index files. See "oqx --help".

#include <unistd.h>

#include <QFile>
#include <clocale>
#include <cstdio>

#include "files/NativePath.h"
#include "oqx/Run.h"
#include "oqx/commands/Commands.h"

// No QCoreApplication: oqx needs no event loop, plugins or settings, and building one
// costs more than checking a small index file does. The messages of the system stay in
// the user's language all the same.
int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    QFile in;
    QFile out;
    QFile err;
    // The descriptor itself: reads go to the pipe or file in whole chunks, with no stdio
    // buffer in between.
    in.open(STDIN_FILENO, QIODevice::ReadOnly | QIODevice::Unbuffered);
    out.open(stdout, QIODevice::WriteOnly);
    err.open(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered);
    // The arguments' own bytes: a file name that is not UTF-8 must still name its file.
    QStringList args;
    for (int i = 1; i < argc; ++i) args.append(quorvel::decodeNativePath(argv[i]));
    int status = quorvel::oqx::runOqx(args, in, out, err);
    // Results go through a buffer; a full disk or closed pipe shows only now.
    if (!out.flush()) {
        err.write("oqx: cannot write to standard output\n");
        status = quorvel::oqx::ExitFailure;
    }
    return status;
}
