// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/CommandTable.h"

#include <array>

namespace quorvel {

namespace {

// Translates the number of a menu item, toolbar button or typed character into a command and a
// choice, so that several inputs can lead to the same command. lookupCommand compares the number
// with each row from the top and returns the first match, so a second row with the same id would
// never be reached. The comparison is exact, which is why letters are listed in both cases. All
// ids share one number space: the letters lie between 65 and 122, and a new menu number there
// could clash with one.
struct Row {
    int id;
    Command command;
    // Nonzero only on rows with ids from 200 to 242; it is handed on unchanged. Id 201 gives View
    // with 3, while 'v' gives View with 0.
    int choice;
};

using C = Command;

// Menu numbers, toolbar buttons 900-914 and character codes.
constexpr Row rows[] = {
    {1, C::Read, 0},           {900, C::Read, 0},
    {'R', C::Read, 0},         {'r', C::Read, 0},
    {2, C::Write, 0},          {901, C::Write, 0},
    {'W', C::Write, 0},        {'w', C::Write, 0},
    {200, C::View, 2},         {201, C::View, 3},
    {902, C::View, 0},         {'V', C::View, 0},
    {'v', C::View, 0},         {230, C::Print, 2},
    {231, C::Print, 3},        {903, C::Print, 0},
    {'P', C::Print, 0},        {'p', C::Print, 0},
    {5, C::Size, 0},           {904, C::Size, 0},
    {'Z', C::Size, 0},         {'z', C::Size, 0},
    {6, C::Klear, 0},          {905, C::Klear, 0},
    {'K', C::Klear, 0},        {'k', C::Klear, 0},
    {7, C::Quit, 0},           {914, C::Quit, 0},
    {'Q', C::Quit, 0},         {'q', C::Quit, 0},
    {'X', C::Quit, 0},         {'x', C::Quit, 0},
    {27, C::Quit, 0},          {10, C::Input, 0},
    {906, C::Input, 0},        {'I', C::Input, 0},
    {'i', C::Input, 0},        {220, C::Modify, 2},
    {221, C::Modify, 3},       {222, C::Modify, 4},
    {907, C::Modify, 0},       {'M', C::Modify, 0},
    {'m', C::Modify, 0},       {240, C::Find, 2},
    {241, C::Find, 3},         {242, C::Find, 4},
    {908, C::Find, 0},         {'F', C::Find, 0},
    {'f', C::Find, 0},         {210, C::Sort, 2},
    {211, C::Sort, 3},         {212, C::Sort, 4},
    {909, C::Sort, 0},         {'S', C::Sort, 0},
    {'s', C::Sort, 0},         {910, C::Utilities, 0},
    {'U', C::Utilities, 0},    {'u', C::Utilities, 0},
    {20, C::FreeSpace, 0},     {21, C::CopyFiles, 0},
    {22, C::KillFiles, 0},     {23, C::RenameFile, 0},
    {24, C::MakeFolder, 0},    {25, C::ChangeDirectory, 0},
    {30, C::HelpContents, 0},  {913, C::HelpContents, 0},
    {'C', C::HelpContents, 0}, {'c', C::HelpContents, 0},
    {31, C::HelpOnHelp, 0},    {'H', C::HelpOnHelp, 0},
    {'h', C::HelpOnHelp, 0},   {32, C::About, 0},
    {912, C::About, 0},        {'A', C::About, 0},
    {'a', C::About, 0},        {33, C::Dos, 0},
    {911, C::Dos, 0},          {'O', C::Dos, 0},
    {'o', C::Dos, 0},          {34, C::LoadAscii, 0},
};

}  // namespace

std::optional<CommandEntry> lookupCommand(int commandId) {
    for (const Row& row : rows)
        if (row.id == commandId) return CommandEntry{row.command, row.choice};
    // An id without a row, such as 'B', gives no entry, so the caller has to handle an empty
    // result.
    return std::nullopt;
}

}  // namespace quorvel
