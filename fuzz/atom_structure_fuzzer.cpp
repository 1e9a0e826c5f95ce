// The oxidation-state reader and the atom's structure on decoded lines: a line of states either reads
// as unknown or as states that read back the same once written; a line as an occupancy, for an element number
// the input chooses, gives a structure whose electrons add up to that number or an unknown one, boxes by
// Hund's rule, and a picture that stays inside its size.
#include "FuzzCheck.h"

#include "atom/ElectronStructure.h"
#include "atom/StructurePicture.h"
#include "atom/StructureSheet.h"
#include "data/BuiltinLists.h"
#include "data/OxidationStates.h"
#include "view/Canvas.h"

#include <cstddef>
#include <cstdint>
#include <numeric>
#include <string>

namespace ptable::fuzz {
namespace {

// Checks that every figure and line lies inside the picture.
class BoundsCanvas : public Canvas {
public:
    BoundsCanvas(int width, int height)
        : width_(width)
        , height_(height) {}
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void Rectangle(int x1, int y1, int x2, int y2) override { Inside(x1, y1), Inside(x2 - 1, y2 - 1); }
    void Ellipse(int x1, int y1, int x2, int y2) override { Inside(x1, y1), Inside(x2 - 1, y2 - 1); }
    void Pie(int, int, int, int, int, int, int, int) override {
        Require(false, "the structure draws no pie");
    }
    int TextWidth(std::u16string_view text) const override { return static_cast<int>(text.size()) * 7; }

protected:
    void DrawLine(Point from, Point to) override { Inside(from.x, from.y), Inside(to.x, to.y); }
    int DrawText(int x, int y, std::u16string_view text) override {
        Inside(x, y);
        return TextWidth(text);
    }

private:
    void Inside(int x, int y) const {
        Require(x >= 0 && y >= 0 && x <= width_ && y <= height_, "the picture stays inside its size");
    }
    int width_;
    int height_;
};

void CheckStates(const std::u16string& line) {
    const OxidationStates states = ReadOxidationStates(line);
    // "-0" or "+02" read as 0 and 2 and are written "+0" and "+2": what is written reads back the same.
    if (states.Known())
        Require(ReadOxidationStates(StatesText(states.characteristic) + u';' + StatesText(states.others)) ==
                    states,
                "the states written back read as the same states");
    Require(!OxidationStatesLine(states).empty(), "the states' line is never empty");
}

void CheckStructure(const std::u16string& occupancy, int number) {
    ElementFacts element = FactsOf(number);
    element.shellOccupancy = occupancy;
    const AtomStructure atom = StructureOf(element);
    if (atom.known) {
        Require(std::accumulate(atom.electronsPerLevel.begin(), atom.electronsPerLevel.end(), 0) == number,
                "the levels add up to the number");
        for (const Subshell& subshell : atom.subshells) {
            const int unpaired = UnpairedElectrons(subshell);
            Require(unpaired >= 0 && unpaired <= OrbitalCount(subshell.sublevel) &&
                        (subshell.electrons - unpaired) % 2 == 0,
                    "Hund's rule pairs the rest");
        }
    } else {
        Require(atom.subshells.empty() && atom.valence.empty(), "an unknown structure has no subshells");
    }
    for (const BoxLevels levels : {BoxLevels::Outer, BoxLevels::All}) {
        const PictureSize size = StructurePictureSize(atom, levels);
        BoundsCanvas canvas(size.width, size.height);
        DrawStructure(canvas, element, levels);
        SpokenStructure(element, BoxedSubshells(atom, levels));
    }
    BuildStructureSheet(element);
}

} // namespace
} // namespace ptable::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ptable;
    if (size == 0)
        return 0;
    // The first byte chooses the element.
    const int number = 1 + data[0] % ElementCount;
    for (const std::u16string& line : DecodeLines(data + 1, size - 1)) {
        fuzz::CheckStates(line);
        fuzz::CheckStructure(line, number);
    }
    return 0;
}
