#pragma once

namespace ptable {

// Qt ends a program whose display cannot be opened (none set, or none reachable) with a fatal
// message and abort(), which leaves a core dump and several lines of plugin diagnostics. Called
// before the QApplication is made, this turns that into one line on standard error and exit
// status 1; Qt's other messages of that moment are held back.
void ReportMissingDisplayInsteadOfAborting();

// Called once the QApplication exists: Qt's usual message output returns and the messages held
// back are passed on to it.
void DisplayOpened();

} // namespace ptable
