#pragma once

// The molar mass of a formula and each element's mass fraction, from the element model's atomic
// weights. Sums are made in exact decimals, so that a result's last digit is the rounding of the
// true sum of the weights as written, never of a binary approximation.

#include "data/ElementTable.h"
#include "formula/Formula.h"
#include "text/Catalogue.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ptable {

enum class Rounding : std::uint8_t {
    Exact,  // the sheet's atomic weights; the sum to the decimals of the least precise one
    School, // whole numbers, chlorine 35.5, as school problems and the ОГЭ/ЕГЭ round them
};

struct RoundingName {
    Rounding rounding;
    std::u16string_view name; // as the export tool and the data write it
    Message caption;          // as the window and the page offer it
};
inline constexpr std::array<RoundingName, 2> RoundingNames = {{
    {Rounding::Exact, u"exact", Message::ExactRounding},
    {Rounding::School, u"school", Message::SchoolRounding},
}};
static_assert(RoundingNames[static_cast<std::size_t>(Rounding::School)].rounding == Rounding::School);

// A decimal number: `scaled` units of 10⁻⁸ shown with `decimals` digits after the point.
struct Decimal {
    static constexpr int MaxDecimals = 8;
    std::int64_t scaled = 0;
    int decimals = 0;
};

// "249.68": the number rounded half up to its decimals, with a point.
std::u16string DecimalText(Decimal number);
double DecimalValue(Decimal number);

// One element of a formula in its result.
struct ElementMass {
    int element = 0; // 1..118
    std::int64_t count = 0;
    Decimal atomicWeight;    // as the rounding takes it
    bool massNumber = false; // the weight is a mass number: the element has no standard atomic weight
    Decimal mass{};          // count × atomic weight, g/mol
    Decimal massFraction{};  // ω in %, two decimals
};

struct MolarMass {
    std::u16string formula; // as given, without the spaces around it
    Rounding rounding = Rounding::Exact;
    int charge = 0;
    Decimal value;                     // g/mol
    std::vector<ElementMass> elements; // in the order the formula first names them
};

// The weight the rounding takes for the element, none when the model knows no weight.
std::optional<Decimal> AtomicWeightOf(int element, Rounding rounding);

// Reads and works out the formula; an error says what and where, as ParseFormula does, also for
// an element whose weight is unknown.
std::variant<MolarMass, FormulaError> CalculateMolarMass(std::u16string_view formula, Rounding rounding);

} // namespace ptable
