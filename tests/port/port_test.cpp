/*
 * Unit tests of TPort over FakeSerialBackend with a VirtualEventLoop clock, checking the order of
 * events in one Journal. The fake journals device-side actions under "device", the port's own
 * handlers under "port", and each attached TPortLink under its name. One list therefore shows
 * whether the device acts before listeners are told, and in what order. The tests cover open,
 * close, reopen, send, flush, received chunks and modem line changes, along with listeners that
 * close or reopen the port from the reader thread, data-only links, and the line pause that delays
 * a transmission after the last received chunk.
 */
#include "port/port.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <memory>
#include <thread>

#include "base/virtual_event_loop.h"
#include "fake_serial_backend.h"
#include "journal.h"
#include "port/port_link.h"

namespace voz {
namespace {

using test::FakeSerialBackend;
using test::Journal;
using testing::ElementsAre;

// A link that journals every notification under its name.
void journalAll(TPortLink& link, Journal& journal, const std::string& name) {
    link.OnReceiveData = [&journal, name](const Bytes& d) { journal.add(name + " rx " + d); };
    link.OnSendData = [&journal, name](const Bytes& d) { journal.add(name + " tx " + d); };
    link.OnOpen = [&journal, name](TPort&) { journal.add(name + " open"); };
    link.OnClose = [&journal, name](TPort&) { journal.add(name + " close"); };
    link.OnChangeStatus = [&journal, name](TPort&, const TPortStatus& s) {
        journal.add(name + " status CTS=" + std::to_string(s.CTS) +
                    " DTR=" + std::to_string(s.DTR));
    };
}

// A data-only consumer, as a device engine is.
class DataOnlyLink : public TCustomPortLink {
  public:
    explicit DataOnlyLink(Journal& journal) : journal_(journal) {}
    // Detaching here, while this class's overrides still exist, takes the link off the port before
    // its derived part is destroyed.
    ~DataOnlyLink() override { setPort(nullptr); }
    void DoReceiveData(const Bytes& d) override { journal_.add("D rx " + d); }
    void DoSendData(const Bytes& d) override { journal_.add("D tx " + d); }

  private:
    Journal& journal_;
};

class PortTest : public testing::Test {
  protected:
    PortTest() {
        // The fake reads the loop's virtual clock, so the times it records for writes follow
        // loop.advance rather than wall time.
        auto backend = std::make_unique<FakeSerialBackend>(&loop.clock());
        fake = backend.get();
        // Device-side actions go into the same journal as listener calls, so their relative order
        // can be asserted.
        fake->setJournal([this](const std::string& line) { journal.add("device " + line); });
        port = std::make_unique<TPort>(std::move(backend), loop.clock());
        port->OnReceiveData = [this](const Bytes& d) { journal.add("port rx " + d); };
        port->OnSendData = [this](const Bytes& d) { journal.add("port tx " + d); };
        port->OnChangeStatus = [this](TPort&, const TPortStatus& s) {
            journal.add("port status CTS=" + std::to_string(s.CTS) +
                        " DTR=" + std::to_string(s.DTR));
        };
        journalAll(l1, journal, "L1");
        journalAll(l2, journal, "L2");
    }

    void attachBoth() {
        l1.setPort(port.get());
        l2.setPort(port.get());
    }
    // Opens and forgets what opening wrote.
    void openQuietly() {
        port->setActive(true);
        ASSERT_TRUE(port->Active());
        journal.clear();
    }

    // Declared first, so it is destroyed last. port is declared last and destroyed first, which
    // closes it and stops its reader while the links and journal still exist.
    VirtualEventLoop loop;
    Journal journal;
    TPortLink l1;
    TPortLink l2;
    FakeSerialBackend* fake = nullptr;
    std::unique_ptr<TPort> port;
};

TEST_F(PortTest, OpenNotifiesLinksAfterTheDeviceOpened) {
    attachBoth();
    port->Settings().setPortName("COM3");
    port->Settings().setDTRControl(TDTRControl::DTR_DISABLE);
    EXPECT_TRUE(port->Open());
    EXPECT_TRUE(port->Active());
    // The device opens before any link hears of it, and links are told in attach order.
    EXPECT_THAT(journal.lines(), ElementsAre("device open COM3", "L1 open", "L2 open"));
    // Exactly one settings application, carrying the name set above.
    ASSERT_EQ(fake->applied().size(), 1u);
    EXPECT_EQ(fake->applied()[0].PortName(), "COM3");
}

TEST_F(PortTest, WritingActiveOnAnOpenPortClosesAndOpensAgain) {
    attachBoth();
    openQuietly();
    port->Settings().setBaudRate(9600);
    // setActive(true) on a port that is already open closes and reopens it, applying the changed
    // rate.
    port->setActive(true);
    EXPECT_TRUE(port->Active());
    EXPECT_THAT(journal.lines(), ElementsAre("device close", "L1 close", "L2 close",
                                             "device open COM1", "L1 open", "L2 open"));
    ASSERT_EQ(fake->applied().size(), 2u);
    EXPECT_EQ(fake->applied()[1].BaudRate(), 9600);
    // 9600 baud gives 2 ms per byte, the same value perByteTimeMs returns for that rate.
    EXPECT_EQ(port->ByteTimeMs(), 2u);
}

TEST_F(PortTest, CloseOfAClosedPortSucceedsAndStillNotifies) {
    attachBoth();
    // Nothing reaches the device, yet links are still told of the close.
    EXPECT_TRUE(port->Close());
    EXPECT_THAT(journal.lines(), ElementsAre("L1 close", "L2 close"));
}

TEST_F(PortTest, FailedOpenStaysClosedAndSilentAndKeepsItsReason) {
    attachBoth();
    fake->setOpenError({EACCES, "permission denied"});
    port->setActive(true);
    EXPECT_FALSE(port->Active());
    // A failed open reaches the device but notifies no link.
    EXPECT_THAT(journal.lines(), ElementsAre("device open COM1 failed"));
    EXPECT_EQ(port->LastError().code, EACCES);
    EXPECT_EQ(port->LastError().text, "permission denied");
}

TEST_F(PortTest, SuccessfulOpenClearsTheLastReason) {
    fake->setOpenError({EBUSY, "busy"});
    EXPECT_FALSE(port->Open());
    // An empty error lets the next open succeed.
    fake->setOpenError({});
    EXPECT_TRUE(port->Open());
    EXPECT_FALSE(port->LastError().failed());
    EXPECT_EQ(port->LastError().text, "");
}

TEST_F(PortTest, RefusedSettingsCloseTheDeviceAndSayWhy) {
    attachBoth();
    // The fake accepts the open but refuses the settings.
    fake->setSettingsError({EINVAL, "Invalid argument"});
    EXPECT_FALSE(port->Open());
    EXPECT_FALSE(port->Active());
    EXPECT_FALSE(fake->isOpen());
    // Refused settings make the port close the device it just opened, and no link is told of
    // either step.
    EXPECT_THAT(journal.lines(), ElementsAre("device open COM1", "device close"));
    EXPECT_EQ(port->LastError().code, EINVAL);
    // The reason is the backend's text behind a fixed prefix.
    EXPECT_EQ(port->LastError().text, "settings refused: Invalid argument");
}

TEST_F(PortTest, CloseStartedDuringACloseReturnsFalseAndDoesNothing) {
    attachBoth();
    openQuietly();
    std::optional<bool> nested;
    // L1's close handler calls Close again while the outer Close is still running.
    l1.OnClose = [&](TPort& p) { nested = p.Close(); };
    EXPECT_TRUE(port->Close());
    EXPECT_EQ(nested, false);
    // The nested call returns false and causes no second device close. L1's own line is missing
    // only because its handler was replaced.
    EXPECT_THAT(journal.lines(), ElementsAre("device close", "L2 close"));
    // The flag is cleared afterwards.
    l1.OnClose = nullptr;
    EXPECT_TRUE(port->Close());
}

TEST_F(PortTest, SendersSeeEveryStringButOnlyNonEmptyOnesAreWritten) {
    attachBoth();
    openQuietly();
    // The empty string is passed to every sender but never written.
    port->SendData("");
    port->SendData("AB");
    EXPECT_THAT(journal.lines(),
                ElementsAre("port tx ", "L1 tx ", "L2 tx ", "port tx AB", "L1 tx AB", "L2 tx AB"));
    ASSERT_EQ(fake->writes().size(), 1u);
    EXPECT_EQ(fake->writes()[0].data, "AB");
}

TEST_F(PortTest, SendOnAClosedPortNotifiesWithoutWriting) {
    l1.setPort(port.get());
    port->SendData("x");
    EXPECT_THAT(journal.lines(), ElementsAre("port tx x", "L1 tx x"));
    EXPECT_TRUE(fake->writes().empty());
}

// The port's own handler runs first, then the links in the order they were attached.
TEST_F(PortTest, ReceivedChunkGoesToThePortThenToLinksInOrder) {
    attachBoth();
    openQuietly();
    fake->inject("hello");
    // Delivery happens on the reader thread, so the test waits for the last expected line before
    // reading the list.
    ASSERT_TRUE(journal.waitFor("L2 rx hello"));
    EXPECT_THAT(journal.lines(), ElementsAre("port rx hello", "L1 rx hello", "L2 rx hello"));
}

TEST_F(PortTest, DataOnlyLinksGetNoOpenCloseOrStatus) {
    DataOnlyLink device(journal);
    device.setPort(port.get());
    l1.setPort(port.get());
    port->setActive(true);
    // Raises CTS; L1's status line further down proves the change was delivered.
    fake->changeLines({.cts = true});
    fake->inject("r");
    ASSERT_TRUE(journal.waitFor("L1 rx r"));
    port->SendData("s");
    port->Close();
    // Any line from the data-only link must be one of its two data notifications; open, close and
    // status never reach it.
    for (const auto& line : journal.lines()) {
        if (line.starts_with("D ")) {
            EXPECT_TRUE(line == "D rx r" || line == "D tx s") << line;
        }
    }
    // These waits confirm that both data notifications did arrive.
    EXPECT_TRUE(journal.waitFor("D rx r"));
    EXPECT_TRUE(journal.waitFor("D tx s"));
    EXPECT_TRUE(journal.waitFor("L1 status CTS=1 DTR=1"));
}

TEST_F(PortTest, ModemLineChangeRaisesExactlyOneStatusNotification) {
    l1.setPort(port.get());
    port->setActive(true);
    // Opening reads the lines once: DTR follows DTR_ENABLE.
    EXPECT_THAT(journal.lines(), ElementsAre("device open COM1", "L1 open",
                                             "port status CTS=0 DTR=1", "L1 status CTS=0 DTR=1"));
    journal.clear();
    // Only the reader thread reports this change, hence the wait.
    fake->changeLines({.cts = true});
    ASSERT_TRUE(journal.waitFor("L1 status CTS=1 DTR=1"));
    // A line event that changes nothing raises nothing; data behind it shows it was handled.
    fake->pulseLines();
    fake->inject("z");
    ASSERT_TRUE(journal.waitFor("L1 rx z"));
    // Just one status pair, for the CTS change; the pulse added none.
    EXPECT_THAT(journal.lines(), ElementsAre("port status CTS=1 DTR=1", "L1 status CTS=1 DTR=1",
                                             "port rx z", "L1 rx z"));
    // The port keeps the last line state it reported.
    EXPECT_TRUE(port->Status().CTS);
}

TEST_F(PortTest, FlushReachesTheDeviceOnlyWhenOpen) {
    // On a closed port, Flush never reaches the device.
    port->Flush();
    openQuietly();
    port->Flush();
    EXPECT_THAT(journal.lines(), ElementsAre("device flush"));
}

TEST_F(PortTest, AListenerMayCloseThePortFromTheReader) {
    l1.setPort(port.get());
    openQuietly();
    // L1's data line is silenced so that only its close notification matters.
    l1.OnReceiveData = [](const Bytes&) {};
    // Closing from inside the reader's own listener must not deadlock, and the close still
    // notifies L1.
    port->OnReceiveData = [this](const Bytes&) { port->Close(); };
    fake->inject("bye");
    ASSERT_TRUE(journal.waitFor("L1 close"));
    EXPECT_FALSE(port->Active());
    EXPECT_FALSE(fake->isOpen());
    // Destroying it right away waits for the reader to leave its listener.
    port.reset();
}

TEST_F(PortTest, AListenerMayReopenThePortFromTheReader) {
    l1.setPort(port.get());
    openQuietly();
    port->OnReceiveData = [this](const Bytes& d) {
        // Only this chunk triggers a reopen, so the later "again" chunk is plain data.
        if (d == "reopen") port->setActive(true);
    };
    fake->inject("reopen");
    ASSERT_TRUE(journal.waitFor("L1 open"));
    fake->inject("again");
    ASSERT_TRUE(journal.waitFor("L1 rx again"));
    // The reopen finishes inside the port handler, before the links get the chunk that asked for
    // it; the new reader then delivers the next chunk.
    EXPECT_THAT(journal.lines(), ElementsAre("device close", "L1 close", "device open COM1",
                                             "L1 open", "L1 rx reopen", "L1 rx again"));
}

TEST_F(PortTest, ReaderEndsWhenTheDeviceGoesAwayAndCloseStillWorks) {
    l1.setPort(port.get());
    openQuietly();
    // The device side goes away, and the chunk injected after it must not break the port.
    fake->hangUp();
    fake->inject("late");
    // Close still succeeds and notifies even though the reader has already ended.
    EXPECT_TRUE(port->Close());
    EXPECT_THAT(journal.lines(), testing::Contains("L1 close"));
}

TEST_F(PortTest, DestroyingThePortDetachesEveryLink) {
    attachBoth();
    openQuietly();
    // Destroying an open port closes the device, notifies the links and clears each link's port.
    port.reset();
    EXPECT_EQ(l1.Port(), nullptr);
    EXPECT_EQ(l2.Port(), nullptr);
    EXPECT_THAT(journal.lines(), ElementsAre("device close", "L1 close", "L2 close"));
}

// linePause is the setting, receivedAgo the ms that pass after the last chunk before SendData, and
// writtenAfterReception the expected write time counted from that chunk.
struct LinePauseCase {
    std::uint32_t linePause;
    std::uint64_t receivedAgo;
    std::uint64_t writtenAfterReception;
};

class PortLinePause : public PortTest, public testing::WithParamInterface<LinePauseCase> {};

// The chunk arrives at virtual time 1000, and the write lands at the later of the pause and the
// elapsed time. A pause of 100 gives 100 after 30 ms and 150 after 150 ms, and a pause of 0 or 20
// after 30 ms gives 30.
TEST_P(PortLinePause, TransmissionWaitsForThePauseAfterTheLastChunk) {
    port->Settings().setLinePause(GetParam().linePause);
    l1.setPort(port.get());
    openQuietly();
    loop.advance(1000);
    fake->inject("in");
    ASSERT_TRUE(journal.waitFor("L1 rx in"));
    loop.advance(GetParam().receivedAgo);
    port->SendData("out");
    // One write, timed on the virtual clock.
    ASSERT_EQ(fake->writes().size(), 1u);
    EXPECT_EQ(fake->writes()[0].atMs, 1000 + GetParam().writtenAfterReception);
}

INSTANTIATE_TEST_SUITE_P(Cases, PortLinePause,
                         testing::Values(LinePauseCase{100, 30, 100}, LinePauseCase{100, 0, 100},
                                         LinePauseCase{100, 150, 150}, LinePauseCase{0, 30, 30},
                                         LinePauseCase{20, 30, 30}));

// With no chunk received yet, the pause does not apply: the write happens at 5 ms, not 100.
TEST_F(PortTest, LinePauseDoesNotDelayTheFirstTransmission) {
    port->Settings().setLinePause(100);
    openQuietly();
    loop.advance(5);
    port->SendData("first");
    ASSERT_EQ(fake->writes().size(), 1u);
    EXPECT_EQ(fake->writes()[0].atMs, 5u);
}

}  // namespace
}  // namespace voz
