#pragma once

// Chemical formulas as students write them: element symbols with counts ("H2SO4"), nested brackets
// with counts ("K4[Fe(CN)6]"), hydrates and adducts with a leading count ("CuSO4·5H2O",
// "Na2CO3*10H2O"), a charge at the end ("SO4^2-", "NH4+", "Fe3+", "SO₄²⁻"), Unicode subscripts and
// superscripts as typed or pasted, spaces anywhere. Symbols are case-sensitive: "Co" is cobalt,
// "CO" carbon and oxygen.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ptable {

// The limits a formula keeps, which the error messages name.
inline constexpr int MaxFormulaLength = 200; // characters, spaces included
inline constexpr int MaxCount = 999;         // a count as written
inline constexpr int MaxAtoms = 999999;      // atoms of one element in the whole formula
inline constexpr int MaxCharge = 9;

// One element of a formula, with all its atoms, at the place it first occurs.
struct FormulaAtoms {
    int element = 0; // 1..118
    std::int64_t count = 0;
    int position = 0; // 1-based, in characters of the text as given
};

struct ParsedFormula {
    std::vector<FormulaAtoms> atoms; // in the order the elements first occur
    int charge = 0;                  // in elementary charges; the electrons' mass is ignored
};

// What went wrong and where: a message in Russian that names the place, the place itself (the
// first character at fault, 1-based in characters; past the end when the formula ends too early)
// and how many characters are at fault.
struct FormulaError {
    std::u16string message;
    int position = 0;
    int length = 1;
};

// Reads the formula; text as given, in UTF-16 (a lone surrogate is a character at fault).
std::variant<ParsedFormula, FormulaError> ParseFormula(std::u16string_view text);

// The charge as a chemist writes it after a formula: "2−", "+", "3+"; empty for none.
std::u16string ChargeText(int charge);

} // namespace ptable
