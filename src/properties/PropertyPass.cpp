#include "properties/PropertyPass.h"

#include "data/ElementTable.h"
#include "properties/PropertyTable.h"

namespace ptable {

PropertyPass::PropertyPass(const DisplayState& state, const TextList& dataList)
    : state_(state)
    , dataList_(dataList) {}

void PropertyPass::BeginPropertyPass() {
    temperature_ = state_.temperature;
    if (!ReadsDataList(state_.property))
        return;
    cursor_.emplace(dataList_, PropertyInfo(state_.property).section);
}

void PropertyPass::ReadPropertyValue(int n) {
    if (!cursor_)
        return;
    const PropertyRow& row = PropertyInfo(state_.property);
    if (n > row.lastElementRead) {
        value_ = 0;
        return;
    }
    const std::u16string_view line = cursor_->NextLine();
    if (row.source == ColourSource::PhysicalState)
        stateReading_ = ReadStateLine(line);
    else
        value_ = ConvertLine(*row.conversion, line);
}

std::optional<int> PropertyPass::ChooseColourClass(int n) const {
    const PropertyRow& row = PropertyInfo(state_.property);
    switch (row.source) {
    case ColourSource::OxideClass:
        return ElementOxideClass(n);
    case ColourSource::Group: {
        const int code = ElementGroupCode(n);
        // Main groups and subgroups both give group I..VIII; lanthanoids and actinoids count as group I.
        return code < 20 ? code % 10 - 1 : 0;
    }
    case ColourSource::ElementKind:
        return static_cast<int>(ElementCategory(n));
    case ColourSource::DataListValue:
        return row.rule.ClassOf(value_);
    case ColourSource::PhysicalState:
        return static_cast<int>(StateAt(stateReading_, temperature_));
    case ColourSource::NoColour:
        break;
    }
    return std::nullopt;
}

void PropertyPass::EndPropertyPass() {
    cursor_.reset();
}

} // namespace ptable
