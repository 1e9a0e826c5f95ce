#pragma once

// The picture of an atom's structure: the scheme of its levels (the nucleus with its charge and an
// arc for each level with its electrons), the electron formula in full and short, and the orbital
// boxes, one box per orbital, the boxes of a subshell joined, arrows by Hund's rule, the subshells
// stacked by energy from the lowest at the bottom (4s below 3d), each in its sublevel's column, as a
// textbook's energy diagram draws them.

#include "atom/ElectronStructure.h"
#include "view/PictureSize.h"

#include <vector>

namespace ptable {

class Canvas;

// Which levels get boxes: the outer ones, those that hold the valence electrons (every level of
// an atom of up to three), or all of them.
enum class BoxLevels : std::uint8_t { Outer, All };

// The subshells that get boxes, in the formula's order, empty ones included: every sublevel of a
// drawn level up to its highest occupied one, and the outer level's p.
std::vector<Subshell> BoxedSubshells(const AtomStructure& atom, BoxLevels levels);

PictureSize StructurePictureSize(const AtomStructure& atom, BoxLevels levels);

// Draws the picture on a canvas of StructurePictureSize, background and all.
void DrawStructure(Canvas& canvas, const ElementFacts& element, BoxLevels levels);

} // namespace ptable
