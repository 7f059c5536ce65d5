// oqx: the command-line tool for Quorvel index files. See "oqx --help".

#include "OqxCommands.h"
#include "OqxRun.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QFile out;
    QFile err;
    out.open(stdout, QIODevice::WriteOnly);
    err.open(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered);
    int status = quorvel::oqx::runOqx(QCoreApplication::arguments().mid(1), out, err);
    // Results go through a buffer; a full disk or closed pipe shows only now.
    if (!out.flush()) {
        err.write("oqx: cannot write to standard output\n");
        status = quorvel::oqx::ExitFailure;
    }
    return status;
}
