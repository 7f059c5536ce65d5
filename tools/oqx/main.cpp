// SPDX-License-Identifier: GPL-3.0-or-later
// oqx: the command-line tool for Quorvel index files. See "oqx --help".

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

#include "core/NativePath.h"
#include "oqx/OqxCommands.h"
#include "oqx/OqxRun.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QFile out;
    QFile err;
    out.open(stdout, QIODevice::WriteOnly);
    err.open(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered);
    // The arguments' own bytes: a file name that is not UTF-8 must still name its file.
    QStringList args;
    for (int i = 1; i < argc; ++i) args.append(quorvel::decodeNativePath(argv[i]));
    int status = quorvel::oqx::runOqx(args, out, err);
    // Results go through a buffer; a full disk or closed pipe shows only now.
    if (!out.flush()) {
        err.write("oqx: cannot write to standard output\n");
        status = quorvel::oqx::ExitFailure;
    }
    return status;
}
