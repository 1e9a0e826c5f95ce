#include "platform/IdleSteps.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

namespace ptable {
namespace {

using namespace std::chrono_literals;

// Runs the event loop, one pass at a time, until `done` holds or two seconds have gone.
template <typename Done> bool RunUntil(Done done) {
    const QDeadlineTimer deadline(2s);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents();
    return done();
}

// Stands for input: an event posted while a step runs, which must come before the next step.
class Input : public QObject {
public:
    explicit Input(std::vector<int>& order)
        : order_(order) {}
    bool event(QEvent* event) override {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        order_.push_back(-1);
        return true;
    }

private:
    std::vector<int>& order_;
};

TEST(IdleStepsTest, StepsRunInTurnAfterTheDelayWithInputBetween) {
    std::vector<int> order;
    Input input(order);
    QObject owner;
    auto* steps = new IdleSteps(&owner, 3, [&](int step) {
        order.push_back(step);
        QCoreApplication::postEvent(&input, new QEvent(QEvent::User));
    });
    steps->Start(50ms);
    QCoreApplication::processEvents();
    EXPECT_TRUE(order.empty()) << "nothing runs before the delay";
    ASSERT_TRUE(RunUntil([&] { return order.size() == 6; }));
    EXPECT_EQ(order, (std::vector<int>{0, -1, 1, -1, 2, -1}));
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(order.size(), 6u) << "the steps run once";

    order.clear();
    steps->Start(0ms);
    ASSERT_TRUE(RunUntil([&] { return order.size() == 6; }));
    EXPECT_EQ(order.front(), 0) << "a new start begins at the first step";
}

TEST(IdleStepsTest, StepsStopWithTheirOwner) {
    int ran = 0;
    auto owner = std::make_unique<QObject>();
    auto* steps = new IdleSteps(owner.get(), 100, [&](int) { ++ran; });
    steps->Start(0ms);
    ASSERT_TRUE(RunUntil([&] { return ran >= 2; }));
    owner.reset();
    const int before = ran;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(ran, before);
    EXPECT_LT(ran, 100);
}

} // namespace
} // namespace ptable
