#pragma once

#include "data/BuiltinLists.h"
#include "properties/DisplayState.h"

#include <optional>

namespace ptable {

class Canvas;

// One property pass: gives every element a colour class during one paint of the table.
// Used in this order: BeginPropertyPass; for n = 1..118 ReadPropertyValue(n), then, for a shown
// element, ChooseColourClass(n); finally EndPropertyPass. The pass lives as long as one paint.
class PropertyPass {
public:
    PropertyPass(const DisplayState& state, const TextList& dataList);

    void BeginPropertyPass();
    // Brings the property value of element n up to date; runs for every element, shown or not.
    void ReadPropertyValue(int n);
    // Colour class 0..9 of element n, or none under pkNone.
    std::optional<int> ChooseColourClass(int n) const;
    void EndPropertyPass();

private:
    const DisplayState& state_;
    const TextList& dataList_;
};

// Brush colour := palette entry of the class; this also makes a clear brush solid.
void SetClassBrush(Canvas& canvas, int colourClass);

} // namespace ptable
