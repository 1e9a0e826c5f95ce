#pragma once

namespace ptable {

// Calls `action` each time accessibility comes on, once the event loop runs again (Qt's AT-SPI
// bridge switches accessibility on before it has registered what carries the events), and so too
// when accessibility is on already. The watch lasts as long as the program.
void WhenAccessibilityComesOn(void (*action)());

// Tells the focus again, and in an element grid its element, each time accessibility comes on:
// accessibility comes on once the AT-SPI bus has answered, which may be after the window took the
// focus, and a screen reader then heard of no focus and said nothing until a key moved it.
void RetellFocusWhenAccessibilityComesOn();

} // namespace ptable
