// The real port over a pseudo-terminal: the test plays the device on the master side.
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "port/port.h"
#include "port/port_link.h"
#include "support/pty_pair.h"

namespace voz {
namespace {

// Upper bound for every wait in this file, so a lost byte fails a test instead of hanging it.
constexpr auto Patience = std::chrono::seconds(5);

// Collects what the port hands over on its reader.
class Received {
  public:
    // Runs on the port's reader thread; the lock and notify pair it with waitFor on the test
    // thread.
    void add(const Bytes& chunk) {
        std::lock_guard lock(mutex_);
        bytes_ += chunk;
        changed_.notify_all();
    }
    // Waits until `size` bytes arrived; returns them.
    Bytes waitFor(std::size_t size) {
        std::unique_lock lock(mutex_);
        // Returns whatever arrived even if the wait timed out, so a failed comparison shows the
        // partial data. The exchange also empties the buffer, so each call sees only bytes
        // received since the last one.
        changed_.wait_for(lock, Patience, [&] { return bytes_.size() >= size; });
        return std::exchange(bytes_, Bytes());
    }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    Bytes bytes_;
};

// Opens the slave end of a pseudo-terminal pair as the port, while the test writes and reads the
// master end as the device would.
class PortOverPty : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(pty.ok());
        port.Settings().setPortName(pty.path());
        port.OnReceiveData = [this](const Bytes& d) { received.add(d); };
    }
    // received is declared after port and so is destroyed first. Closing here stops the reader
    // before its handler could touch a destroyed Received.
    void TearDown() override { port.Close(); }

    void writeMaster(const Bytes& data) {
        // An ASSERT inside a helper returns only from the helper, so a short write fails the test
        // but the caller carries on.
        ASSERT_EQ(write(pty.master(), data.data(), data.size()), static_cast<ssize_t>(data.size()));
    }
    Bytes readMaster(std::size_t size) {
        Bytes data;
        const auto deadline = std::chrono::steady_clock::now() + Patience;
        // Reads in 100 ms poll slices until size bytes have arrived or Patience runs out; a
        // timed-out poll just loops to recheck the deadline.
        while (data.size() < size && std::chrono::steady_clock::now() < deadline) {
            pollfd in{pty.master(), POLLIN, 0};
            if (poll(&in, 1, 100) <= 0) continue;
            char buffer[256];
            const ssize_t n = read(pty.master(), buffer, sizeof buffer);
            // A read of 0 or an error means the master side is gone, so waiting longer would not
            // help.
            if (n <= 0) break;
            data.append(buffer, static_cast<std::size_t>(n));
        }
        return data;
    }

    test::PtyPair pty;
    TPort port;
    Received received;
};

TEST_F(PortOverPty, BytesFromTheDeviceArriveThroughOnReceiveData) {
    port.setActive(true);
    ASSERT_TRUE(port.Active());
    // The explicit length 13 keeps the NUL byte and the byte after it, which a C-string
    // constructor would drop.
    const Bytes frame("/FFFE0B01\r\n\x00\xFF", 13);
    writeMaster(frame);
    EXPECT_EQ(received.waitFor(frame.size()), frame);
}

TEST_F(PortOverPty, SendDataReachesTheDevice) {
    TPortLink link;
    Received sent;
    // The link's OnSendData shows that SendData also notifies attached links with the exact bytes
    // written.
    link.OnSendData = [&](const Bytes& d) { sent.add(d); };
    link.setPort(&port);
    port.setActive(true);
    const Bytes frame("ping\r\n\x11\x13", 8);
    port.SendData(frame);
    EXPECT_EQ(readMaster(frame.size()), frame);
    EXPECT_EQ(sent.waitFor(frame.size()), frame);
}

TEST_F(PortOverPty, ReopenAppliesANewRate) {
    port.Settings().setBaudRate(9600);
    port.setActive(true);
    ASSERT_TRUE(port.Active());
    port.Settings().setBaudRate(57600);
    // A second setActive(true) on an open port reopens it, which is what carries the new rate to
    // the device.
    port.setActive(true);
    ASSERT_TRUE(port.Active());
    termios t{};
    ASSERT_EQ(tcgetattr(pty.slave(), &t), 0);
    // Read back from the slave side: the output speed must be the new rate, and canonical mode and
    // echo must be off so bytes pass unchanged.
    EXPECT_EQ(cfgetospeed(&t), B57600);
    EXPECT_EQ(t.c_lflag & (ICANON | ECHO), 0u);
    writeMaster("after");
    EXPECT_EQ(received.waitFor(5), "after");
}

TEST_F(PortOverPty, AnyIntegerRateKeepsThePortWorking) {
    // 250000 has no standard termios speed constant; opening must still succeed and data must
    // still flow.
    port.Settings().setBaudRate(250000);
    port.setActive(true);
    ASSERT_TRUE(port.Active());
    writeMaster("odd rate");
    EXPECT_EQ(received.waitFor(8), "odd rate");
}

TEST_F(PortOverPty, DeviceVanishingEndsTheReaderQuietly) {
    port.setActive(true);
    ASSERT_TRUE(port.Active());
    // Closing the master makes the device vanish under an open port; the write and the close after
    // it must not fail or hang.
    pty.closeMaster();
    port.SendData("into the void");
    EXPECT_TRUE(port.Close());
    EXPECT_FALSE(port.Active());
}

TEST_F(PortOverPty, SecondOpenOfABusyDeviceFails) {
    port.setActive(true);
    ASSERT_TRUE(port.Active());
    TPort other;
    other.Settings().setPortName(pty.path());
    // The first port holds the device, so this open must fail and leave other inactive.
    other.setActive(true);
    EXPECT_FALSE(other.Active());
}

TEST(PortOpen, MissingOrNonSerialDevicesLeaveThePortClosed) {
    // A missing path, a device that is no serial line, and a COM name that maps to a ttyS path
    // must each leave the port closed.
    for (const char* name : {"/dev/does-not-exist", "/dev/null", "COM250"}) {
        TPort port;
        port.Settings().setPortName(name);
        port.setActive(true);
        EXPECT_FALSE(port.Active()) << name;
    }
}

}  // namespace
}  // namespace voz
