// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/CommandTable.h"

#include <QtGlobal>
#include <cstring>

namespace quorvel {

namespace {

using C = Command;

// Keeps the menu ids, toolbar ids and keys of the commands in one list and leads a number from any
// of them to a row and a popup position. commandRows builds the list once; each CommandTable
// copies it and adds places for procedures, which the install methods fill and missing checks.
// Popup positions count the title as 0 and the separator as 1, so the first choice is 2 and its
// place in a row's lists is the position less 2. A row's menu ids must therefore stand in the
// order of its popup's choices.
std::vector<CommandRow> allRows() {
    return {
        {C::Read, "Read", {1}, 900, "R"},
        {C::Write, "Write", {2}, 901, "W"},
        {C::View,
         "View",
         {200, 201},
         902,
         "V",
         QT_TRANSLATE_NOOP("quorvel::CommandTable", "View"),
         ItemsPresent,
         QT_TRANSLATE_NOOP("quorvel::CommandTable", "VIEW|-|Inde&X|&Item")},
        {C::Print,
         "Print",
         {230, 231},
         903,
         "P",
         QT_TRANSLATE_NOOP("quorvel::CommandTable", "Print"),
         ItemsPresent | PrinterReady,
         QT_TRANSLATE_NOOP("quorvel::CommandTable", "PRINT|-|Inde&X|&Item")},
        {C::Size,
         "Size",
         {5},
         904,
         "Z",
         QT_TRANSLATE_NOOP("quorvel::CommandTable", "Size"),
         ItemsPresent},
        {C::Klear,
         "Clear",
         {6},
         905,
         "K",
         QT_TRANSLATE_NOOP("quorvel::CommandTable", "Clear"),
         ItemsPresent},
        {C::Quit, "Quit", {7}, 914, "XQ\x1b"},
        {C::Input,
         "Input",
         {10},
         906,
         "I",
         QT_TRANSLATE_NOOP("quorvel::CommandTable", "Input"),
         NewFileAsked},
        {C::Modify,
         "Modify",
         {220, 221, 222},
         907,
         "M",
         QT_TRANSLATE_NOOP("quorvel::CommandTable", "Modify"),
         ItemsPresent,
         QT_TRANSLATE_NOOP("quorvel::CommandTable", "MODIFY|-|&Recipe|&Category|&Source")},
        {C::Find,
         "Find",
         {240, 241, 242},
         908,
         "F",
         QT_TRANSLATE_NOOP("quorvel::CommandTable", "Find"),
         ItemsPresent | NotModified,
         QT_TRANSLATE_NOOP("quorvel::CommandTable", "FIND|-|&Recipe|&Category|&Source")},
        {C::Sort,
         "Sort",
         {210, 211, 212},
         909,
         "S",
         QT_TRANSLATE_NOOP("quorvel::CommandTable", "Sort"),
         ItemsPresent | TwoItems,
         QT_TRANSLATE_NOOP("quorvel::CommandTable", "SORT on|-|&Recipe|&Category|&Source"),
         true},
        {C::Utilities,
         "Utilities",
         {20, 21, 22, 23, 24, 25},
         910,
         "U",
         nullptr,
         NoGuard,
         QT_TRANSLATE_NOOP("quorvel::CommandTable",
                           "UTILS|-|&Free Space|&Copy File(s)|&Kill File(s)|Re&Name File|"
                           "&Make Folder|&Directory [Change]"),
         true},
        {C::HelpContents, "Help Contents", {30}, 913, "C"},
        {C::HelpOnHelp, "Help on Help", {31}, 0, "H"},
        {C::About, "About", {32}, 912, "A"},
        {C::Dos, "DOS", {33}, 911, "O"},
        {C::LoadAscii, "Load ASCII", {34}},
    };
}

// Only codes 1 to 127 can be keys, which keeps menu and toolbar ids above that out. Letters in a
// row must be capitals to match in both cases: 82 (R) and 114 (r) both find Read, while the escape
// character in Quit's keys matches only 27.
bool typedKey(const CommandRow& row, int code) {
    if (code <= 0 || code > 127) return false;
    for (const char* k = row.keys; *k; ++k) {
        const int key = static_cast<unsigned char>(*k);
        if (code == key) return true;
        if (key >= 'A' && key <= 'Z' && code == key + ('a' - 'A')) return true;
    }
    return false;
}

}  // namespace

// VIEW|-|Inde&X|&Item gives IndeX and Item. A null popup gives an empty list, so callers need no
// test of their own.
QStringList popupChoices(const char* popup) {
    if (!popup) return {};
    QStringList parts = QString::fromLatin1(popup).split(QLatin1Char('|'));
    parts = parts.mid(2);  // the title and the separator
    for (QString& part : parts) part.remove(QLatin1Char('&'));
    return parts;
}

// Built on the first call and kept until the program ends, so references to its rows stay valid.
const std::vector<CommandRow>& commandRows() {
    static const std::vector<CommandRow> rows = allRows();
    return rows;
}

const CommandRow& commandRowOf(Command command) {
    for (const CommandRow& row : commandRows())
        if (row.command == command) return row;
    // Reaching this point is undefined behaviour, so a new Command needs its row in allRows before
    // it is looked up.
    Q_UNREACHABLE();
}

int menuCommandId(Command command, int position) {
    const CommandRow& row = commandRowOf(command);
    // Position 0 takes the first id; for View, position 3 gives index 1 and so 201. Position 1
    // wraps round to a huge unsigned index, which the range test below catches; without asserts
    // the answer is then 0.
    const std::size_t index = position == 0 ? 0 : std::size_t(position - 2);
    Q_ASSERT_X(index < row.menuIds.size(), "menuCommandId", "no such menu item");
    return index < row.menuIds.size() ? row.menuIds[index] : 0;
}

CommandTable::CommandTable() : rows_(commandRows()) {
    // One empty place for each popup choice, six for Utilities, and a single one for a row without
    // a popup. That one is what lets the first install use front().
    for (CommandRow& row : rows_)
        row.procedures.resize(row.popup ? std::size_t(popupChoices(row.popup).size()) : 1);
}

void CommandTable::install(Command command, std::function<void()> procedure) {
    CommandRow& row = rowOf(command);
    Q_ASSERT_X(!row.popup, "CommandTable", "a command with a popup has one procedure a choice");
    row.procedures.front() = std::move(procedure);
}

void CommandTable::install(Command command, int position, std::function<void()> procedure) {
    CommandRow& row = rowOf(command);
    const int index = position - 2;
    Q_ASSERT_X(row.popup && index >= 0 && index < int(row.procedures.size()), "CommandTable",
               "no such popup position");
    // Without asserts a position outside the popup is dropped, and the place it was meant for
    // still shows up in missing().
    if (index >= 0 && index < int(row.procedures.size()))
        row.procedures[std::size_t(index)] = std::move(procedure);
}

void CommandTable::installFields(Command command, const std::function<void(FieldKind)>& procedure) {
    // Counts on FieldKind numbering Recipe, Category and Source 1, 2 and 3, which gives positions
    // 2, 3 and 4 as the popups list them. The lambda copies the procedure because it outlives the
    // reference passed in.
    for (const FieldKind field : {FieldKind::Recipe, FieldKind::Category, FieldKind::Source})
        install(command, int(field) + 1, [procedure, field] { procedure(field); });
}

// The choice returned points into this table's rows, so it must not outlive the table. Menu ids
// and key codes share one range of numbers and the first matching row wins: a menu id of 27 would
// clash with Quit's escape key.
std::optional<CommandChoice> CommandTable::find(int commandId) const {
    for (const CommandRow& row : rows_) {
        for (std::size_t i = 0; i < row.menuIds.size(); ++i)
            if (row.menuIds[i] == commandId) return CommandChoice{&row, row.popup ? int(i) + 2 : 0};
        if ((row.toolbarId != 0 && commandId == row.toolbarId) || typedKey(row, commandId))
            return CommandChoice{&row, 0};
    }
    return std::nullopt;
}

const CommandRow& CommandTable::row(Command command) const {
    // rowOf only searches and changes nothing, so the cast lets both forms share it.
    return const_cast<CommandTable*>(this)->rowOf(command);
}

QStringList CommandTable::missing() const {
    QStringList names;
    for (const CommandRow& row : rows_) {
        const QStringList choices = popupChoices(row.popup);
        for (std::size_t i = 0; i < row.procedures.size(); ++i) {
            if (row.procedures[i]) continue;
            QString name = QString::fromLatin1(row.name);
            // An empty place is named with its choice, as in Print IndeX, so that the report tells
            // which one lacks a procedure.
            if (row.popup) name += QLatin1Char(' ') + choices.value(qsizetype(i));
            names << name;
        }
    }
    return names;
}

// Searches this table's own copy, not commandRows(), so procedures installed in one table do not
// appear in another.
CommandRow& CommandTable::rowOf(Command command) {
    for (CommandRow& row : rows_)
        if (row.command == command) return row;
    Q_UNREACHABLE();
}

}  // namespace quorvel
