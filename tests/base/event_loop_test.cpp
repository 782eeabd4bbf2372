/*
 * Tests timers on a virtual loop, whose clock moves only when the test advances it or sleeps on
 * it, and a real-time loop fed from other threads. The virtual fixture logs each tick with the
 * clock reading, so order and timing are checked together.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "base/realtime_event_loop.h"
#include "base/timer.h"
#include "base/virtual_event_loop.h"

namespace voz {
namespace {

struct VirtualTimerTest : ::testing::Test {
    VirtualEventLoop loop;
    std::vector<std::string> log;
    // Each entry is "name@ms", with ms read from the loop clock when the tick runs, so it shows
    // the due time rather than the end of an advance.
    void note(const std::string& what) {
        log.push_back(what + "@" + std::to_string(loop.clock().nowMs()));
    }
};

TEST_F(VirtualTimerTest, FiresDueTimersInOrderWithClockAtDueTime) {
    Timer a(loop, 300, true), b(loop, 200, true);
    a.OnTimer.subscribe([&] { note("a"); });
    b.OnTimer.subscribe([&] { note("b"); });
    // At 600 both timers are due and a is expected before b; the clock still ends at 650, though
    // nothing is due then.
    loop.advance(650);
    EXPECT_EQ(log, (std::vector<std::string>{"b@200", "a@300", "b@400", "a@600", "b@600"}));
    EXPECT_EQ(loop.clock().nowMs(), 650u);
}

TEST_F(VirtualTimerTest, DisabledTimerNeverFires) {
    Timer t(loop, 100);
    t.OnTimer.subscribe([&] { note("t"); });
    loop.advance(1000);
    EXPECT_TRUE(log.empty());
}

TEST_F(VirtualTimerTest, SettingIntervalRestartsCountdownEvenWhenUnchanged) {
    Timer t(loop, 3000, true);
    t.OnTimer.subscribe([&] { note("t"); });
    loop.advance(2000);
    // Setting the same interval at 2000 restarts the countdown, so the tick comes at 5000, not
    // 3000.
    t.setInterval(3000);
    loop.advance(2999);
    EXPECT_TRUE(log.empty());
    loop.advance(1);
    EXPECT_EQ(log, std::vector<std::string>{"t@5000"});
}

TEST_F(VirtualTimerTest, ReEnablingRestartsButEnablingTwiceDoesNot) {
    Timer t(loop, 100, true);
    t.OnTimer.subscribe([&] { note("t"); });
    loop.advance(60);
    t.setEnabled(true);  // already on: countdown goes on
    loop.advance(40);
    t.setEnabled(false);
    t.setEnabled(true);
    loop.advance(100);
    EXPECT_EQ(log, (std::vector<std::string>{"t@100", "t@200"}));
}

TEST_F(VirtualTimerTest, TickMayStopOrReprogramItsOwnTimer) {
    Timer t(loop, 100, true);
    int ticks = 0;
    t.OnTimer.subscribe([&] {
        note("t");
        // The first tick stretches the interval to 500, so the next tick lands at 600; the second
        // tick disables the timer.
        if (++ticks == 1)
            t.setInterval(500);
        else
            t.setEnabled(false);
    });
    loop.advance(2000);
    EXPECT_EQ(log, (std::vector<std::string>{"t@100", "t@600"}));
}

TEST_F(VirtualTimerTest, PostedTasksRunBeforeTimersAndFromOtherThreads) {
    Timer t(loop, 10, true);
    t.OnTimer.subscribe([&] {
        note("t");
        t.setEnabled(false);
    });
    // The thread is joined before advancing, so the task is already queued; it runs at time 0,
    // ahead of the timer due at 10.
    std::thread([&] { loop.post([&] { note("posted"); }); }).join();
    loop.advance(10);
    EXPECT_EQ(log, (std::vector<std::string>{"posted@0", "t@10"}));
}

TEST_F(VirtualTimerTest, SleepMovesTimeWithoutFiring) {
    Timer t(loop, 50, true);
    t.OnTimer.subscribe([&] { note("t"); });
    // The overdue timer fires only when events are processed, and it then reports 70, not its due
    // time of 50.
    loop.clock().sleepMs(70);
    EXPECT_TRUE(log.empty());
    loop.processPendingEvents();
    EXPECT_EQ(log, std::vector<std::string>{"t@70"});
}

TEST(RealTimeLoop, RunsTasksPostedFromAnotherThreadAndTimers) {
    RealTimeEventLoop loop;
    std::atomic<int> posted{0};
    int ticks = 0;
    Timer t(loop, 5, true);
    t.OnTimer.subscribe([&] { ++ticks; });
    std::thread producer([&] {
        for (int i = 0; i < 100; ++i) loop.post([&] { ++posted; });
    });
    EXPECT_TRUE(loop.runUntil([&] { return posted == 100 && ticks >= 2; }, 5000));
    producer.join();
}

TEST(RealTimeLoop, QuitFromAnotherThreadEndsRun) {
    RealTimeEventLoop loop;
    // quit may come before run starts, so the test also needs an early quit to end run.
    std::thread stopper([&] { loop.quit(); });
    loop.run();
    stopper.join();
}

}  // namespace
}  // namespace voz
