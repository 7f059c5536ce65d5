// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/widgets/MenuTable.h"

#include <QCoreApplication>
#include <vector>

#include "commands/CommandTable.h"

namespace quorvel {
namespace {

using K = MenuEntryKind;
using C = Command;

// Where a row stands and what it chooses: the command, and for a popup's choice its
// position (2 is the first); the number comes from the command's row.
struct MenuPlace {
    // Decides whether command and position mean anything: menuTable() reads them for Command and
    // SubmenuCommand rows alone.
    MenuEntryKind kind;
    // Points to a string literal, so the pointer can be copied into a MenuEntry and stays valid.
    // QT_TRANSLATE_NOOP only marks the literal for the translation tools and leaves it in English.
    const char* text;
    // The default is a filler for titles, submenus and separators: the "&File" row holds Read here
    // without choosing it, so check kind first.
    Command command = Command::Read;
    // Stays 0 where the row names the command itself. A position does not imply a submenu: the
    // Utilities choices 2 to 7 are plain Command rows directly under their title.
    int position = 0;
};

// Letters in angle brackets are the single-key commands typed in the main window.
constexpr MenuPlace Menu1[] = {
    {K::Menu, QT_TRANSLATE_NOOP("quorvel::MenuTable", "&File")},
    {K::Command, QT_TRANSLATE_NOOP("quorvel::MenuTable", "<&R>ead"), C::Read},
    {K::Command, QT_TRANSLATE_NOOP("quorvel::MenuTable", "<&W>rite"), C::Write},
    {K::Submenu, QT_TRANSLATE_NOOP("quorvel::MenuTable", "<&V>iew")},
    {K::SubmenuCommand, QT_TRANSLATE_NOOP("quorvel::MenuTable", "Inde&X"), C::View, 2},
    {K::SubmenuCommand, QT_TRANSLATE_NOOP("quorvel::MenuTable", "&Item"), C::View, 3},
    {K::Submenu, QT_TRANSLATE_NOOP("quorvel::MenuTable", "<&P>rint")},
    {K::SubmenuCommand, QT_TRANSLATE_NOOP("quorvel::MenuTable", "Inde&X"), C::Print, 2},
    {K::SubmenuCommand, QT_TRANSLATE_NOOP("quorvel::MenuTable", "&Item"), C::Print, 3},
    {K::Command, QT_TRANSLATE_NOOP("quorvel::MenuTable", "si<&Z>e"), C::Size},
    {K::Command, QT_TRANSLATE_NOOP("quorvel::MenuTable", "<&K>lear"), C::Klear},
    {K::Separator, ""},
    {K::Command, QT_TRANSLATE_NOOP("quorvel::MenuTable", "e<&X>it"), C::Quit},

    {K::Menu, QT_TRANSLATE_NOOP("quorvel::MenuTable", "&Data")},
    {K::Command, QT_TRANSLATE_NOOP("quorvel::MenuTable", "<&I>nput"), C::Input},
    {K::Submenu, QT_TRANSLATE_NOOP("quorvel::MenuTable", "<&M>odify")},
    {K::SubmenuCommand, QT_TRANSLATE_NOOP("quorvel::MenuTable", "&Recipe"), C::Modify, 2},
    {K::SubmenuCommand, QT_TRANSLATE_NOOP("quorvel::MenuTable", "&Category"), C::Modify, 3},
    {K::SubmenuCommand, QT_TRANSLATE_NOOP("quorvel::MenuTable", "&Source"), C::Modify, 4},
    {K::Submenu, QT_TRANSLATE_NOOP("quorvel::MenuTable", "<&F>ind")},
    {K::SubmenuCommand, QT_TRANSLATE_NOOP("quorvel::MenuTable", "&Recipe"), C::Find, 2},
    {K::SubmenuCommand, QT_TRANSLATE_NOOP("quorvel::MenuTable", "&Category"), C::Find, 3},
    {K::SubmenuCommand, QT_TRANSLATE_NOOP("quorvel::MenuTable", "&Source"), C::Find, 4},
    {K::Submenu, QT_TRANSLATE_NOOP("quorvel::MenuTable", "<&S>ort")},
    {K::SubmenuCommand, QT_TRANSLATE_NOOP("quorvel::MenuTable", "&Recipe"), C::Sort, 2},
    {K::SubmenuCommand, QT_TRANSLATE_NOOP("quorvel::MenuTable", "&Category"), C::Sort, 3},
    {K::SubmenuCommand, QT_TRANSLATE_NOOP("quorvel::MenuTable", "&Source"), C::Sort, 4},

    {K::Menu, QT_TRANSLATE_NOOP("quorvel::MenuTable", "<&U>tilities")},
    {K::Command, QT_TRANSLATE_NOOP("quorvel::MenuTable", "&Free Space"), C::Utilities, 2},
    {K::Command, QT_TRANSLATE_NOOP("quorvel::MenuTable", "&Copy File(s)"), C::Utilities, 3},
    {K::Command, QT_TRANSLATE_NOOP("quorvel::MenuTable", "&Kill File(s)"), C::Utilities, 4},
    {K::Command, QT_TRANSLATE_NOOP("quorvel::MenuTable", "Re&Name File"), C::Utilities, 5},
    {K::Command, QT_TRANSLATE_NOOP("quorvel::MenuTable", "&Make Folder"), C::Utilities, 6},
    {K::Command, QT_TRANSLATE_NOOP("quorvel::MenuTable", "&Directory [Change]"), C::Utilities, 7},

    {K::MenuAtRightEnd, QT_TRANSLATE_NOOP("quorvel::MenuTable", "&Help")},
    {K::Command, QT_TRANSLATE_NOOP("quorvel::MenuTable", "on <&C>ontents"), C::HelpContents},
    {K::Command, QT_TRANSLATE_NOOP("quorvel::MenuTable", "on <&H>elp"), C::HelpOnHelp},
    {K::Separator, ""},
    {K::Command, QT_TRANSLATE_NOOP("quorvel::MenuTable", "<&A>bout"), C::About},
    {K::Command, QT_TRANSLATE_NOOP("quorvel::MenuTable", "<&D>OS"), C::Dos},
    {K::Command, QT_TRANSLATE_NOOP("quorvel::MenuTable", "<&L>oad ASCII"), C::LoadAscii},
    {K::Separator, ""},
    {K::Command, QT_TRANSLATE_NOOP("quorvel::MenuTable", "<&Q>uit"), C::Quit},
};

}  // namespace

// The rows are built on the first call and shared by every later one; the caller gets a view and
// owns nothing.
std::span<const MenuEntry> menuTable() {
    // Must stay static: the returned span points into this vector and would dangle if it were
    // rebuilt as a local.
    static const std::vector<MenuEntry> entries = [] {
        std::vector<MenuEntry> made;
        // Rows are copied one for one in table order, because a row's parent is known only from
        // the rows above it.
        for (const MenuPlace& place : Menu1) {
            // Without this test a title or separator would be given a number looked up for the
            // default Read.
            const bool chooses = place.kind == K::Command || place.kind == K::SubmenuCommand;
            // For example, "&Item" under "<&P>rint" asks for the number of Print at position 3,
            // while the "<&P>rint" row itself gets 0.
            made.push_back({place.kind, place.text,
                            chooses ? menuCommandId(place.command, place.position) : 0});
        }
        return made;
    }();
    return entries;
}

// Looked up anew on each call, so the result follows the translators installed at that moment and
// falls back to the English. Unlike the shownText that takes a QString, this one leaves the "&"
// marks in.
QString shownText(const MenuEntry& entry) {
    // The context must match the one in the table's QT_TRANSLATE_NOOP marks, or no translation is
    // found. Equal texts share one translation: "&Recipe" reads the same under Modify, Find and
    // Sort.
    return QCoreApplication::translate("quorvel::MenuTable", entry.text);
}

}  // namespace quorvel
