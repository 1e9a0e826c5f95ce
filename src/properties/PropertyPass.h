#pragma once

#include "data/BuiltinLists.h"
#include "properties/DisplayState.h"
#include "properties/PhysicalState.h"
#include "properties/SectionCursor.h"

#include <cstdint>
#include <optional>

namespace ptable {

// One property pass: gives every element a colour class during one paint of the table.
// Used in this order: BeginPropertyPass; for n = 1..118 ReadPropertyValue(n), then, for a shown
// element, ChooseColourClass(n); finally EndPropertyPass. The pass lives as long as one paint.
class PropertyPass {
public:
    PropertyPass(const DisplayState& state, const TextList& dataList);
    PropertyPass(const PropertyPass&) = delete;
    PropertyPass& operator=(const PropertyPass&) = delete;

    // For the properties read from the data list (3..18): puts the read cursor on the line after
    // the property's section header. Takes the temperature for the whole pass.
    void BeginPropertyPass();
    // Brings the property value of element n up to date; runs for every element, shown or not,
    // in ascending order, so that element n reads the n-th line of the section.
    void ReadPropertyValue(int n);
    // Colour class 0..9 of element n, or none for a property without colours.
    std::optional<int> ChooseColourClass(int n) const;
    // Lets go of the data list.
    void EndPropertyPass();

    // The integer value of the current element (properties 3..16 and 18).
    std::int32_t PropertyValue() const { return value_; }
    // The melting and boiling points of the current element (property 17).
    const StateReading& CurrentStateReading() const { return stateReading_; }

private:
    const DisplayState& state_;
    const TextList& dataList_;
    std::optional<SectionCursor> cursor_; // reads dataList_, which outlives the pass
    double temperature_ = 0.0;
    std::int32_t value_ = 0;
    StateReading stateReading_;
};

} // namespace ptable
