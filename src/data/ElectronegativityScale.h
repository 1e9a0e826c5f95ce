#pragma once

#include "text/Catalogue.h"

#include <string_view>

namespace ptable {

// The scale of the data list's electronegativities ("[Neg]": Fe 1.64, Cl 2.83), named wherever one
// is shown, since textbooks give Pauling's (Fe 1.83, Cl 3.16).
inline std::u16string_view ElectronegativityScale() {
    return Template(Message::AllredRochowScale);
}
// The same as a voice says it, without the dash it would name.
inline std::u16string_view SpokenElectronegativityScale() {
    return Template(Message::SpokenAllredRochowScale);
}

} // namespace ptable
