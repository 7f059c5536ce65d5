// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the program's Write once on the recording double: n typed items saved as
// Quorvel.oqx in the folder given, answering Yes to the backup question. The kill drill
// stops it at chosen moments.

#include <QCoreApplication>
#include <cstdio>

#include "CommandFixture.h"
#include "commands/App.h"
#include "commands/WriteCommand.h"
#include "platform/testing/RecordingPorts.h"

using namespace quorvel;

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: write_driver FOLDER/ ITEMS\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    testing::RecordingPorts rec;
    rec.host.directory = folder;
    App app(rec.ports());
    app.store.initialise(8388608);
    app.session.begin(folder);
    const int items = QByteArray(argv[2]).toInt();
    for (int i = 1; i <= items; ++i)
        app.store.append(testing::item(QStringLiteral("New recipe %1").arg(i)));
    app.session.modified = true;
    rec.velkit.fileChoices = {FileChoice{folder, QStringLiteral("Quorvel.oqx")}};
    rec.ui.boxAnswers = {Answer::Yes};

    writeCommand(app);

    // The read-back's status line tells that the file was written whole.
    const QStringList said = rec.lines(QStringLiteral("show-status"));
    const bool written = !said.isEmpty() && said.last().endsWith(QStringLiteral(" items!"));
    std::fputs(qPrintable((said.isEmpty() ? QStringLiteral("nothing said") : said.last()) + u'\n'),
               written ? stdout : stderr);
    return written ? 0 : 1;
}
