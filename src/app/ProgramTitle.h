#pragma once

namespace ptable {

// The program's name as its users see it: the window's caption and the handout's footer.
inline constexpr char16_t ProgramTitle[] = u"Периодическая система химических элементов";

} // namespace ptable
