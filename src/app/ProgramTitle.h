#pragma once

#include "text/Catalogue.h"

#include <string_view>

namespace ptable {

// The program's name as its users see it: the window's caption and the handout's footer.
inline std::u16string_view ProgramTitle() {
    return Template(Message::ProgramTitle);
}

} // namespace ptable
