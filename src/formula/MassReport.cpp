#include "formula/MassReport.h"

#include "data/ElementTable.h"
#include "data/TextHelpers.h"
#include "text/Catalogue.h"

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

MassRowCells MassColumnHeadings() {
    MassRowCells headings;
    for (std::size_t k = 0; k < headings.size(); ++k)
        headings[k] = Template(MassColumnCaptions[k]);
    return headings;
}

MassRowCells MassCells(const ElementMass& element) {
    return {SymbolOf(element), IntToText(element.count), WeightText(element), DecimalText(element.mass),
            DecimalText(element.massFraction)};
}

std::u16string MolarMassLine(const MolarMass& result) {
    return Text(Message::MolarMassLine, {result.formula, DecimalText(result.value)});
}

std::u16string ChargeLine(const MolarMass& result) {
    if (result.charge == 0)
        return {};
    return Text(Message::ChargeLine, {ChargeText(result.charge)});
}

bool HasMassNumber(const MolarMass& result) {
    return std::any_of(result.elements.begin(), result.elements.end(),
                       [](const ElementMass& e) { return e.massNumber; });
}

std::vector<std::u16string> MassReportLines(const MolarMass& result) {
    std::vector<std::u16string> lines = {MolarMassLine(result)};
    for (const ElementMass& element : result.elements) {
        const MassRowCells cells = MassCells(element);
        lines.push_back(
            Text(element.massNumber ? Message::CompositionLineWithMassNumber : Message::CompositionLine,
                 {cells[0], cells[1], cells[2], cells[3], cells[4]}));
    }
    if (result.charge != 0)
        lines.push_back(ChargeLine(result));
    return lines;
}

std::vector<std::u16string> MassCopyLines(const MolarMass& result) {
    std::vector<std::u16string> lines = {
        Text(Message::FormulaLine, {result.formula}),
        Text(Message::RoundingLine,
             {Template(RoundingNames[static_cast<std::size_t>(result.rounding)].caption)}),
        Text(Message::MolarMassValueLine, {DecimalText(result.value)})};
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
