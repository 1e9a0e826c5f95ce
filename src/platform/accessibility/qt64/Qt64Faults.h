#pragma once

#include <QtGlobal>

// The files of this folder work around faults in the accessibility of Qt 6.4, Debian 12's Qt, on
// which the program is built; each says which fault it answers. Its code is built only where this
// is true, so that a build on a newer Qt leaves the workarounds out: the AT-SPI tests, the hammer
// and the Orca checks then show whether that Qt still needs one.
#define PTABLE_QT64_FAULTS (QT_VERSION < QT_VERSION_CHECK(6, 5, 0))
