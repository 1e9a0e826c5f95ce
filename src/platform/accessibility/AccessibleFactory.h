#pragma once

namespace ptable {

// Installs the program's factory of accessible interfaces: one table in AccessibleFactory.cpp with
// a row per widget class, whose interface a screen reader is given in place of Qt's. A window
// whose widgets need more than Qt's own interfaces gets them by adding rows there. Once per
// program; later calls do nothing.
void InstallAccessibleFactory();

} // namespace ptable
