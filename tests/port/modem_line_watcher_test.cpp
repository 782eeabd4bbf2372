/*
 * Tests the ModemLineWatcher thread. It must refuse to start on a pseudo-terminal, and stop() must
 * end a wait loop that is blocked, only just started, or already finished after a failed step. A
 * loop step returns true to keep waiting and false to end the thread.
 */
#include "port/modem_line_watcher.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <mutex>

#include "support/pty_pair.h"

namespace voz {
namespace {

TEST(ModemLineWatcher, DoesNotStartOnADriverThatCannotWaitForLines) {
    test::PtyPair pty;
    ASSERT_TRUE(pty.ok());
    ModemLineWatcher watcher;
    EXPECT_FALSE(watcher.start(pty.slave(), [] {}));
    EXPECT_FALSE(watcher.running());
    watcher.stop();
}

// A wait step blocked in a read that only a signal ends; a handler installed with
// SA_RESTART would restart the read and stop() would never return.
class BlockedWatcher : public testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(pipe(pipeFds), 0); }
    void TearDown() override {
        close(pipeFds[0]);
        close(pipeFds[1]);
    }

    void startBlocked() {
        // Each step counts itself, then blocks reading a pipe nobody writes to. Only a signal from
        // stop() ends that read, which then fails with EINTR.
        watcher.startLoop([this] {
            {
                std::lock_guard lock(mutex);
                ++waits;
                changed.notify_all();
            }
            char byte = 0;
            if (read(pipeFds[0], &byte, 1) < 0 && errno == EINTR) ++interrupted;
            return true;
        });
    }
    void waitUntilWaiting() {
        std::unique_lock lock(mutex);
        // Stopping only after the step has begun makes the signal land on the blocked read.
        changed.wait(lock, [&] { return waits > 0; });
    }

    int pipeFds[2] = {-1, -1};
    ModemLineWatcher watcher;
    std::mutex mutex;
    std::condition_variable changed;
    int waits = 0;
    std::atomic<int> interrupted{0};
};

TEST_F(BlockedWatcher, StopInterruptsTheWaitAndEndsTheThread) {
    startBlocked();
    waitUntilWaiting();
    EXPECT_TRUE(watcher.running());
    watcher.stop();
    EXPECT_FALSE(watcher.running());
    EXPECT_GE(interrupted.load(), 1);
}

TEST_F(BlockedWatcher, StopRightAfterStartDoesNotLoseTheSignal) {
    // Stopping at once, before the step may have reached its read, over 50 rounds checks that an
    // early signal is not lost and that stop() never hangs.
    for (int round = 0; round < 50; ++round) {
        startBlocked();
        watcher.stop();
        ASSERT_FALSE(watcher.running());
    }
}

TEST(ModemLineWatcher, AFailedWaitEndsTheThreadAndStopStillReturns) {
    ModemLineWatcher watcher;
    std::mutex mutex;
    std::condition_variable changed;
    bool failed = false;
    // The step fails at once, so the thread ends on its own before stop() is called.
    watcher.startLoop([&] {
        std::lock_guard lock(mutex);
        failed = true;
        changed.notify_all();
        return false;
    });
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return failed; });
    }
    watcher.stop();
    EXPECT_FALSE(watcher.running());
}

}  // namespace
}  // namespace voz
