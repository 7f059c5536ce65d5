// SPDX-License-Identifier: GPL-3.0-or-later
// make-index: writes a made-up index file of any size, the same for the same seed.
//   make-index [--seed N] [--marked PER_MILLE] COUNT [OUT]
// Without OUT the index goes to standard output.

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>
#include <cstdio>

#include "IndexGenerator.h"

namespace {

using namespace Qt::StringLiterals;

// Reads the options and one or two positional arguments, then streams generated items to standard
// output or to a named file. The exit status is 2 for bad arguments, reported through usage(), 1
// for a failed write and 0 on success.
int usage(const QString& problem) {
    QTextStream(stderr) << "make-index: " << problem << '\n'
                        << "usage: make-index [--seed N] [--marked PER_MILLE] COUNT [OUT]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    quint64 seed = 1;
    int markedPerMille = 0;
    QStringList positionals;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        bool ok = true;
        // An option given last, without its value, fails this test and ends up reported as
        // unknown.
        if (arg == "--seed"_L1 && i + 1 < args.size()) {
            seed = args.at(++i).toULongLong(&ok);
        } else if (arg == "--marked"_L1 && i + 1 < args.size()) {
            markedPerMille = args.at(++i).toInt(&ok);
            ok = ok && markedPerMille >= 0 && markedPerMille <= 1000;
        } else if (arg.startsWith(u'-') && arg.size() > 1) {
            return usage(u"unknown option '"_s % arg % u"'"_s);
        } else {
            // A lone "-" also lands here, since the option test asks for more than one character.
            positionals.append(arg);
        }
        if (!ok) return usage(u"bad value for "_s % arg);
    }
    if (positionals.isEmpty() || positionals.size() > 2) return usage(u"give COUNT [OUT]"_s);
    bool ok = false;
    const qint64 count = positionals.front().toLongLong(&ok);
    // Zero is accepted and gives an empty index.
    if (!ok || count < 0) return usage(u"COUNT must be a whole number"_s);

    QString error;
    if (positionals.size() == 1) {
        QFile out;
        if (!out.open(stdout, QIODevice::WriteOnly) ||
            !quorvel::bench::writeGeneratedIndex(out, count, seed, markedPerMille, &error) ||
            !out.flush()) {
            QTextStream(stderr) << "make-index: cannot write: " << error << '\n';
            return 1;
        }
        return 0;
    }
    // QSaveFile writes to a temporary file and puts it in place on commit(), so a failed run
    // leaves an existing OUT as it was.
    QSaveFile out(positionals.at(1));
    if (!out.open(QIODevice::WriteOnly) ||
        !quorvel::bench::writeGeneratedIndex(out, count, seed, markedPerMille, &error) ||
        !out.commit()) {
        // The generator fills error only when a write fails; after a failed open or commit it is
        // empty and the device's own reason is printed.
        QTextStream(stderr) << "make-index: cannot write " << positionals.at(1) << ": "
                            << (error.isEmpty() ? out.errorString() : error) << '\n';
        return 1;
    }
    return 0;
}
