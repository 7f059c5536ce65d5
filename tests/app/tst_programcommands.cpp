// SPDX-License-Identifier: GPL-3.0-or-later
// The program as put together leaves no command without a procedure: otherwise it does not
// start.
#include <QTest>

#include "CommandFixture.h"
#include "app/ProgramCommands.h"

using namespace quorvel;

class ProgramCommandsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyCommandHasItsProcedures();
};

void ProgramCommandsTest::everyCommandHasItsProcedures() {
    testing::CommandFixture f;
    QCOMPARE(installProgramCommands(f.app), QStringList());
}

QTEST_GUILESS_MAIN(ProgramCommandsTest)
#include "tst_programcommands.moc"
