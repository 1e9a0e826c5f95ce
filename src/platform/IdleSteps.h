#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>

namespace ptable {

// Work that can wait until the program has nothing else to do: `step(0)` to `step(count - 1)`, the
// first `delay` after Start, each of the others on the event loop's next pass after the one before.
// Input that comes meanwhile waits for one step at most. It stops with its owner.
class IdleSteps : public QObject {
public:
    IdleSteps(QObject* owner, int count, std::function<void(int)> step);

    // Starts the steps from the first; a second call while they run starts them afresh.
    void Start(std::chrono::milliseconds delay);

private:
    void RunNext();

    int count_;
    std::function<void(int)> step_;
    int next_ = 0;
    QTimer timer_;
};

} // namespace ptable
