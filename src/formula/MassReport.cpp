#include "formula/MassReport.h"

#include "data/ElementTable.h"
#include "data/TextHelpers.h"

#include <algorithm>
#include <cstddef>

namespace ptable {

namespace {

std::u16string SymbolOf(const ElementMass& element) {
    return std::u16string(Elements[static_cast<std::size_t>(element.element - 1)].symbol);
}

std::u16string WeightText(const ElementMass& element) {
    const std::u16string weight = DecimalText(element.atomicWeight);
    return element.massNumber ? u"[" + weight + u"]" : weight;
}

std::u16string RoundingNameOf(Rounding rounding) {
    return std::u16string(RoundingNames[static_cast<std::size_t>(rounding)].name);
}

} // namespace

MassRowCells MassCells(const ElementMass& element) {
    return {SymbolOf(element), IntToText(element.count), WeightText(element), DecimalText(element.mass),
            DecimalText(element.massFraction)};
}

std::u16string MolarMassLine(const MolarMass& result) {
    return u"M(" + result.formula + u") = " + DecimalText(result.value) + u" г/моль";
}

std::u16string ChargeLine(const MolarMass& result) {
    if (result.charge == 0)
        return {};
    return u"Заряд: " + ChargeText(result.charge) + u" (масса электронов не учитывается)";
}

bool HasMassNumber(const MolarMass& result) {
    return std::any_of(result.elements.begin(), result.elements.end(),
                       [](const ElementMass& e) { return e.massNumber; });
}

std::vector<std::u16string> MassReportLines(const MolarMass& result) {
    std::vector<std::u16string> lines = {MolarMassLine(result)};
    for (const ElementMass& element : result.elements) {
        const MassRowCells cells = MassCells(element);
        std::u16string line = cells[0] + u": " + cells[1] + u" × " + cells[2] + u" = " + cells[3] +
                              u" г/моль, ω = " + cells[4] + u" %";
        if (element.massNumber)
            line += u" (массовое число: стандартной атомной массы нет)";
        lines.push_back(std::move(line));
    }
    if (result.charge != 0)
        lines.push_back(ChargeLine(result));
    return lines;
}

std::vector<std::u16string> MassCopyLines(const MolarMass& result) {
    std::vector<std::u16string> lines = {
        u"Формула: " + result.formula,
        u"Округление: " + std::u16string(RoundingNames[static_cast<std::size_t>(result.rounding)].caption),
        u"Молярная масса: " + DecimalText(result.value) + u" г/моль"};
    if (result.charge != 0)
        lines.push_back(ChargeLine(result));
    std::vector<std::u16string> report = MassReportLines(result);
    lines.insert(lines.end(), report.begin() + 1,
                 report.begin() + 1 + static_cast<std::ptrdiff_t>(result.elements.size()));
    return lines;
}

DataRows MassDataRows(const MolarMass& result) {
    DataRows data;
    data.keys = {u"formula", u"rounding",      u"molar_mass",  u"charge", u"element",
                 u"count",   u"atomic_weight", u"weight_kind", u"mass",   u"mass_fraction"};
    for (const ElementMass& element : result.elements)
        data.rows.push_back({result.formula, RoundingNameOf(result.rounding), DecimalValue(result.value),
                             static_cast<double>(result.charge), SymbolOf(element),
                             static_cast<double>(element.count), DecimalValue(element.atomicWeight),
                             std::u16string(element.massNumber ? u"mass_number" : u"standard"),
                             DecimalValue(element.mass), DecimalValue(element.massFraction)});
    return data;
}

} // namespace ptable
