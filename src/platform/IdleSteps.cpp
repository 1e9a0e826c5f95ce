#include "platform/IdleSteps.h"

#include <utility>

namespace ptable {

IdleSteps::IdleSteps(QObject* owner, int count, std::function<void(int)> step)
    : QObject(owner)
    , count_(count)
    , step_(std::move(step)) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &IdleSteps::RunNext);
}

void IdleSteps::Start(std::chrono::milliseconds delay) {
    next_ = 0;
    if (count_ > 0)
        timer_.start(delay);
}

// A timer of no interval fires once the events already waiting have been handled.
void IdleSteps::RunNext() {
    step_(next_++);
    if (next_ < count_)
        timer_.start(0);
}

} // namespace ptable
