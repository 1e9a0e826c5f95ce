#pragma once

// A window's save run to its end: it writes on a thread of its own, and its end comes through the
// event loop, which turns meanwhile.

#include "app/WindowSave.h"

#include <QSignalSpy>

#include <functional>

namespace ptable::fixtures {

// Whether the save that `start` asks of `saving` wrote its file; false too when it had not ended
// within a minute.
inline bool Saved(WindowSave& saving, const std::function<void()>& start) {
    QSignalSpy ended(&saving, &WindowSave::Finished);
    start();
    if (ended.isEmpty() && !ended.wait(60000))
        return false;
    return ended.first().first().toBool();
}

} // namespace ptable::fixtures
