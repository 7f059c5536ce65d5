// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/widgets/ToolbarTable.h"

namespace quorvel {
namespace {

constexpr ToolbarEntry Separator{true};

constexpr ToolbarEntry Entries[] = {
    Separator,
    {false, 0, 900, 'R'},  // Read
    {false, 1, 901, 'W'},  // Write
    {false, 2, 902, 'V'},  // View
    {false, 3, 903, 'P'},  // Print
    {false, 4, 904, 'Z'},  // Size
    {false, 5, 905, 'K'},  // Klear
    Separator,
    {false, 6, 906, 'I'},  // Input
    {false, 7, 907, 'M'},  // Modify
    {false, 8, 908, 'F'},  // Find
    {false, 9, 909, 'S'},  // Sort
    Separator,
    {false, 10, 910, 'U'},  // Utilities
    Separator,
    {false, 11, 911, 'O'},  // DOS
    {false, 12, 912, 'A'},  // About
    {false, 13, 913, 'C'},  // Help
    {false, 14, 914, 'X'},  // Exit
};

}  // namespace

std::span<const ToolbarEntry> toolbarTable() {
    return Entries;
}

}  // namespace quorvel
