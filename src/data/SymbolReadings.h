#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace ptable {

// How a Russian school says an element's symbol where it does not say the element's name: "Fe" is
// "феррум", "H" is "аш". Every other symbol is read as the element's Russian name ("Ne", "неон").
// Source: the table "Произношение химических знаков" of the Russian school textbook (Рудзитис,
// Фельдман, «Химия. 8 класс», глава «Химические элементы»), which lists the readings of the
// symbols pupils meet first.
inline constexpr std::array<std::pair<std::u16string_view, std::u16string_view>, 16> SymbolReadings = {{
    {u"H", u"аш"},
    {u"C", u"цэ"},
    {u"N", u"эн"},
    {u"O", u"о"},
    {u"Si", u"силициум"},
    {u"P", u"пэ"},
    {u"S", u"эс"},
    {u"Fe", u"феррум"},
    {u"Cu", u"купрум"},
    {u"As", u"арсеникум"},
    {u"Ag", u"аргентум"},
    {u"Sn", u"станнум"},
    {u"Sb", u"стибиум"},
    {u"Au", u"аурум"},
    {u"Hg", u"гидраргирум"},
    {u"Pb", u"плюмбум"},
}};

} // namespace ptable
