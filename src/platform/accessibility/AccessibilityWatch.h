#pragma once

namespace ptable {

// Calls `action` each time accessibility comes on, once the event loop runs again (Qt's AT-SPI
// bridge switches accessibility on before it has registered what carries the events), and so too
// when accessibility is on already. The watch lasts as long as the program.
void WhenAccessibilityComesOn(void (*action)());

} // namespace ptable
