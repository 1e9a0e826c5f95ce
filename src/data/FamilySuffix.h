#pragma once

#include "text/Catalogue.h"

#include <array>
#include <string_view>

namespace ptable {

// Family names of the main groups for the sheet's group line, indexed by group code 1..8 (entry 0 unused).
inline constexpr std::array<std::u16string_view, 9> FamilySuffix = {
    std::u16string_view{},
    Template(Message::AlkaliMetalsFamily),
    Template(Message::AlkalineEarthMetalsFamily),
    Template(Message::BoronGroupFamily),
    Template(Message::CarbonGroupFamily),
    Template(Message::NitrogenGroupFamily),
    Template(Message::ChalcogensFamily),
    Template(Message::HalogensFamily),
    Template(Message::NobleGasesFamily),
};

} // namespace ptable
