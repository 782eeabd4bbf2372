/*
 * Checks how a TPortLink joins and leaves a TPort's list of links, using ports built over
 * FakeSerialBackend. setPort does both at once: it leaves the old port, appends the link to the
 * new port's list, and setPort(nullptr) or the link's destruction takes it off. Deliveries run on
 * the port's reader thread, so the later tests detach a link from inside its own callback and from
 * another thread while data keeps flowing.
 */
#include "port/port_link.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <thread>

#include "base/clock.h"
#include "fake_serial_backend.h"
#include "journal.h"
#include "port/port.h"

namespace voz {
namespace {

using test::FakeSerialBackend;
using test::Journal;
using testing::ElementsAre;

// Builds a TPort that owns a FakeSerialBackend. fake is taken before the move because the
// unique_ptr is empty afterwards, and it stays valid only as long as port lives.
struct OpenPort {
    OpenPort() {
        auto backend = std::make_unique<FakeSerialBackend>();
        fake = backend.get();
        port = std::make_unique<TPort>(std::move(backend), SystemClock::instance());
    }
    FakeSerialBackend* fake;
    std::unique_ptr<TPort> port;
};

// Attaching to the port a link already sits on adds no second entry.
TEST(PortLink, AttachingTwiceKeepsOneEntry) {
    OpenPort a;
    TPortLink link;
    link.setPort(a.port.get());
    link.setPort(a.port.get());
    EXPECT_THAT(a.port->Links(), ElementsAre(&link));
}

// setPort(nullptr) on a link that never joined a port is allowed and leaves it without one.
TEST(PortLink, DetachingAnUnattachedLinkDoesNothing) {
    TPortLink link;
    link.setPort(nullptr);
    EXPECT_EQ(link.Port(), nullptr);
}

TEST(PortLink, MovingToAnotherPortLeavesTheFirstAndJoinsTheEndOfTheSecond) {
    OpenPort a;
    OpenPort b;
    TPortLink moving;
    TPortLink stayer;
    Journal journal;
    // These ports are never opened, yet SendData still notifies attached links, so the journal
    // shows which port the link listens to.
    moving.OnSendData = [&](const Bytes& d) { journal.add("moving " + d); };
    moving.setPort(a.port.get());
    stayer.setPort(b.port.get());
    // Moving leaves a and appends the link to b after the link already there.
    moving.setPort(b.port.get());
    EXPECT_TRUE(a.port->Links().empty());
    EXPECT_THAT(b.port->Links(), ElementsAre(&stayer, &moving));
    a.port->SendData("A");
    b.port->SendData("B");
    // Only b's send reaches the moved link.
    EXPECT_THAT(journal.lines(), ElementsAre("moving B"));
}

TEST(PortLink, DestroyedLinkLeavesItsPort) {
    OpenPort a;
    TPortLink kept;
    kept.setPort(a.port.get());
    {
        TPortLink gone;
        // gone is destroyed at the end of this block, and its destructor takes it off the port.
        gone.setPort(a.port.get());
    }
    EXPECT_THAT(a.port->Links(), ElementsAre(&kept));
}

TEST(PortLink, UnassignedEventsAreHarmless) {
    OpenPort a;
    Journal journal;
    // link has no handlers assigned. witness is attached after it, so its receiving the chunk
    // proves that delivery passes over the bare link without failing.
    TPortLink link;
    TPortLink witness;
    witness.OnReceiveData = [&](const Bytes& d) { journal.add("witness " + d); };
    link.setPort(a.port.get());
    witness.setPort(a.port.get());
    a.port->setActive(true);
    a.port->SendData("x");
    a.fake->inject("y");
    EXPECT_TRUE(journal.waitFor("witness y"));
    // Closing stops the reader before the links and journal, declared after the port, are
    // destroyed.
    a.port->Close();
}

TEST(PortLink, ListenerMayDetachItselfOnTheReader) {
    OpenPort a;
    Journal journal;
    TPortLink link;
    TPortLink witness;
    // The handler detaches its own link while the reader is calling it. witness must still get the
    // same chunk and later ones, and link must get no more.
    link.OnReceiveData = [&](const Bytes& d) {
        journal.add("link " + d);
        link.setPort(nullptr);
    };
    witness.OnReceiveData = [&](const Bytes& d) { journal.add("witness " + d); };
    link.setPort(a.port.get());
    witness.setPort(a.port.get());
    a.port->setActive(true);
    a.fake->inject("1");
    ASSERT_TRUE(journal.waitFor("witness 1"));
    a.fake->inject("2");
    ASSERT_TRUE(journal.waitFor("witness 2"));
    EXPECT_THAT(journal.lines(), ElementsAre("link 1", "witness 1", "witness 2"));
}

// A link detached from another thread while the reader delivers is not called once
// setPort(nullptr) has returned.
TEST(PortLink, DetachedLinkIsNeverCalledAfterDetachReturned) {
    OpenPort a;
    // Starts true because the link is not attached yet. A callback counts as late only when it
    // sees this flag, and the flag is set only after setPort(nullptr) has returned.
    std::atomic<bool> detached{true};
    std::atomic<int> lateCalls{0};
    std::mutex mutex;
    std::condition_variable called;
    int calls = 0;
    TPortLink link;
    // The test passes only if setPort(nullptr) waits for a call already running on the reader and
    // no new call starts afterwards.
    link.OnReceiveData = [&](const Bytes&) {
        if (detached) ++lateCalls;
        std::lock_guard lock(mutex);
        ++calls;
        called.notify_all();
    };
    a.port->setActive(true);
    std::atomic<bool> feeding{true};
    // Keeps chunks coming without pause, so every detach meets a busy reader.
    std::thread feeder([&] {
        while (feeding) a.fake->inject("data");
    });
    // 300 rounds widen the chance of detaching in the middle of a delivery.
    for (int round = 0; round < 300; ++round) {
        // Reset before attaching, so calls after the new attach never count as late.
        detached = false;
        link.setPort(a.port.get());
        {
            // Detach while deliveries are flowing to this link.
            std::unique_lock lock(mutex);
            const int before = calls;
            // Waits for at least one call after this attach, so the detach below happens while
            // deliveries flow. The 5 s timeout fails the test instead of hanging it.
            if (!called.wait_for(lock, std::chrono::seconds(5), [&] { return calls > before; })) {
                ADD_FAILURE() << "no delivery in round " << round;
                break;
            }
        }
        link.setPort(nullptr);
        detached = true;
    }
    // The feeder is stopped and joined before Close, so no inject races with the closing port.
    feeding = false;
    feeder.join();
    a.port->Close();
    EXPECT_EQ(lateCalls, 0);
}

}  // namespace
}  // namespace voz
