#include "properties/ColourClasses.h"

#include "properties/PhysicalState.h"
#include "properties/PropertyTable.h"

namespace ptable {

std::optional<int> ColourClass(Property property, const ElementFacts& element, int temperature) {
    const PropertyRow& row = PropertyInfo(property);
    switch (row.source) {
    case ColourSource::OxideClass:
        return element.table.oxideClass;
    case ColourSource::Group:
        // Main groups and subgroups both give group I..VIII; lanthanoids and actinoids count as group I.
        return GroupOf(element.table.groupCode).value_or(1) - 1;
    case ColourSource::ElementKind:
        return static_cast<int>(element.table.category);
    case ColourSource::Value:
        return row.rule.ClassOf(row.value(element));
    case ColourSource::PhysicalState:
        return static_cast<int>(StateAt(element.phaseTemperatures, temperature));
    case ColourSource::NoColour:
        break;
    }
    return std::nullopt;
}

} // namespace ptable
