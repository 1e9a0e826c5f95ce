#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace ptable {

// The twenty properties by which the table can be coloured; the value is the item index of the
// property selector.
enum class TPropertyKind : std::uint8_t {
    pkOxide = 0,
    pkGroups = 1,
    pkMetals = 2,
    pkElectronegativity = 3,
    pkDiscovery = 4,
    pkDensity = 5,
    pkMeltingPoint = 6,
    pkBoilingPoint = 7,
    pkIonicRadius = 8,
    pkIonization1 = 9,
    pkCrustAbundance = 10,
    pkAtomicRadius = 11,
    pkEnthalpy = 12,
    pkValence = 13,
    pkIonization2 = 14,
    pkIonization3 = 15,
    pkCrystalStructure = 16,
    pkPhysicalState = 17,
    pkSpecificHeat = 18,
    pkNone = 19,
};

inline constexpr int PropertyCount = 20;

// The selector's item texts, which are also the legend titles. Three begin with a Latin capital
// (B, A, K) that looks like the Cyrillic one; they are kept as the program has always shown them.
inline constexpr std::array<std::u16string_view, PropertyCount> PropertyCaption = {
    u"Свойство оксида",
    u"Большие и малые группы",
    u"Металлы и неметаллы",
    u"Электроотрицательность",
    u"Bремя открытия",
    u"Плотность",
    u"Температура плавления",
    u"Кипение",
    u"Ионный радиус",
    u"Напряжение ионизации",
    u"Депозиты в земной коре",
    u"Aтомный радиус",
    u"Энтальпия",
    u"Основная ценность",
    u"2.Потенциал ионизации",
    u"3.Потенциал ионизации",
    u"Kристаллическая структура",
    u"Физическое состояние",
    u"Удельная теплоемкость",
    u"-",
};

constexpr int PropertyIndex(TPropertyKind p) {
    return static_cast<int>(p);
}
constexpr std::u16string_view Caption(TPropertyKind p) {
    return PropertyCaption[PropertyIndex(p)];
}

// Properties 3..18 read their values from the data list during a paint.
constexpr bool ReadsDataList(TPropertyKind p) {
    return p >= TPropertyKind::pkElectronegativity && p <= TPropertyKind::pkSpecificHeat;
}

} // namespace ptable
