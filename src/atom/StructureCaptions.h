#pragma once

#include <string_view>

namespace ptable {

// The captions every front-end of the atom's structure shows: its title (the window's, the
// command's and the page's panel's), the box that draws every level's orbitals, the picture's
// name for a screen reader, and what stands before an element is chosen.
inline constexpr std::u16string_view StructureTitle = u"Строение атома";
inline constexpr std::u16string_view AllLevelsCaption = u"Все уровни";
inline constexpr std::u16string_view StructurePictureName = u"Схема атома и орбитали";
inline constexpr std::u16string_view NoElementChosen = u"Выберите элемент в таблице.";

} // namespace ptable
