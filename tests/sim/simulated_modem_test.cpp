// The simulated modem over a real pseudo-terminal, seen from a raw termios client.
#include "sim/simulated_modem.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <vector>

#include "modem/frame_diagnosis.h"
#include "modem/protocol_ascii.h"

namespace voz::sim {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

// Bounds every wait in this file, so a broken modem fails a test instead of hanging it.
constexpr auto Patience = 5s;  // only reached when something is broken

// Covers only the rates the tests use; any other rate becomes B115200.
speed_t speedConstant(unsigned baud) {
    switch (baud) {
        case 2400:
            return B2400;
        case 4800:
            return B4800;
        case 9600:
            return B9600;
        default:
            return B115200;
    }
}

// Unreadable hex gives empty bytes rather than throwing.
Bytes hex(std::string_view text) {
    return fromHex(text).value_or("");
}

// Collects the modem's events for the test thread.
class EventLog {
  public:
    // The sink keeps a pointer to this log, so the log must outlive the modem; the fixture
    // declares log_ before modem_, so modem_ is destroyed first.
    SimEventSink sink() {
        return [this](const SimEvent& e) {
            std::lock_guard lock(mutex_);
            events_.push_back(e);
            changed_.notify_all();
        };
    }
    // Waits until `count` events of the kind have happened.
    bool waitFor(SimEvent::Kind kind, int count = 1) {
        // Counts from the first event every time, so the count is cumulative over the test, not
        // since the last wait; false after Patience.
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, Patience, [&] {
            int n = 0;
            for (const SimEvent& e : events_) n += e.kind == kind;
            return n >= count;
        });
    }
    // A copy taken under the lock, safe to read while the modem keeps logging.
    std::vector<SimEvent> events() {
        std::lock_guard lock(mutex_);
        return events_;
    }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<SimEvent> events_;
};

// A raw serial client on the slave side.
class Client {
  public:
    Client(const std::string& path, unsigned baud) {
        // O_NOCTTY keeps the pseudo-terminal from becoming the test's controlling terminal;
        // non-blocking reads suit readLine's poll loop.
        fd_ = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        EXPECT_GE(fd_, 0);
        setSpeed(baud);
    }
    ~Client() { closeDevice(); }

    // Setting -1 makes a second close, such as from the destructor, a no-op.
    void closeDevice() {
        if (fd_ >= 0) close(fd_);
        fd_ = -1;
    }

    // Raw mode at the given speed in both directions; the modem compares this speed with its own
    // before accepting a request.
    void setSpeed(unsigned baud) {
        termios t{};
        ASSERT_EQ(tcgetattr(fd_, &t), 0);
        cfmakeraw(&t);
        cfsetspeed(&t, speedConstant(baud));
        ASSERT_EQ(tcsetattr(fd_, TCSANOW, &t), 0);
    }

    // One write must take the whole encoded frame.
    void send(const Bytes& payload) {
        const Bytes frame = TProtocol_Ascii().Encode(payload);
        ASSERT_EQ(write(fd_, frame.data(), frame.size()), static_cast<ssize_t>(frame.size()));
    }

    // Raw bytes up to and including the next LF.
    std::optional<Bytes> readLine() {
        Bytes line;
        // One deadline for the whole line, so a slow trickle of bytes cannot stretch the wait past
        // Patience.
        const auto until = SteadyClock::now() + Patience;
        while (line.empty() || line.back() != '\n') {
            const auto left = until - SteadyClock::now();
            pollfd p{fd_, POLLIN, 0};
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(left).count();
            // A timeout or poll error gives nullopt and throws away any partial line.
            if (ms <= 0 || poll(&p, 1, static_cast<int>(ms)) <= 0) return std::nullopt;
            char c;
            // A non-blocking read that finds nothing just loops back to poll.
            if (read(fd_, &c, 1) == 1) {
                // Timing tests start from the first byte of a line, so the modem's time to answer
                // is not counted.
                if (line.empty()) firstByteAt_ = SteadyClock::now();
                line += c;
            }
        }
        return line;
    }

    // The payload of the next answer frame.
    std::optional<Bytes> readAnswer() {
        const auto line = readLine();
        if (!line) return std::nullopt;
        // A frame that fails diagnosis fails the test with its fault text and returns nothing.
        const FrameDiagnosis d = diagnoseFrame(*line);
        EXPECT_TRUE(d.answer) << d.fault;
        return d.answer;
    }

    bool idle() {
        pollfd p{fd_, POLLIN, 0};
        // A zero timeout: true when nothing is waiting to be read right now.
        return poll(&p, 1, 0) == 0;
    }

    SteadyClock::time_point firstByteAt() const { return firstByteAt_; }

  private:
    int fd_ = -1;
    SteadyClock::time_point firstByteAt_;
};

const Bytes Identify = hex("FF FE 0A 01");
const Bytes IdentifyAnswer = hex("FF FE 00 0A") + "2.2.05";

class SimulatedModemTest : public testing::Test {
  protected:
    // With default options the tests expect the modem to run at 9600 and to identify as version
    // 2.2.05.
    void start(LineOptions line = {}, FaultOptions faults = {}, ModemConfig modem = {}) {
        modem_.emplace(std::move(modem), line, faults, log_.sink());
    }
    const std::string& path() const { return modem_->slavePath(); }

    EventLog log_;
    std::optional<SimulatedModem> modem_;
};

TEST_F(SimulatedModemTest, AnswersAtItsOwnSpeed) {
    start();
    Client client(path(), 9600);
    client.send(Identify);
    EXPECT_EQ(client.readAnswer(), IdentifyAnswer);
}

// The 4800 request is logged as ignored with its line speed and nothing is sent; being the first
// line read at 9600, the FF answer shows nothing from the ignored request was queued.
TEST_F(SimulatedModemTest, IgnoresRequestsAtAnotherSpeed) {
    start();
    Client client(path(), 4800);
    client.send(Identify);
    ASSERT_TRUE(log_.waitFor(SimEvent::Kind::Ignored));
    EXPECT_EQ(log_.events().back().lineSpeed, 4800u);
    EXPECT_TRUE(client.idle());

    client.setSpeed(9600);
    client.send(hex("FF FE 0B 01 00 00 01"));
    EXPECT_EQ(client.readAnswer(), hex("FF FE 00 0B FF"));  // the first thing on the line
}

TEST_F(SimulatedModemTest, PacedAnswerTakesItsLineTime) {
    start({.baud = 2400, .pace = true});
    Client client(path(), 2400);
    client.send(Identify);
    const auto line = client.readLine();
    // Measured from the first byte received, so only the time for the rest of the line counts.
    const auto took = SteadyClock::now() - client.firstByteAt();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->size(), 26u);
    // The remaining 25 characters of 10 bits each at 2400 bit/s: about 104 ms.
    EXPECT_GE(took, 95ms);
}

// Waiting for the Dropped event before the third request keeps the second, dropped answer apart
// from the third.
TEST_F(SimulatedModemTest, DropsEveryNthAnswer) {
    start({}, {.drop = {.every = 2}});
    Client client(path(), 9600);
    client.send(Identify);
    EXPECT_EQ(client.readAnswer(), IdentifyAnswer);
    client.send(hex("FF FE 0B 01 00 00 01"));
    ASSERT_TRUE(log_.waitFor(SimEvent::Kind::Dropped));
    client.send(hex("FF FE 0B 01 01 00 02"));
    EXPECT_EQ(client.readAnswer(), hex("FF FE 00 0B FF FF"));
}

// Corrupting every answer must still produce a whole line that diagnosis rejects for its checksum.
TEST_F(SimulatedModemTest, CorruptsAnswersSoTheyAreRejected) {
    start({}, {.corrupt = {.every = 1}});
    Client client(path(), 9600);
    client.send(Identify);
    const auto line = client.readLine();
    ASSERT_TRUE(line);
    EXPECT_NE(diagnoseFrame(*line).fault.find("checksum mismatch"), std::string::npos);
}

// The 1-2:30 link makes a 60 ms round trip; the 50 ms delay hits every answer, so the
// acknowledgement comes at least 50 ms after sending and the relayed answer at least 50 plus 60
// ms.
TEST_F(SimulatedModemTest, RelaysAfterAcknowledgingAndDelaysBothAnswers) {
    ModemConfig modem;
    modem.neighbours = *NeighbourTopology::parse("1-2:30", nullptr);
    start({}, {.delay = {.every = 1}, .delayMs = 50}, modem);
    Client client(path(), 9600);
    client.send(hex("FF 00 8A 01 00 00 02 01 02"));
    EXPECT_EQ(client.readAnswer(), hex("FF 00 00 8A"));

    const auto sent = SteadyClock::now();
    client.send(hex("FF FE BF 01") + Identify);
    EXPECT_EQ(client.readAnswer(), hex("FF FE 00 BF"));
    EXPECT_GE(client.firstByteAt() - sent, 50ms);
    EXPECT_EQ(client.readAnswer(), IdentifyAnswer);
    EXPECT_GE(client.firstByteAt() - sent, 50ms + 60ms);
}

// The first client leaves after its answer is produced but unread; the new client's first line is
// its own read answer, so the old answer did not stay queued.
TEST_F(SimulatedModemTest, AnswersNobodyReadIsLostWhenTheDeviceCloses) {
    start();
    {
        Client client(path(), 9600);
        client.send(Identify);
        ASSERT_TRUE(log_.waitFor(SimEvent::Kind::Answer));
    }
    ASSERT_TRUE(log_.waitFor(SimEvent::Kind::ClientClosed));
    Client client(path(), 9600);
    client.send(hex("FF FE 0B 01 00 00 01"));
    EXPECT_EQ(client.readAnswer(), hex("FF FE 00 0B FF"));
}

// The client closes after the request is logged but before the 100 ms delay ends; the modem
// reports that answer as lost.
TEST_F(SimulatedModemTest, AnswerDueWhileClosedIsLost) {
    start({}, {.delay = {.every = 1}, .delayMs = 100});
    {
        Client client(path(), 9600);
        client.send(Identify);
        ASSERT_TRUE(log_.waitFor(SimEvent::Kind::Request));
    }
    EXPECT_TRUE(log_.waitFor(SimEvent::Kind::Lost));
}

}  // namespace
}  // namespace voz::sim
