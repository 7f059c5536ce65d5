// SPDX-License-Identifier: GPL-3.0-or-later
// The menu, the toolbar and the string table take each command's numbers from its row of
// the command table: every menu item chooses the command (and popup choice) it names, every
// button the command of the key it names, and every number of a row is reachable.

#include <QTest>
#include <set>

#include "commands/CommandTable.h"
#include "shell/widgets/MenuTable.h"
#include "shell/widgets/StringTable.h"
#include "shell/widgets/ToolbarTable.h"

using namespace quorvel;

namespace {

QString withoutMarks(const char* text) {
    return QString::fromUtf8(text).remove(u'&').remove(u'<').remove(u'>');
}

}  // namespace

class CommandNumbersTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aPopupsMenuItemsAreItsChoicesInOrder();
    void aButtonAndTheKeyItNamesChooseOneCommand();
    void everyNumberOfARowIsReachable();
};

// The items of a command with a popup (a submenu, or the Utilities menu) are its choices,
// each with the number of its place.
void CommandNumbersTest::aPopupsMenuItemsAreItsChoicesInOrder() {
    const CommandTable table;
    int checked = 0;
    for (const MenuEntry& entry : menuTable()) {
        if (entry.command == 0) continue;
        const std::optional<CommandChoice> choice = table.find(entry.command);
        QVERIFY2(choice, entry.text);
        if (!choice->row->popup) continue;
        QCOMPARE(popupChoices(choice->row->popup).value(choice->position - 2),
                 withoutMarks(entry.text));
        ++checked;
    }
    QCOMPARE(checked, 2 + 2 + 3 + 3 + 3 + 6);  // View, Print, Modify, Find, Sort, Utilities
}

void CommandNumbersTest::aButtonAndTheKeyItNamesChooseOneCommand() {
    const CommandTable table;
    for (const ToolbarEntry& entry : toolbarTable()) {
        if (entry.separator) continue;
        const std::optional<CommandChoice> byButton = table.find(entry.command);
        const std::optional<CommandChoice> byKey = table.find(entry.key);
        QVERIFY2(byButton && byKey, qPrintable(QString::number(entry.command)));
        QCOMPARE(byButton->row->command, byKey->row->command);
        QVERIFY2(!toolbarTipText(entry.command).isEmpty(),
                 qPrintable(QString::number(entry.command)));
    }
}

// Each menu number of a row is an item of the menu, and each has a help text but Load
// ASCII's, which never had one; each toolbar number is a button.
void CommandNumbersTest::everyNumberOfARowIsReachable() {
    std::set<int> menuItems;
    for (const MenuEntry& entry : menuTable())
        if (entry.command != 0) menuItems.insert(entry.command);
    std::set<int> buttons;
    for (const ToolbarEntry& entry : toolbarTable())
        if (!entry.separator) buttons.insert(entry.command);
    for (const CommandRow& row : commandRows()) {
        for (int id : row.menuIds) {
            QVERIFY2(menuItems.count(id), qPrintable(QString::number(id)));
            QCOMPARE(menuHelpText(id).isEmpty(), row.command == Command::LoadAscii);
        }
        if (row.toolbarId != 0) QVERIFY2(buttons.count(row.toolbarId), row.name);
    }
}

QTEST_MAIN(CommandNumbersTest)
#include "tst_commandnumbers.moc"
