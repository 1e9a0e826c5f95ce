#pragma once

#include <string_view>

namespace ptable::section {

// The headers of the data list's sections that the program reads. Element n's line stands n lines
// after its section's header; the headers keep the list's own (German) abbreviations.
inline constexpr std::u16string_view AtomicMass = u"[Atommasse]";
inline constexpr std::u16string_view ElectronConfiguration = u"[EKonfig]";
inline constexpr std::u16string_view Electronegativity = u"[Neg]";
inline constexpr std::u16string_view Discovery = u"[Zeit]";
inline constexpr std::u16string_view Density = u"[Dichte]";
inline constexpr std::u16string_view MeltingPoint = u"[STEmp]";
inline constexpr std::u16string_view BoilingPoint = u"[SiTemp]";
inline constexpr std::u16string_view IonicRadius = u"[IRadius]";
inline constexpr std::u16string_view Ionization1 = u"[IVolt]";
inline constexpr std::u16string_view Ionization2 = u"[IVolt2]";
inline constexpr std::u16string_view Ionization3 = u"[IVolt3]";
inline constexpr std::u16string_view CrustAbundance = u"[Erde]";
inline constexpr std::u16string_view AtomicRadius = u"[ARadius]";
inline constexpr std::u16string_view Enthalpy = u"[Enthalpie]";
inline constexpr std::u16string_view Valence = u"[Wert]";
inline constexpr std::u16string_view CrystalStructure = u"[ES]";
inline constexpr std::u16string_view MeltingAndBoiling = u"[Agg2]";
inline constexpr std::u16string_view SpecificHeat = u"[SHeat]";
inline constexpr std::u16string_view EnglishName = u"[engl]";
inline constexpr std::u16string_view Shells = u"[Schalen]";

} // namespace ptable::section
