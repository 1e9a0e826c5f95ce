#pragma once

#include "text/Catalogue.h"

#include <string_view>

namespace ptable {

// The captions every front-end of the atom's structure shows: its title (the window's, the
// command's and the page's panel's), the box that draws every level's orbitals, the picture's
// name for a screen reader, and what stands before an element is chosen.
inline std::u16string_view StructureTitle() {
    return Template(Message::StructureTitle);
}
inline std::u16string_view AllLevelsCaption() {
    return Template(Message::AllLevelsCaption);
}
inline std::u16string_view StructurePictureName() {
    return Template(Message::StructurePictureName);
}
inline std::u16string_view NoElementChosen() {
    return Template(Message::NoElementChosen);
}

} // namespace ptable
