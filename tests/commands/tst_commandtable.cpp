// SPDX-License-Identifier: GPL-3.0-or-later
// The command table: which number chooses which command, and which commands still lack a
// procedure.
#include <QTest>

#include "commands/CommandTable.h"

using namespace quorvel;

// Checks CommandTable: find() turns a menu, toolbar or key number into a row and a position, or
// into nothing, and missing() names the choices that still wait for a procedure. Each test makes
// its own table, so what one installs does not reach another. Command is declared a metatype
// because the test data keeps it in a QVariant column, and the declaration has to come before that
// use.
Q_DECLARE_METATYPE(Command)

class CommandTableTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void numbersChooseCommands_data();
    void numbersChooseCommands();
    void numbersOutsideTheTable();
    void missingNamesEveryChoiceWithoutProcedure();
};

void CommandTableTest::numbersChooseCommands_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<Command>("command");
    QTest::addColumn<int>("position");
    QTest::newRow("menu item") << 1 << Command::Read << 0;
    QTest::newRow("toolbar button") << 901 << Command::Write << 0;
    QTest::newRow("capital letter") << int('V') << Command::View << 0;
    QTest::newRow("small letter") << int('v') << Command::View << 0;
    // Position 3 of View is the choice that install(Command::View, 3, ...) fills further down,
    // under the name View Item.
    QTest::newRow("menu item of a popup choice") << 201 << Command::View << 3;
    QTest::newRow("last utility") << 25 << Command::Utilities << 7;
    QTest::newRow("escape") << 27 << Command::Quit << 0;
    QTest::newRow("second letter") << int('x') << Command::Quit << 0;
    QTest::newRow("help on help has no button") << int('h') << Command::HelpOnHelp << 0;
    QTest::newRow("load ascii, menu only") << 34 << Command::LoadAscii << 0;
}

void CommandTableTest::numbersChooseCommands() {
    QFETCH(int, id);
    QFETCH(Command, command);
    QFETCH(int, position);
    const CommandTable table;
    const std::optional<CommandChoice> choice = table.find(id);
    // An empty result ends the test here, so the lines below may dereference it.
    QVERIFY(choice);
    QVERIFY(choice->row->command == command);
    QCOMPARE(choice->position, position);
}

// 0 is the toolbar number of the commands without a button; L is not a key of Load ASCII.
void CommandTableTest::numbersOutsideTheTable() {
    const CommandTable table;
    for (int id : {0, -1, int('D'), int('L'), int('l'), 999, 915, 3, 26})
        QVERIFY2(!table.find(id), qPrintable(QString::number(id)));
}

void CommandTableTest::missingNamesEveryChoiceWithoutProcedure() {
    CommandTable table;
    const QStringList fresh = table.missing();
    for (const char* name : {"Read", "View IndeX", "View Item", "Modify Recipe", "Sort Source",
                             "Utilities Free Space", "Utilities Directory [Change]", "Load ASCII"})
        QVERIFY2(fresh.contains(QString::fromLatin1(name)), name);

    table.install(Command::View, 3, [] {});
    table.installFields(Command::Sort, [](FieldKind) {});
    const QStringList later = table.missing();
    QVERIFY(later.contains(QStringLiteral("View IndeX")));
    QVERIFY(!later.contains(QStringLiteral("View Item")));
    QVERIFY(!later.contains(QStringLiteral("Sort Recipe")));
    QVERIFY(!later.contains(QStringLiteral("Sort Source")));
    // Counting against the fresh list avoids a fixed total. install fills one choice and
    // installFields fills Sort for the three fields at once, so 1 + 3 = 4 names are gone.
    QCOMPARE(later.size(), fresh.size() - 4);
}

QTEST_GUILESS_MAIN(CommandTableTest)
#include "tst_commandtable.moc"
