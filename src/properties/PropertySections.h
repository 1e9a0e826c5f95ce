#pragma once

#include "properties/PropertyKind.h"

#include <array>
#include <string_view>

namespace ptable {

// The section of the data list that each property reads; empty for the properties that read none.
inline constexpr std::array<std::u16string_view, PropertyCount> PropertySection = {
    u"",          u"",        u"",        u"[Neg]",     u"[Zeit]",      u"[Dichte]", u"[STEmp]",  u"[SiTemp]",
    u"[IRadius]", u"[IVolt]", u"[Erde]",  u"[ARadius]", u"[Enthalpie]", u"[Wert]",   u"[IVolt2]", u"[IVolt3]",
    u"[ES]",      u"[Agg2]",  u"[SHeat]", u"",
};

constexpr bool EverySectionMatchesItsReader() {
    for (int p = 0; p < PropertyCount; ++p)
        if (PropertySection[static_cast<std::size_t>(p)].empty() ==
            ReadsDataList(static_cast<TPropertyKind>(p)))
            return false;
    return true;
}

static_assert(EverySectionMatchesItsReader(), "properties 3..18 and only they name a section");
static_assert(PropertySection[PropertyIndex(TPropertyKind::pkDensity)] == u"[Dichte]");
static_assert(PropertySection[PropertyIndex(TPropertyKind::pkPhysicalState)] == u"[Agg2]");

} // namespace ptable
