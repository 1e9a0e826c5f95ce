#include "properties/PropertyPass.h"

#include "data/ElementTable.h"
#include "data/Palette.h"
#include "view/Canvas.h"

namespace ptable {

PropertyPass::PropertyPass(const DisplayState& state, const TextList& dataList)
    : state_(state)
    , dataList_(dataList)
{
}

void PropertyPass::BeginPropertyPass() {}

void PropertyPass::ReadPropertyValue(int /*n*/) {}

std::optional<int> PropertyPass::ChooseColourClass(int n) const
{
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
    case TPropertyKind::pkNone:
        return std::nullopt;
    default:
        // The data-list properties (3..18) are not coloured yet.
        return std::nullopt;
    }
}

void PropertyPass::EndPropertyPass() {}

void SetClassBrush(Canvas& canvas, int colourClass)
{
    canvas.SetBrushColour(Palette[static_cast<std::size_t>(colourClass)]);
}

} // namespace ptable
