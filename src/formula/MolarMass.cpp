#include "formula/MolarMass.h"

#include "data/DoubleText.h"
#include "data/ElementFacts.h"
#include "data/TextHelpers.h"
#include "text/Catalogue.h"

#include <algorithm>
#include <cmath>

namespace ptable {

namespace {

constexpr std::array<std::int64_t, Decimal::MaxDecimals + 1> PowersOfTen = {
    1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
constexpr std::int64_t One = PowersOfTen.back(); // 1 in units of 10⁻⁸

// School problems take chlorine to tenths, every other element to a whole number.
constexpr int Chlorine = 17;

// The number rounded half up to its decimals.
std::int64_t Rounded(std::int64_t scaled, int decimals) {
    const std::int64_t unit = PowersOfTen[static_cast<std::size_t>(Decimal::MaxDecimals - decimals)];
    return (scaled + unit / 2) / unit * unit;
}

Decimal RoundedTo(std::int64_t scaled, int decimals) {
    return {Rounded(scaled, decimals), decimals};
}

// The fewest decimals that show the number as it stands: 71.0 as 71.
Decimal WithoutTrailingZeros(Decimal number) {
    while (number.decimals > 0 &&
           number.scaled %
                   PowersOfTen[static_cast<std::size_t>(Decimal::MaxDecimals - number.decimals + 1)] ==
               0)
        --number.decimals;
    return number;
}

// The model's weight as the decimal its shortest text writes ("63.546" has three decimals).
Decimal DecimalOf(double value) {
    const std::string text = ShortestText(value);
    // A weight below 0.0001 would come in exponent form: it keeps the eight decimals it can.
    if (text.find('e') != std::string::npos)
        return WithoutTrailingZeros({std::llround(value * static_cast<double>(One)), Decimal::MaxDecimals});
    const std::size_t point = text.find('.');
    if (point == std::string::npos)
        return {std::stoll(text) * One, 0};
    const std::string fraction = text.substr(point + 1, Decimal::MaxDecimals);
    std::int64_t scaled = std::stoll(text.substr(0, point)) * One;
    for (std::size_t k = 0; k < fraction.size(); ++k)
        scaled += (fraction[k] - '0') * PowersOfTen[static_cast<std::size_t>(Decimal::MaxDecimals) - 1 - k];
    return {scaled, static_cast<int>(fraction.size())};
}

} // namespace

std::u16string DecimalText(Decimal number) {
    const std::int64_t rounded = Rounded(number.scaled, number.decimals);
    std::u16string text = IntToText(rounded / One);
    if (number.decimals == 0)
        return text;
    const std::u16string fraction = IntToText(
        rounded % One / PowersOfTen[static_cast<std::size_t>(Decimal::MaxDecimals - number.decimals)]);
    return text + u"." + std::u16string(static_cast<std::size_t>(number.decimals) - fraction.size(), u'0') +
           fraction;
}

double DecimalValue(Decimal number) {
    return static_cast<double>(Rounded(number.scaled, number.decimals)) / static_cast<double>(One);
}

std::optional<Decimal> AtomicWeightOf(int element, Rounding rounding) {
    const std::optional<double> value = FactsOf(element).atomicMass.value;
    // Weights above 1000 could overflow the sums' 63 bits; no element comes near it.
    if (!value || !(*value > 0.0) || *value > 1000.0)
        return std::nullopt;
    const Decimal exact = DecimalOf(*value);
    if (!HasStandardAtomicWeight(element))
        return RoundedTo(exact.scaled, 0);
    if (rounding == Rounding::Exact)
        return exact;
    return RoundedTo(exact.scaled, element == Chlorine ? 1 : 0);
}

std::variant<MolarMass, FormulaError> CalculateMolarMass(std::u16string_view formula, Rounding rounding) {
    std::variant<ParsedFormula, FormulaError> parsed = ParseFormula(formula);
    if (auto* error = std::get_if<FormulaError>(&parsed))
        return std::move(*error);
    const ParsedFormula& read = std::get<ParsedFormula>(parsed);

    MolarMass result;
    const std::size_t first = formula.find_first_not_of(u" \t");
    const std::size_t last = formula.find_last_not_of(u" \t");
    result.formula = std::u16string(formula.substr(first, last - first + 1));
    result.rounding = rounding;
    result.charge = read.charge;
    // Weights below 1000 and at most MaxAtoms of each of 118 elements: the sum stays in 63 bits.
    std::int64_t total = 0;
    int decimals = rounding == Rounding::Exact ? Decimal::MaxDecimals : 0;
    for (const FormulaAtoms& atoms : read.atoms) {
        const std::optional<Decimal> weight = AtomicWeightOf(atoms.element, rounding);
        if (!weight)
            return FormulaError{Text(Message::FormulaUnknownWeight,
                                     {Elements[atoms.element - 1].symbol, Count(atoms.position)}),
                                atoms.position, static_cast<int>(Elements[atoms.element - 1].symbol.size())};
        ElementMass share{.element = atoms.element,
                          .count = atoms.count,
                          .atomicWeight = *weight,
                          .massNumber = !HasStandardAtomicWeight(atoms.element),
                          .mass = {atoms.count * weight->scaled, weight->decimals}};
        if (rounding == Rounding::School)
            share.mass = WithoutTrailingZeros(share.mass);
        total += share.mass.scaled;
        decimals = rounding == Rounding::Exact ? std::min(decimals, weight->decimals)
                                               : std::max(decimals, share.mass.decimals);
        result.elements.push_back(share);
    }
    result.value = RoundedTo(total, decimals);
    if (rounding == Rounding::School)
        result.value = WithoutTrailingZeros(result.value);
    for (ElementMass& share : result.elements) {
        const double percent = static_cast<double>(share.mass.scaled) / static_cast<double>(total) * 100.0;
        share.massFraction = {std::llround(percent * 100.0) * PowersOfTen[6], 2};
    }
    return result;
}

} // namespace ptable
