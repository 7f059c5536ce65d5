// SPDX-License-Identifier: GPL-3.0-or-later
// oqx-describe: writes what oqx's command rows say for the build: the man page's
// synopsis, or a shell's completion script.
//   oqx-describe man-synopsis|bash|zsh

#include <QFile>

#include "oqx/Describe.h"

int main(int argc, char** argv) {
    const QByteArray what = argc == 2 ? QByteArray(argv[1]) : QByteArray();
    QString text;
    if (what == "man-synopsis")
        text = quorvel::oqx::manSynopsis();
    else if (what == "bash")
        text = quorvel::oqx::bashCompletion();
    else if (what == "zsh")
        text = quorvel::oqx::zshCompletion();
    else {
        std::fputs("usage: oqx-describe man-synopsis|bash|zsh\n", stderr);
        return 2;
    }
    QFile out;
    return out.open(stdout, QIODevice::WriteOnly) && out.write(text.toUtf8()) >= 0 && out.flush()
               ? 0
               : 1;
}
