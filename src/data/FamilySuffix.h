#pragma once

#include <array>
#include <string_view>

namespace ptable {

// Family names of the main groups for the sheet's group line, indexed by group code 1..8 (entry 0 unused).
inline constexpr std::array<std::u16string_view, 9> FamilySuffix = {
    u"",
    u"; Щелочные металлы",
    u"; Щёлочноземельные металлы",
    u"; Подгруппа бора",
    u"; Подгруппа углерода",
    u"; Подгруппа азота",
    u"; Халькогены",
    u"; Галогены",
    u"; Благородные газы",
};

} // namespace ptable
