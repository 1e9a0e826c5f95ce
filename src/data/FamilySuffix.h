#pragma once

#include "text/Catalogue.h"

#include <array>
#include <string_view>

namespace ptable {

// Family names of the main groups for the sheet's group line, by group code 1..8.
inline constexpr std::array<Message, 8> FamilySuffixes = {
    Message::AlkaliMetalsFamily, Message::AlkalineEarthMetalsFamily, Message::BoronGroupFamily,
    Message::CarbonGroupFamily,  Message::NitrogenGroupFamily,       Message::ChalcogensFamily,
    Message::HalogensFamily,     Message::NobleGasesFamily,
};

// The family name of main group `group`, empty for any other code.
inline std::u16string_view FamilySuffix(int group) {
    if (group < 1 || group > static_cast<int>(FamilySuffixes.size()))
        return {};
    return Template(FamilySuffixes[static_cast<std::size_t>(group - 1)]);
}

} // namespace ptable
