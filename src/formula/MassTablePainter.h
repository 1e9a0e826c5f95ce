#pragma once

#include "formula/MolarMass.h"
#include "view/Canvas.h"

namespace ptable {

// The picture of a result that is printed and saved: the molar mass line, the table of its
// elements with a grid, and the notes on a charge and on mass numbers.
struct MassPictureSize {
    int width;
    int height;
};
MassPictureSize MassPictureSizeOf(const MolarMass& result);

// Draws the result on a canvas of MassPictureSizeOf(result).
void PaintMassTable(const MolarMass& result, Canvas& canvas);

} // namespace ptable
