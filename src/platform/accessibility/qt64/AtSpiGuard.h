#pragma once

#include <QString>

class QDBusMessage;

namespace ptable {

// Puts a guard in front of Qt 6.4's AT-SPI adaptor once the bridge to the AT-SPI bus is up. The
// adaptor trusts the arguments of what a client sends, in code the program's interfaces cannot
// reach: it loops from the start to the end of GetRangeExtents (a span of 2^31 froze the window),
// makes a text of InsertText's length (beyond the text, of memory never written), reads the
// arguments a method should have without counting them (the guard keeps a copy of Qt 6.4's counts),
// runs the Table methods on any object, with or without a table, and edits the value text of an
// object without an editable text at any offset. The guard
// answers such a call with an error and hands the rest on. Once per program; later calls do nothing,
// and so does a build on a later Qt than 6.4 (Qt64Faults.h).
void GuardAtSpiBridge();

// Why the guard answers `call` with an error rather than handing it to the adaptor: an empty text
// when the adaptor may take it.
QString AtSpiRefusal(const QDBusMessage& call);

} // namespace ptable
