// The formula parser and the molar mass on any text: a result keeps the limits, its elements are
// distinct and in the table, spaces change nothing, both roundings give a positive molar mass whose
// mass fractions add up to 100; an error names a place in the text.
#include "FuzzCheck.h"

#include "data/ElementTable.h"
#include "formula/MassReport.h"
#include "formula/MolarMass.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

namespace ptable::fuzz {
namespace {

// The UTF-16 units a byte from 0x80 on stands for: the marks of hydrates, subscripts and
// superscripts, signs, look-alike Cyrillic letters, spaces and lone surrogates.
constexpr std::array<char16_t, 16> WideUnits = {u'·', u'•', u'₂', u'₀', u'²',   u'¹',   u'⁰',   u'⁻',
                                                u'⁺', u'−', u'Н', u'С', 0x00A0, 0x2009, 0xD800, 0xDC00};

std::u16string ToText(const std::uint8_t* data, std::size_t size) {
    std::u16string text;
    for (std::size_t i = 0; i < size; ++i)
        text.push_back(data[i] < 0x80 ? data[i] : WideUnits[data[i] & 0x0F]);
    return text;
}

// Characters of the text, a surrogate pair as one.
int CharacterCount(const std::u16string& text) {
    int count = 0;
    for (std::size_t k = 0; k < text.size(); ++k, ++count)
        if (text[k] >= 0xD800 && text[k] < 0xDC00 && k + 1 < text.size() && text[k + 1] >= 0xDC00 &&
            text[k + 1] < 0xE000)
            ++k;
    return count;
}

void CheckParsed(const ParsedFormula& formula, int characters) {
    Require(!formula.atoms.empty(), "a formula names an element");
    Require(formula.charge >= -MaxCharge && formula.charge <= MaxCharge, "the charge within its limit");
    for (std::size_t k = 0; k < formula.atoms.size(); ++k) {
        const FormulaAtoms& atoms = formula.atoms[k];
        Require(atoms.element >= 1 && atoms.element <= ElementCount, "an element of the table");
        Require(atoms.count >= 1 && atoms.count <= MaxAtoms, "a count within its limit");
        Require(atoms.position >= 1 && atoms.position <= characters, "a position in the text");
        Require(k == 0 || formula.atoms[k - 1].position < atoms.position, "elements in the order they occur");
        for (std::size_t j = 0; j < k; ++j)
            Require(formula.atoms[j].element != atoms.element, "each element once");
    }
}

void CheckMass(const std::u16string& text, Rounding rounding, const ParsedFormula& formula) {
    const auto calculated = CalculateMolarMass(text, rounding);
    if (const auto* error = std::get_if<FormulaError>(&calculated)) {
        // Only an element without a known weight refuses a formula the parser reads.
        Require(error->message.find(u"Атомная масса") == 0, "a read formula fails only on a weight");
        return;
    }
    const MolarMass& result = std::get<MolarMass>(calculated);
    Require(result.elements.size() == formula.atoms.size(), "one share per element");
    Require(result.value.scaled > 0, "a positive molar mass");
    double sum = 0;
    for (std::size_t k = 0; k < result.elements.size(); ++k) {
        Require(result.elements[k].count == formula.atoms[k].count, "the parser's counts");
        sum += DecimalValue(result.elements[k].massFraction);
    }
    Require(std::abs(sum - 100.0) <= 0.005 * static_cast<double>(result.elements.size()) + 1e-9,
            "mass fractions add up to 100");
    for (const std::u16string& line : MassReportLines(result))
        Require(!line.empty(), "every report line says something");
}

} // namespace
} // namespace ptable::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ptable;
    using namespace ptable::fuzz;
    const std::u16string text = ToText(data, size);
    const int characters = CharacterCount(text);
    const auto parsed = ParseFormula(text);
    std::u16string spaceless = text;
    std::erase_if(spaceless,
                  [](char16_t c) { return c == u' ' || c == u'\t' || c == 0x00A0 || c == 0x2009; });
    const auto withoutSpaces = ParseFormula(spaceless);
    if (const auto* error = std::get_if<FormulaError>(&parsed)) {
        Require(!error->message.empty(), "an error says what is wrong");
        Require(error->position >= 1 && error->position <= characters + 1,
                "an error names a place in the text");
        Require(error->length >= 0, "an error's extent");
        Require(characters > MaxFormulaLength || std::holds_alternative<FormulaError>(withoutSpaces),
                "spaces do not make a formula readable");
        return 0;
    }
    const ParsedFormula& formula = std::get<ParsedFormula>(parsed);
    CheckParsed(formula, characters);
    const auto* same = std::get_if<ParsedFormula>(&withoutSpaces);
    Require(same != nullptr && same->charge == formula.charge && same->atoms.size() == formula.atoms.size(),
            "spaces change nothing");
    for (std::size_t k = 0; k < formula.atoms.size(); ++k)
        Require(same->atoms[k].element == formula.atoms[k].element &&
                    same->atoms[k].count == formula.atoms[k].count,
                "spaces change no count");
    CheckMass(text, Rounding::Exact, formula);
    CheckMass(text, Rounding::School, formula);
    return 0;
}
