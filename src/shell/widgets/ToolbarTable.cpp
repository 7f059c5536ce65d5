#include "ToolbarTable.h"

namespace quorvel {
namespace {

constexpr ToolbarEntry Separator{true};

constexpr ToolbarEntry Entries[] = {
    Separator,
    {false, 0, 900},  // Read
    {false, 1, 901},  // Write
    {false, 2, 902},  // View
    {false, 3, 903},  // Print
    {false, 4, 904},  // Size
    {false, 5, 905},  // Klear
    Separator,
    {false, 6, 906},  // Input
    {false, 7, 907},  // Modify
    {false, 8, 908},  // Find
    {false, 9, 909},  // Sort
    Separator,
    {false, 10, 910},  // Utilities
    Separator,
    {false, 11, 911},  // DOS
    {false, 12, 912},  // About
    {false, 13, 913},  // Help
    {false, 14, 914},  // Exit
};

}  // namespace

std::span<const ToolbarEntry> toolbarTable() {
    return Entries;
}

}  // namespace quorvel
