// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/widgets/MenuTable.h"

#include <QCoreApplication>

namespace quorvel {
namespace {

using K = MenuEntryKind;

// Letters in angle brackets are the single-key commands typed in the main window.
constexpr MenuEntry Menu1[] = {
    {K::Menu, QT_TRANSLATE_NOOP("quorvel::MenuTable", "&File")},
    {K::Command, QT_TRANSLATE_NOOP("quorvel::MenuTable", "<&R>ead"), 1},
    {K::Command, QT_TRANSLATE_NOOP("quorvel::MenuTable", "<&W>rite"), 2},
    {K::Submenu, QT_TRANSLATE_NOOP("quorvel::MenuTable", "<&V>iew")},
    {K::SubmenuCommand, QT_TRANSLATE_NOOP("quorvel::MenuTable", "Inde&X"), 200},
    {K::SubmenuCommand, QT_TRANSLATE_NOOP("quorvel::MenuTable", "&Item"), 201},
    {K::Submenu, QT_TRANSLATE_NOOP("quorvel::MenuTable", "<&P>rint")},
    {K::SubmenuCommand, QT_TRANSLATE_NOOP("quorvel::MenuTable", "Inde&X"), 230},
    {K::SubmenuCommand, QT_TRANSLATE_NOOP("quorvel::MenuTable", "&Item"), 231},
    {K::Command, QT_TRANSLATE_NOOP("quorvel::MenuTable", "si<&Z>e"), 5},
    {K::Command, QT_TRANSLATE_NOOP("quorvel::MenuTable", "<&K>lear"), 6},
    {K::Separator, ""},
    {K::Command, QT_TRANSLATE_NOOP("quorvel::MenuTable", "e<&X>it"), 7},

    {K::Menu, QT_TRANSLATE_NOOP("quorvel::MenuTable", "&Data")},
    {K::Command, QT_TRANSLATE_NOOP("quorvel::MenuTable", "<&I>nput"), 10},
    {K::Submenu, QT_TRANSLATE_NOOP("quorvel::MenuTable", "<&M>odify")},
    {K::SubmenuCommand, QT_TRANSLATE_NOOP("quorvel::MenuTable", "&Recipe"), 220},
    {K::SubmenuCommand, QT_TRANSLATE_NOOP("quorvel::MenuTable", "&Category"), 221},
    {K::SubmenuCommand, QT_TRANSLATE_NOOP("quorvel::MenuTable", "&Source"), 222},
    {K::Submenu, QT_TRANSLATE_NOOP("quorvel::MenuTable", "<&F>ind")},
    {K::SubmenuCommand, QT_TRANSLATE_NOOP("quorvel::MenuTable", "&Recipe"), 240},
    {K::SubmenuCommand, QT_TRANSLATE_NOOP("quorvel::MenuTable", "&Category"), 241},
    {K::SubmenuCommand, QT_TRANSLATE_NOOP("quorvel::MenuTable", "&Source"), 242},
    {K::Submenu, QT_TRANSLATE_NOOP("quorvel::MenuTable", "<&S>ort")},
    {K::SubmenuCommand, QT_TRANSLATE_NOOP("quorvel::MenuTable", "&Recipe"), 210},
    {K::SubmenuCommand, QT_TRANSLATE_NOOP("quorvel::MenuTable", "&Category"), 211},
    {K::SubmenuCommand, QT_TRANSLATE_NOOP("quorvel::MenuTable", "&Source"), 212},

    {K::Menu, QT_TRANSLATE_NOOP("quorvel::MenuTable", "<&U>tilities")},
    {K::Command, QT_TRANSLATE_NOOP("quorvel::MenuTable", "&Free Space"), 20},
    {K::Command, QT_TRANSLATE_NOOP("quorvel::MenuTable", "&Copy File(s)"), 21},
    {K::Command, QT_TRANSLATE_NOOP("quorvel::MenuTable", "&Kill File(s)"), 22},
    {K::Command, QT_TRANSLATE_NOOP("quorvel::MenuTable", "Re&Name File"), 23},
    {K::Command, QT_TRANSLATE_NOOP("quorvel::MenuTable", "&Make Folder"), 24},
    {K::Command, QT_TRANSLATE_NOOP("quorvel::MenuTable", "&Directory [Change]"), 25},

    {K::MenuAtRightEnd, QT_TRANSLATE_NOOP("quorvel::MenuTable", "&Help")},
    {K::Command, QT_TRANSLATE_NOOP("quorvel::MenuTable", "on <&C>ontents"), 30},
    {K::Command, QT_TRANSLATE_NOOP("quorvel::MenuTable", "on <&H>elp"), 31},
    {K::Separator, ""},
    {K::Command, QT_TRANSLATE_NOOP("quorvel::MenuTable", "<&A>bout"), 32},
    {K::Command, QT_TRANSLATE_NOOP("quorvel::MenuTable", "<&D>OS"), 33},
    {K::Command, QT_TRANSLATE_NOOP("quorvel::MenuTable", "<&L>oad ASCII"), 34},
    {K::Separator, ""},
    {K::Command, QT_TRANSLATE_NOOP("quorvel::MenuTable", "<&Q>uit"), 7},
};

}  // namespace

std::span<const MenuEntry> menuTable() {
    return Menu1;
}

QString shownText(const MenuEntry& entry) {
    return QCoreApplication::translate("quorvel::MenuTable", entry.text);
}

}  // namespace quorvel
