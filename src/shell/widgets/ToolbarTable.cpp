// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/widgets/ToolbarTable.h"

#include <vector>

#include "commands/CommandTable.h"

namespace quorvel {
namespace {

using C = Command;

// A button: its picture in the strip and its command; nothing, a separator.
struct ToolbarPlace {
    // -1 and not 0 marks a separator, since picture 0 belongs to the first button.
    int image = -1;
    Command command = Command::Read;
};

constexpr ToolbarPlace Separator{};

// The order here is the order on the bar, from left to right.
constexpr ToolbarPlace Entries[] = {
    Separator,      {0, C::Read},          {1, C::Write}, {2, C::View},
    {3, C::Print},  {4, C::Size},          {5, C::Klear}, Separator,
    {6, C::Input},  {7, C::Modify},        {8, C::Find},  {9, C::Sort},
    Separator,      {10, C::Utilities},    Separator,     {11, C::Dos},
    {12, C::About}, {13, C::HelpContents}, {14, C::Quit},
};

}  // namespace

std::span<const ToolbarEntry> toolbarTable() {
    // Built once, on the first call; being static, the vector stays alive for the returned span,
    // which points into it.
    static const std::vector<ToolbarEntry> entries = [] {
        std::vector<ToolbarEntry> made;
        for (const ToolbarPlace& place : Entries) {
            if (place.image < 0) {
                // The other fields keep their defaults, so a separator carries command 0 and key
                // 0.
                made.push_back({true});
                continue;
            }
            const CommandRow& row = commandRowOf(place.command);
            made.push_back({false, place.image, row.toolbarId, row.keys[0]});
        }
        return made;
    }();
    return entries;
}

}  // namespace quorvel
