#include "atom/StructureSheet.h"

#include "data/SpeechText.h"
#include "data/TextHelpers.h"
#include "details/DetailSheet.h"

#include <array>
#include <string_view>
#include <utility>

namespace ptable {

namespace {

std::u16string_view ChargeLabel() {
    return Template(Message::NuclearChargeLabel);
}
std::u16string_view LevelsLabel() {
    return Template(Message::LevelsLabel);
}
std::u16string_view FormulaLabel() {
    return Template(Message::ElectronFormulaLabel);
}
std::u16string_view ShortFormulaLabel() {
    return Template(Message::ShortFormulaLabel);
}
std::u16string_view ValenceLabel() {
    return Template(Message::ValenceLabel);
}
std::u16string_view OxidationLabel() {
    return Template(Message::OxidationLabel);
}

SheetLine Line(std::u16string_view label, std::u16string value) {
    return {std::u16string(label), std::move(value)};
}

std::u16string LevelsText(const std::vector<int>& levels) {
    std::u16string text;
    for (const int electrons : levels) {
        if (!text.empty())
            text += u", ";
        text += IntToText(electrons);
    }
    return text;
}

// "3d 6, 4s 2": every superscript as its plain digits after a blank, the subshells separated by
// commas, so that a voice says a number rather than "верхний индекс".
std::u16string SpokenFormula(std::u16string_view formula) {
    constexpr std::u16string_view Superscripts = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
    std::u16string text;
    bool inSuperscript = false;
    for (const char16_t c : formula) {
        const std::size_t digit = Superscripts.find(c);
        if (digit != std::u16string_view::npos) {
            if (!inSuperscript)
                text += u' ';
            text += static_cast<char16_t>(u'0' + digit);
            inSuperscript = true;
            continue;
        }
        if (c == u' ' && inSuperscript)
            text += u',';
        inSuperscript = false;
        text += c;
    }
    return text;
}

// "+2, −1" as "плюс 2, минус 1"; the core's brackets, "[Ar] 3d 6", as "Ar, 3d 6", which a voice
// reads without naming the brackets.
std::u16string SpokenSigns(std::u16string_view text) {
    std::u16string spoken;
    for (const char16_t c : text) {
        if (c == u'[')
            continue;
        if (c == u']')
            spoken += u',';
        else if (c == u'+')
            spoken += Template(Message::SpokenPlus);
        else if (c == u'−')
            spoken += Template(Message::SpokenMinus);
        else
            spoken += c;
    }
    return spoken;
}

// A count a subshell can hold, 0 to 14, as a word, counted by the plural choice of its place.
Argument CountWord(int count) {
    return {std::u16string(ListItem(Message::CountWords, static_cast<std::size_t>(count))), count};
}

std::u16string SpokenSubshell(const Subshell& subshell) {
    const int unpaired = UnpairedElectrons(subshell);
    const std::u16string unpairedText = unpaired == 0 ? std::u16string(Template(Message::SpokenNoUnpaired))
                                                      : Text(Message::SpokenUnpaired, {CountWord(unpaired)});
    return Text(Message::SpokenSubshell,
                {SubshellName(subshell), CountWord(subshell.electrons), unpairedText});
}

} // namespace

StructureSheet BuildStructureSheet(const ElementFacts& element) {
    const AtomStructure atom = StructureOf(element);
    StructureSheet sheet;
    sheet.heading = BuildDetailSheet(element).heading;
    const auto known = [&atom](std::u16string value) {
        return atom.known ? value : std::u16string(UnknownStructure());
    };
    sheet.lines = {
        Line(ChargeLabel(), u'+' + IntToText(element.number)),
        Line(LevelsLabel(), known(LevelsText(atom.electronsPerLevel))),
        Line(FormulaLabel(), known(FullFormula(atom))),
        Line(ShortFormulaLabel(), known(ShortFormula(atom))),
        Line(ValenceLabel(), known(FormulaText(atom.valence))),
        Line(OxidationLabel(), OxidationStatesLine(element.oxidationStates)),
    };
    return sheet;
}

std::vector<std::u16string> SpokenStructure(const ElementFacts& element, const std::vector<Subshell>& boxes) {
    const StructureSheet sheet = BuildStructureSheet(element);
    std::vector<std::u16string> spoken;
    for (const SheetLine& line : sheet.lines)
        spoken.push_back(SpokenSigns(SpokenFormula(SpokenSheetLine(line))));
    for (const Subshell& subshell : boxes)
        if (subshell.electrons > 0)
            spoken.push_back(SpokenSubshell(subshell));
    return spoken;
}

} // namespace ptable
