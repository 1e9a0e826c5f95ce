#include "properties/PropertyPass.h"

#include "data/ElementTable.h"
#include "data/Palette.h"
#include "properties/ClassRules.h"
#include "properties/Conversions.h"
#include "properties/PropertySections.h"
#include "view/Canvas.h"

namespace ptable {

namespace {

// The crystal structure section holds codes for elements 1..95 only; later elements read no line.
constexpr int LastElementWithStructure = 95;

} // namespace

PropertyPass::PropertyPass(const DisplayState& state, const TextList& dataList)
    : state_(state)
    , dataList_(dataList) {}

void PropertyPass::BeginPropertyPass() {
    temperature_ = state_.Temperature;
    if (!ReadsDataList(state_.SelectedProperty))
        return;
    copy_ = dataList_;
    cursor_.emplace(copy_, PropertySection[PropertyIndex(state_.SelectedProperty)]);
}

void PropertyPass::ReadPropertyValue(int n) {
    if (!cursor_)
        return;
    const TPropertyKind property = state_.SelectedProperty;
    if (property == TPropertyKind::pkCrystalStructure && n > LastElementWithStructure) {
        value_ = 0;
        return;
    }
    const std::u16string_view line = cursor_->NextLine();
    if (property == TPropertyKind::pkPhysicalState)
        stateReading_ = ReadStateLine(line);
    else
        value_ = ConvertLine(*PropertyConversion[PropertyIndex(property)], line);
}

std::optional<int> PropertyPass::ChooseColourClass(int n) const {
    switch (state_.SelectedProperty) {
    case TPropertyKind::pkOxide:
        return ElementOxideClass(n);
    case TPropertyKind::pkGroups: {
        const int code = ElementGroupCode(n);
        // Main groups and subgroups both give group I..VIII; lanthanoids and actinoids count as group I.
        return code < 20 ? code % 10 - 1 : 0;
    }
    case TPropertyKind::pkMetals:
        return static_cast<int>(ElementCategory(n));
    case TPropertyKind::pkPhysicalState:
        return static_cast<int>(StateAt(stateReading_, temperature_));
    case TPropertyKind::pkNone:
        return std::nullopt;
    default:
        return DataListClass(state_.SelectedProperty, value_);
    }
}

void PropertyPass::EndPropertyPass() {
    cursor_.reset();
    copy_ = TextList{};
}

void SetClassBrush(Canvas& canvas, int colourClass) {
    canvas.SetBrushColour(Palette[static_cast<std::size_t>(colourClass)]);
}

} // namespace ptable
