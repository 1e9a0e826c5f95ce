#pragma once

// A save of the window's commands run to its end: it writes on a thread of its own, and its end
// comes through the event loop, which turns meanwhile.

#include "app/WindowCommands.h"

#include <QSignalSpy>
#include <QString>

namespace ptable::fixtures {

// Whether `save` (SaveTable or SaveHandout) wrote `path`; false too when it had not ended within a
// minute.
inline bool Saved(WindowCommands& commands, void (WindowCommands::*save)(const QString&),
                  const QString& path) {
    QSignalSpy ended(&commands, &WindowCommands::SaveFinished);
    (commands.*save)(path);
    if (ended.isEmpty() && !ended.wait(60000))
        return false;
    return ended.first().first().toBool();
}

} // namespace ptable::fixtures
