// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar as the user finds it, the help text each highlighted entry writes, and the
// menus as assistive technology reads them.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <algorithm>
#include <functional>

#include "WindowFixture.h"
#include "shell/widgets/MenuTable.h"

using namespace quorvel;
using namespace quorvel::testing;
using namespace Qt::StringLiterals;

namespace {

// "text=command" for items, "text[...]" for submenus, "-" for separators. The command is
// what the window reports when the item is chosen.
QString describe(MainWindow& window, const QMenu& menu) {
    // Listens to the window and not to the actions, so the text shows the command that really
    // leaves the window.
    QSignalSpy commands(&window, &MainWindow::commandRequested);
    QStringList parts;
    for (QAction* action : menu.actions()) {
        if (action->isSeparator()) {
            parts << u"-"_s;
        } else if (action->menu()) {
            // The inner call has its own spy, but the commands it triggers reach this one too.
            // Clearing before each trigger below keeps them from being counted for a later item.
            parts << action->text() + u'[' + describe(window, *action->menu()) + u']';
        } else {
            commands.clear();
            action->trigger();
            // A "?" marks an item that sent no command or more than one, which then fails the
            // comparison of the whole text.
            const QString command = commands.size() == 1 ? commands.at(0).at(0).toString() : u"?"_s;
            parts << action->text() + u'=' + command;
        }
    }
    return parts.join(u", "_s);
}

// Qt keeps the interface and hands out the same one on later calls; callers compare the pointers
// and must not delete them.
QAccessibleInterface* accessibleBar(MainWindow& window) {
    return QAccessible::queryAccessibleInterface(window.menuBar());
}

// The entry reached from the menu bar through the entries named: "File/View/Index".
QAccessibleInterface* accessibleEntry(MainWindow& window, const QString& path) {
    // For "File/View/Index" the first round searches the bar for File, the second searches File's
    // popup for View, the third searches View's popup for Index. The names are those read to the
    // user, without the & and <> marks. A name not found, or an entry without a submenu before the
    // last name, gives null.
    QAccessibleInterface* menu = accessibleBar(window);
    QAccessibleInterface* entry = nullptr;
    for (const QString& name : path.split(u'/')) {
        if (entry) menu = entry->child(0);  // the submenu the entry opens
        if (!menu) return nullptr;
        // Reset so that the loop below starts searching; it stops at the first entry with a
        // matching name.
        entry = nullptr;
        for (int i = 0; i < menu->childCount() && !entry; ++i)
            if (menu->child(i)->text(QAccessible::Name) == name) entry = menu->child(i);
        if (!entry) return nullptr;
    }
    return entry;
}

// Checks that the entry offers the action before asking for it, and lists the offered names on
// failure. A failed check returns from this helper alone, so the calling test continues and is
// reported as failed.
void doAction(QAccessibleInterface* entry, const QString& name) {
    QAccessibleActionInterface* actions = entry->actionInterface();
    QVERIFY(actions);
    QVERIFY2(actions->actionNames().contains(name), qPrintable(actions->actionNames().join(u',')));
    actions->doAction(name);
}

}  // namespace

// Looks at one menu bar in three ways: the Qt actions and their texts, the transcript lines that
// highlighting causes, and the accessible tree. The tests find entries by object name: action_
// with the command number for items, menu_ with the title for menus. No command runner is
// connected here, so triggering an entry sends the signal and nothing more.
class MainMenuTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void titlesInOrder();
    void helpAtTheRightEnd();
    void menuItems_data();
    void menuItems();
    void highlightHelp_data();
    void highlightHelp();
    void everyCommandHasShortHelp();
    void entriesReadAsWords_data();
    void entriesReadAsWords();
    void accessibleTreeHangsTogether();
    void accessibleStateFollowsTheMenu();
    void pressRunsTheCommandAfterTheMenusClose();
    void showMenuOpensTheMenu_data();
    void showMenuOpensTheMenu();
};

void MainMenuTest::titlesInOrder() {
    WindowFixture f;
    QStringList titles;
    for (QAction* action : f.window->menuBar()->actions())
        titles << (action->isSeparator() ? u"-"_s : action->text());
    // The separator is what moves the last title to the right end.
    QCOMPARE(titles, (QStringList{u"&File"_s, u"&Data"_s, u"<&U>tilities"_s, u"-"_s, u"&Help"_s}));
}

void MainMenuTest::helpAtTheRightEnd() {
    WindowFixture f;
    QMenuBar* bar = f.window->menuBar();
    // A title has no widget of its own; its place is asked of the bar through the action that
    // belongs to the menu.
    const auto titleRect = [bar](const QString& name) {
        return bar->actionGeometry(bar->findChild<QMenu*>(name)->menuAction());
    };
    const QRect help = titleRect(u"menu_Help"_s);
    const QRect utilities = titleRect(u"menu_Utilities"_s);
    // The gap of 100 pixels rules out a Help title that merely follows Utilities. Together with
    // the check on the bar's right edge it shows that the separator has moved it.
    QVERIFY2(
        help.left() > utilities.right() + 100,
        qPrintable(u"Help at %1, Utilities ends at %2"_s.arg(help.left()).arg(utilities.right())));
    QVERIFY(help.right() >= bar->width() - 20);
    QVERIFY(titleRect(u"menu_File"_s).left() < titleRect(u"menu_Data"_s).left());
    QVERIFY(titleRect(u"menu_Data"_s).left() < utilities.left());
}

// The items are written as describe returns them, with the marks seen on screen. Command 7 stands
// in two menus, as Exit under File and as Quit under Help.
void MainMenuTest::menuItems_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("items");
    QTest::newRow("File") << u"menu_File"_s
                          << u"<&R>ead=1, <&W>rite=2, <&V>iew[Inde&X=200, &Item=201], "
                             "<&P>rint[Inde&X=230, &Item=231], si<&Z>e=5, <&K>lear=6, -, "
                             "e<&X>it=7"_s;
    QTest::newRow("Data") << u"menu_Data"_s
                          << u"<&I>nput=10, <&M>odify[&Recipe=220, &Category=221, &Source=222], "
                             "<&F>ind[&Recipe=240, &Category=241, &Source=242], "
                             "<&S>ort[&Recipe=210, &Category=211, &Source=212]"_s;
    QTest::newRow("Utilities") << u"menu_Utilities"_s
                               << u"&Free Space=20, &Copy File(s)=21, &Kill File(s)=22, "
                                  "Re&Name File=23, &Make Folder=24, &Directory [Change]=25"_s;
    QTest::newRow("Help") << u"menu_Help"_s
                          << u"on <&C>ontents=30, on <&H>elp=31, -, <&A>bout=32, <&D>OS=33, "
                             "<&L>oad ASCII=34, -, <&Q>uit=7"_s;
}

void MainMenuTest::menuItems() {
    QFETCH(QString, menu);
    QFETCH(QString, items);
    WindowFixture f;
    auto* found = f.window->menuBar()->findChild<QMenu*>(menu);
    QVERIFY(found);
    // Describing the menu triggers its items one after another, so this compares texts, order,
    // nesting and commands at once.
    QCOMPARE(describe(*f.window, *found), items);
}

void MainMenuTest::highlightHelp_data() {
    QTest::addColumn<QString>("entry");  // an action's name, or a menu's for its own entry
    QTest::addColumn<QStringList>("heard");

    const QString click = u"sound WAVE_3"_s;
    // An empty text still gives two lines, the click and a status line with nothing after the bar,
    // which replaces the help shown before. That differs from the rows with an empty list, where
    // nothing may be heard or written.
    const auto help = [&](const QString& text) {
        return QStringList{click, u"status dark red | "_s + text};
    };
    QTest::newRow("Read") << u"action_1"_s << help(u"Read in a new index file"_s);
    QTest::newRow("Klear keeps && for drawing")
        << u"action_6"_s << help(u"Clear memory && reset file to zero"_s);
    QTest::newRow("Copy File(s) says rename") << u"action_21"_s << help(u"Rename a file"_s);
    QTest::newRow("Kill File(s) says copy") << u"action_22"_s << help(u"Copy/Move file(s)"_s);
    QTest::newRow("ReName File says erase") << u"action_23"_s << help(u"Erase file(s)"_s);
    QTest::newRow("Find on Category")
        << u"action_241"_s << help(u"Find item in index file based on Category"_s);
    QTest::newRow("Exit") << u"action_7"_s << help(u"Exit/Quit/Alt+F4"_s);
    // Exit and Quit send the same command but are separate actions, so the second has a suffix to
    // keep its object name distinct.
    QTest::newRow("Quit") << u"action_7_2"_s << help(u"Exit/Quit/Alt+F4"_s);
    QTest::newRow("Load ASCII has no string") << u"action_34"_s << help(QString());
    QTest::newRow("menu title opened") << u"open:menu_File"_s << help(QString());
    QTest::newRow("right-end title opened") << u"open:menu_Help"_s << help(QString());
    // The same kind of entry as the opened titles above, but with no menu open it must stay
    // silent.
    QTest::newRow("title passed over, no menu open") << u"menu_File"_s << QStringList();
    QTest::newRow("submenu entry") << u"menu_Sort"_s << help(QString());
    QTest::newRow("separator") << u"separator"_s << QStringList();
}

void MainMenuTest::highlightHelp() {
    QFETCH(QString, entry);
    QFETCH(QStringList, heard);
    WindowFixture f;
    QMenuBar* bar = f.window->menuBar();

    if (entry.startsWith(u"open:")) {
        auto* menu = bar->findChild<QMenu*>(entry.mid(5));
        QVERIFY(menu);
        // popup returns at once, unlike exec, so the test can close the menu itself. Opening alone
        // must have written the lines expected.
        menu->popup(QPoint(0, 0));
        menu->close();
        QCOMPARE(f.ports.transcript, heard);
        return;
    }
    QAction* action = nullptr;
    // Separators have no name to search for. In the File menu it is the entry at index 6, after
    // Read, Write, View, Print, Size and Klear; the check on isSeparator below catches a shift in
    // that order.
    if (entry == u"separator")
        action = bar->findChild<QMenu*>(u"menu_File"_s)->actions().at(6);
    else if (auto* menu = bar->findChild<QMenu*>(entry))
        action = menu->menuAction();
    else
        action = bar->findChild<QAction*>(entry);
    QVERIFY(action);
    QCOMPARE(action->isSeparator(), entry == u"separator");

    // Sends the hovered signal directly, so neither a mouse nor an open menu is needed.
    action->hover();
    QCOMPARE(f.ports.transcript, heard);
}

void MainMenuTest::everyCommandHasShortHelp() {
    WindowFixture f;
    for (QAction* action : f.window->menuBar()->findChildren<QAction*>()) {
        // Passes over the entries that open menus, whose names do not begin with action_, and Load
        // ASCII, which has no help text.
        if (!action->objectName().startsWith(u"action_") || action->objectName() == u"action_34")
            continue;
        // One window serves the whole loop, so the lines of the previous entry have to go first.
        f.ports.clearTranscript();
        action->hover();
        const QStringList status = f.ports.lines(u"status"_s);
        QCOMPARE(status.size(), 1);
        // Takes what follows the first bar: "status dark red | Read in a new index file" gives
        // "Read in a new index file". The limit of 47 characters below applies to this part, with
        // && counted as two.
        const QString text = status.at(0).section(u" | "_s, 1);
        QVERIFY2(!text.isEmpty() && text.size() <= 47, qPrintable(action->objectName()));
    }
}

// The paths use the words as read aloud, so "si<&Z>e" is found as Size, while the square brackets
// in "Directory [Change]" belong to the name and stay. In the description && becomes a single &,
// unlike in the status line tested by highlightHelp.
void MainMenuTest::entriesReadAsWords_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("action");  // the entry's action, or a menu's for its own entry
    QTest::addColumn<QString>("description");
    QTest::newRow("Read") << u"File/Read"_s << u"action_1"_s << u"Read in a new index file"_s;
    QTest::newRow("Write") << u"File/Write"_s << u"action_2"_s << u"Write index file to disk"_s;
    QTest::newRow("key letter inside the word")
        << u"File/Size"_s << u"action_5"_s << u"Size of the index file in memory"_s;
    QTest::newRow("&& in the help reads as &")
        << u"File/Klear"_s << u"action_6"_s << u"Clear memory & reset file to zero"_s;
    QTest::newRow("submenu entry") << u"File/View"_s << u"menu_View"_s << QString();
    QTest::newRow("entry of a submenu")
        << u"File/Print/Index"_s << u"action_230"_s << u"Print the index file in memory"_s;
    QTest::newRow("brackets kept where they are words")
        << u"Utilities/Directory [Change]"_s << u"action_25"_s << u"Directory [Change]"_s;
    QTest::newRow("help keeps the old mix-up")
        << u"Utilities/Copy File(s)"_s << u"action_21"_s << u"Rename a file"_s;
    QTest::newRow("title") << u"Utilities"_s << u"menu_Utilities"_s << QString();
    QTest::newRow("Load ASCII has no help") << u"Help/Load ASCII"_s << u"action_34"_s << QString();
    QTest::newRow("Quit after the separators")
        << u"Help/Quit"_s << u"action_7_2"_s << u"Exit/Quit/Alt+F4"_s;
}

void MainMenuTest::entriesReadAsWords() {
    QFETCH(QString, path);
    QFETCH(QString, action);
    QFETCH(QString, description);
    WindowFixture f;
    QAccessibleInterface* entry = accessibleEntry(*f.window, path);
    QVERIFY2(entry, qPrintable(path));
    QCOMPARE(entry->role(), QAccessible::MenuItem);
    QCOMPARE(entry->text(QAccessible::Description), description);

    QObject* expected = f.window->menuBar()->findChild<QAction*>(action);
    // For a name such as menu_View there is no action of that name; the entry is then the menu's
    // own action.
    if (!expected) expected = f.window->menuBar()->findChild<QMenu*>(action)->menuAction();
    // The entry must stand for the very action the menu shows, not a copy, since other tests cast
    // object() back to QAction.
    QCOMPARE(entry->object(), expected);
    // On screen the entry keeps its marks.
    QVERIFY(qobject_cast<QAction*>(expected)->text().contains(u'&'));
}

// Every entry has a name without marks, and the way up is the way down.
void MainMenuTest::accessibleTreeHangsTogether() {
    WindowFixture f;
    QStringList titles;
    int entries = 0;
    // A std::function, because a lambda held by auto could not call itself by name. The checks
    // inside return from the current call alone, so after a failure the walk goes on with the
    // other branches.
    const std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface* child = node->child(i);
            QVERIFY(child);
            // Pointers are compared, so asking for the parent has to give the same interface the
            // walk came from, and indexOfChild has to undo child.
            QCOMPARE(child->parent(), node);
            QCOMPARE(node->indexOfChild(child), i);
            if (child->role() == QAccessible::MenuItem) {
                ++entries;
                const QString name = child->text(QAccessible::Name);
                QVERIFY2(!name.isEmpty() && !name.contains(u'&') && !name.contains(u'<') &&
                             !name.contains(u'>'),
                         qPrintable(name));
                // Collects names at the top level alone; the bar's separator has another role and
                // is left out.
                if (node == accessibleBar(*f.window)) titles << name;
            } else {
                QVERIFY2(child->role() == QAccessible::Separator ||
                             child->role() == QAccessible::PopupMenu,
                         qPrintable(QString::number(child->role())));
            }
            walk(child);
        }
    };
    QAccessibleInterface* bar = accessibleBar(*f.window);
    QCOMPARE(bar->role(), QAccessible::MenuBar);
    walk(bar);
    QCOMPARE(titles, (QStringList{u"File"_s, u"Data"_s, u"Utilities"_s, u"Help"_s}));
    // Every row of the menu's table but its separators is reached.
    const auto rows = menuTable();
    // Titles and submenu entries count as well as commands. By the rows of menuItems_data that is
    // 12 for File, 14 for Data, 7 for Utilities and 7 for Help, 40 together.
    QCOMPARE(entries, int(std::count_if(rows.begin(), rows.end(), [](const MenuEntry& e) {
                 return e.kind != MenuEntryKind::Separator;
             })));
}

void MainMenuTest::accessibleStateFollowsTheMenu() {
    WindowFixture f;
    auto* file = f.window->menuBar()->findChild<QMenu*>(u"menu_File"_s);
    QAccessibleInterface* read = accessibleEntry(*f.window, u"File/Read"_s);
    QAccessibleInterface* view = accessibleEntry(*f.window, u"File/View"_s);
    QVERIFY(read && view);
    // The entry can be reached while its menu is closed, and says so by being invisible.
    QVERIFY(read->state().invisible);
    QVERIFY(!read->state().hasPopup);
    QVERIFY(view->state().hasPopup);
    QVERIFY(accessibleEntry(*f.window, u"File"_s)->state().hasPopup);
    // The parent is the popup, which carries the name of the title that opens it.
    QCOMPARE(read->parent()->text(QAccessible::Name), u"File"_s);

    file->popup(QPoint(40, 60));
    QVERIFY(QTest::qWaitForWindowExposed(file));
    // Highlighting an entry is what counts as focus in a menu, both in the entry's state and as
    // the popup's focusChild.
    file->setActiveAction(qobject_cast<QAction*>(read->object()));
    QVERIFY(!read->state().invisible);
    QVERIFY(read->state().focused);
    QVERIFY(!view->state().focused);
    QCOMPARE(read->parent()->focusChild(), read);
    const QRect onMenu = file->actionGeometry(qobject_cast<QAction*>(read->object()));
    // actionGeometry is relative to the menu, while the accessible rectangle is in screen
    // coordinates, hence the mapping of the corner. childAt takes screen coordinates too, so the
    // centre of the rectangle must lead back to the entry.
    QCOMPARE(read->rect(), QRect(file->mapToGlobal(onMenu.topLeft()), onMenu.size()));
    QCOMPARE(read->parent()->childAt(read->rect().center().x(), read->rect().center().y()), read);
    file->close();
}

void MainMenuTest::pressRunsTheCommandAfterTheMenusClose() {
    WindowFixture f;
    QSignalSpy commands(f.window.get(), &MainWindow::commandRequested);
    auto* data = f.window->menuBar()->findChild<QMenu*>(u"menu_Data"_s);
    auto* find = f.window->menuBar()->findChild<QMenu*>(u"menu_Find"_s);
    // Opens the menu and its submenu so that the press has two levels to close.
    data->popup(QPoint(40, 60));
    find->popup(QPoint(140, 60));
    QVERIFY(QTest::qWaitForWindowExposed(find));

    doAction(accessibleEntry(*f.window, u"Data/Find/Category"_s),
             QAccessibleActionInterface::pressAction());
    QVERIFY(!find->isVisible());
    QVERIFY(!data->isVisible());
    // The menus are already closed at this point, but the command waits for the event loop, which
    // QTRY_COMPARE then runs. A command that opens a window with its own loop would otherwise keep
    // the caller waiting.
    QCOMPARE(commands.size(), 0);  // not inside the caller's request
    QTRY_COMPARE(commands.size(), 1);
    QCOMPARE(commands.at(0).at(0).toInt(), 241);
}

void MainMenuTest::showMenuOpensTheMenu_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("opens");
    QTest::newRow("title") << u"Help"_s << u"menu_Help"_s;
    QTest::newRow("submenu entry") << u"File/Print"_s << u"menu_Print"_s;
}

void MainMenuTest::showMenuOpensTheMenu() {
    QFETCH(QString, path);
    QFETCH(QString, opens);
    WindowFixture f;
    // A submenu opens from a menu that is on screen, so File is shown first; a title on the bar
    // needs no such step.
    if (path.contains(u'/')) {
        auto* file = f.window->menuBar()->findChild<QMenu*>(u"menu_File"_s);
        file->popup(QPoint(40, 60));
        QVERIFY(QTest::qWaitForWindowExposed(file));
    }
    auto* menu = f.window->menuBar()->findChild<QMenu*>(opens);
    QAccessibleInterface* entry = accessibleEntry(*f.window, path);
    QVERIFY(entry);
    doAction(entry, QAccessibleActionInterface::showMenuAction());
    QTRY_VERIFY(menu->isVisible());
    // The same action asked for again closes the menu. Both results are awaited, because the
    // change need not happen inside the call.
    doAction(entry, QAccessibleActionInterface::showMenuAction());
    QTRY_VERIFY(!menu->isVisible());
}

// These tests need real widgets, so the main creates a full QApplication.
QTEST_MAIN(MainMenuTest)
#include "tst_mainmenu.moc"
