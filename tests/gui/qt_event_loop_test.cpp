/*
 * Checks QtEventLoop, the Qt-backed EventLoop, on several things: posting from another thread,
 * draining posted tasks in order, one-shot and periodic timers, its clock, and how Timer restarts
 * on it. The tests wait with QTest::qWaitFor, which spins the Qt event loop so that posted tasks
 * and timer ticks get delivered.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <QThread>
#include <atomic>
#include <thread>
#include <vector>

#include "base/timer.h"
#include "gui/qt_event_loop.h"

namespace voz::gui {
namespace {

// This is only an upper bound, because qWaitFor returns as soon as its condition holds.
constexpr int kWaitMs = 5000;

TEST(QtEventLoop, TaskPostedFromAnotherThreadRunsOnTheGuiThread) {
    QtEventLoop loop;
    std::atomic<bool> onGuiThread = false, ran = false;
    std::thread worker([&] {
        loop.post([&] {
            onGuiThread = QThread::currentThread() == loop.thread();
            ran = true;
        });
    });
    worker.join();
    // Nothing has pumped events since the post, so the task can only be queued.
    EXPECT_FALSE(ran) << "a posted task must wait for the loop";
    ASSERT_TRUE(QTest::qWaitFor([&] { return ran.load(); }, kWaitMs));
    EXPECT_TRUE(onGuiThread);
}

TEST(QtEventLoop, ProcessPendingEventsRunsPostedTasksInOrder) {
    QtEventLoop loop;
    std::vector<int> order;
    for (int i = 0; i < 3; ++i) loop.post([&order, i] { order.push_back(i); });
    // processPendingEvents runs the queued tasks at once, in the order they were posted.
    loop.processPendingEvents();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

TEST(QtEventLoop, TimerThatStopsItselfInItsTickFiresOnce) {
    QtEventLoop loop;
    int ticks = 0;
    // id is declared before startTimer so that the tick lambda, which captures it by reference,
    // sees the value assigned when startTimer returns.
    EventLoop::TimerId id = 0;
    id = loop.startTimer(10, [&] {
        ++ticks;
        loop.stopTimer(id);
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks > 0; }, kWaitMs));
    // Another 50 ms covers five more intervals, which is enough for a second tick to appear had
    // the stop not taken effect.
    QTest::qWait(50);
    EXPECT_EQ(ticks, 1);
    loop.stopTimer(id);  // already stopped: ignored
    loop.stopTimer(9999);
}

TEST(QtEventLoop, PeriodicTimerKeepsTickingAndClockAdvances) {
    QtEventLoop loop;
    const auto start = loop.clock().nowMs();
    int ticks = 0;
    loop.startTimer(5, [&] { ++ticks; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }, kWaitMs));
    // Three 5 ms ticks take at least 15 ms from the start, and checking for 10 leaves room for
    // timer slack.
    EXPECT_GE(loop.clock().nowMs() - start, 10u);
}

TEST(QtEventLoop, RestartedUiTimerWaitsAFullIntervalAgain) {
    QtEventLoop loop;
    Timer timer(loop, 200, true);
    int ticks = 0;
    timer.OnTimer.subscribe([&] { ++ticks; });
    QTest::qWait(120);
    // Restarting 120 ms into a 200 ms interval must push the tick to 200 ms after the restart, not
    // to the 80 ms left on the old interval. The check allows 10 ms of slack.
    timer.restart();
    const auto restarted = loop.clock().nowMs();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks > 0; }, kWaitMs));
    EXPECT_GE(loop.clock().nowMs() - restarted, 190u);
}

}  // namespace
}  // namespace voz::gui
