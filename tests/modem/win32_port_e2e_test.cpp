// The Win32 port against the simulated modem. The Linux side of the test run serves the
// modem on a pseudo-terminal and names the COM port linked to it in VOZ_TEST_COM (wine maps
// COM ports to links in its prefix's dosdevices folder); without it the tests are skipped.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "modem/modem_requests.h"
#include "modem/protocol_ascii.h"
#include "port/port.h"
#include "port/port_link.h"

namespace voz {
namespace {

constexpr auto Patience = std::chrono::seconds(5);
// The simulated modem's line speed.
constexpr std::int32_t Baud = 9600;

// Reassembles the answers arriving on the reader.
class Answers {
  public:
    void add(const Bytes& chunk) {
        std::lock_guard lock(mutex_);
        codec_.PutString(chunk);
        if (Bytes answer = codec_.TakeAnswer(); !answer.empty()) {
            answers_.push_back(std::move(answer));
            changed_.notify_all();
        }
    }
    std::optional<modem::Answer> next() {
        std::unique_lock lock(mutex_);
        if (!changed_.wait_for(lock, Patience, [&] { return !answers_.empty(); }))
            return std::nullopt;
        const Bytes payload = answers_.front();
        answers_.erase(answers_.begin());
        return modem::parseAnswer(payload);
    }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    TProtocol_Ascii codec_;
    std::vector<Bytes> answers_;
};

class Win32PortToModem : public testing::Test {
  protected:
    void SetUp() override {
        const char* com = std::getenv("VOZ_TEST_COM");
        if (com == nullptr) GTEST_SKIP() << "VOZ_TEST_COM names no port linked to a modem";
        port.Settings().setPortName(com);
        port.Settings().setBaudRate(Baud);
        link.OnOpen = [this](TPort&) { journal.push_back("open"); };
        link.OnClose = [this](TPort&) { journal.push_back("close"); };
        link.OnReceiveData = [this](const Bytes& data) { answers.add(data); };
        link.OnSendData = [this](const Bytes& data) { sent += data; };
        link.setPort(&port);
    }
    void TearDown() override {
        link.setPort(nullptr);
        port.Close();
    }

    std::optional<modem::Answer> ask(const Bytes& request) {
        port.SendData(TProtocol_Ascii().Encode(request));
        return answers.next();
    }

    TPort port;
    TPortLink link;
    Answers answers;
    std::vector<std::string> journal;  // touched on this thread only
    Bytes sent;
};

TEST_F(Win32PortToModem, OpenReopenAndCloseNotifyTheLinksInOrder) {
    ASSERT_TRUE(port.Open()) << port.LastError().text;
    port.setActive(true);
    EXPECT_TRUE(port.Active());
    EXPECT_TRUE(port.Close());
    EXPECT_FALSE(port.Active());
    EXPECT_EQ(journal, (std::vector<std::string>{"open", "close", "open", "close"}));
}

TEST_F(Win32PortToModem, RequestsAndAnswersCrossTheLineBothWays) {
    ASSERT_TRUE(port.Open()) << port.LastError().text;
    const Bytes identify = modem::identifyRequest();
    const auto version = ask(identify);
    ASSERT_TRUE(version);
    EXPECT_TRUE(modem::answers(*version, identify));
    EXPECT_EQ(version->result, 0);
    EXPECT_EQ(version->data.size(), modem::VersionLength);
    EXPECT_EQ(sent, TProtocol_Ascii().Encode(identify));

    // A full block: an answer of some 80 characters, taken in whatever chunks arrive.
    const Bytes read = modem::readRequest(0, 32);
    const auto block = ask(read);
    ASSERT_TRUE(block);
    EXPECT_TRUE(modem::answers(*block, read));
    EXPECT_EQ(block->data.size(), 32u);
}

TEST_F(Win32PortToModem, AClosedAndReopenedPortStillTalks) {
    ASSERT_TRUE(port.Open()) << port.LastError().text;
    ASSERT_TRUE(port.Close());
    ASSERT_TRUE(port.Open()) << port.LastError().text;
    EXPECT_TRUE(ask(modem::identifyRequest()));
}

}  // namespace
}  // namespace voz
