// SPDX-License-Identifier: GPL-3.0-or-later
// The per-user folder the menu's launcher asks for: the same one scripts/run works in.

#include <QProcess>
#include <QTest>

#include "app/CommandLine.h"

using namespace quorvel;

class TestCommandLine : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void userFolder_data();
    void userFolder();
    void sameFolderAsTheRunScript();
};

void TestCommandLine::userFolder_data() {
    QTest::addColumn<QString>("quorvelHome");
    QTest::addColumn<QString>("dataHome");
    QTest::addColumn<QString>("folder");
    QTest::newRow("QUORVEL_HOME first") << "/srv/recipes"
                                        << "/x/data"
                                        << "/srv/recipes";
    QTest::newRow("XDG_DATA_HOME") << ""
                                   << "/x/data"
                                   << "/x/data/quorvel";
    QTest::newRow("neither") << ""
                             << ""
                             << "/home/ann/.local/share/quorvel";
}

void TestCommandLine::userFolder() {
    QFETCH(QString, quorvelHome);
    QFETCH(QString, dataHome);
    QFETCH(QString, folder);
    QProcessEnvironment environment;
    environment.insert("HOME", "/home/ann");
    if (!quorvelHome.isEmpty()) environment.insert("QUORVEL_HOME", quorvelHome);
    if (!dataHome.isEmpty()) environment.insert("XDG_DATA_HOME", dataHome);
    QCOMPARE(quorvel::userFolder(environment), folder);
}

// scripts/run spells the rule in shell; both must name the same folder.
void TestCommandLine::sameFolderAsTheRunScript() {
    QFile script(QStringLiteral(QUORVEL_SOURCE_DIR "/scripts/run"));
    QVERIFY(script.open(QIODevice::ReadOnly));
    const QByteArray text = script.readAll();
    QVERIFY(text.contains(
        R"(work_dir="${QUORVEL_HOME:-${XDG_DATA_HOME:-$HOME/.local/share}/quorvel}")"));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
