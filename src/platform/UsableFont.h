#pragma once

namespace ptable {

// Whether the fonts the system offers draw the program's texts: digits and Latin and Cyrillic
// letters. With no font found (an empty fontconfig configuration), Qt draws every character as a box.
// Needs a QGuiApplication.
bool HasUsableFont();

} // namespace ptable
