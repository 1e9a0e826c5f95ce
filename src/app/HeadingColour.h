#pragma once

#include <QColor>

namespace ptable {

// The navy of the element's heading and the spin edits' captions in the window, which the printed
// sheet's heading repeats.
inline constexpr QColor HeadingNavy(0x00, 0x00, 0x80);

} // namespace ptable
