/*
 * Tests the request engine of TDevice through LineDevice, a small text protocol, on DeviceRig's
 * virtual clock and port. Each test sets how the rig answers written frames, runs ExecuteRequest
 * or the block and progress calls, then checks the frames written, their virtual timestamps, the
 * result code and the hooks fired. The fixture attaches the device to the rig's port and names it
 * as the reply target before any request. The table test builds a fresh rig and device per row, so
 * write counts start at zero for each case.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "base/realtime_event_loop.h"
#include "device_rig.h"
#include "devices/device.h"

namespace voz {
namespace {

// A minimal protocol: request "<payload>", answer "=S;" with a status digit S (0 is OK).
class LineDevice : public TDevice {
  public:
    using TDevice::TDevice;
    ~LineDevice() override { setPort(nullptr); }

    Bytes BuildPacket(const std::string& Data) override { return "<" + Data + ">"; }
    // Looks for "=S;" anywhere in the buffer and returns false until '=' is followed by two more
    // bytes with ';' second. For example, "xx=0" is not yet an answer, and "xx=0;" gives Ok. Any
    // status other than '0' gives ExecutionError.
    bool RecogniseAnswer(Bytes& rx) override {
        const auto at = rx.find('=');
        if (at == Bytes::npos || at + 2 >= rx.size() || rx[at + 2] != ';') return false;
        setResultLocked(rx[at + 1] == '0' ? results::Ok : results::ExecutionError);
        return true;
    }
    std::string ExtractAnswer(const Bytes& rx) override {
        const auto at = rx.find('=');
        // The answer starts at '=', so ReadBlock's substr(3) drops "=S;" and keeps only the data
        // after it.
        return at == Bytes::npos ? Bytes() : rx.substr(at);
    }

    // Memory as blocks "R addr count" answered "=0;" + data.
    void ReadBlock(std::uint32_t Address, std::uint32_t Count, std::string& Data,
                   std::uint8_t) override {
        // Each block is a single attempt with time factor 1; on any failure the block data is
        // cleared.
        ExecuteRequest("R" + std::to_string(Address) + "," + std::to_string(Count), 1, 1);
        Data = Result().ok() ? Answer().substr(3) : std::string();
    }
    void WriteBlock(std::uint32_t Address, const std::string& HexData, std::uint8_t,
                    std::uint32_t Count) override {
        ExecuteRequest("W" + std::to_string(Address) + "," + std::to_string(Count) + "," + HexData,
                       1, 1);
    }
};

// The fixture allows three attempts of one second each and records every detailed-info event as a
// (mode, try number) pair.
struct DeviceEngineTest : ::testing::Test {
    test::DeviceRig rig;
    LineDevice device{rig.loop};
    std::vector<std::pair<TDeviceDetailMode, int>> details;

    DeviceEngineTest() {
        device.setPort(&rig.port);
        rig.target = &device;
        device.Transactions = 3;
        device.setTimeOut(1);
        device.OnDetailedInfo = [this](TCustomDevice&, TDeviceDetailMode mode, const std::string&,
                                       int tryNo) { details.emplace_back(mode, tryNo); };
    }
    // Makes every written frame get the same single reply after afterMs of virtual time.
    void answerWith(Bytes reply, std::uint32_t afterMs = 50) {
        rig.respond = [reply, afterMs](const Bytes&) {
            return std::vector<test::DeviceRig::Reply>{{reply, afterMs}};
        };
    }
};

// With no answer, each of the three attempts waits the full 1000 ms. dmRepeat is reported only
// before the second and third attempts, with try numbers 1 and 2, and Busy() is false once the
// call returns.
TEST_F(DeviceEngineTest, NeverAnsweringWritesEveryAttemptOneTimeOutApart) {
    const auto r = device.ExecuteRequest("01", 1, device.Transactions);
    EXPECT_EQ(r, (TResultCode{2, "нет ответа от устройства"}));
    const auto writes = rig.writes();
    ASSERT_EQ(writes.size(), 3u);
    EXPECT_EQ(writes[0].data, "<01>");
    EXPECT_EQ(writes[1].atMs - writes[0].atMs, 1000u);
    EXPECT_EQ(writes[2].atMs - writes[1].atMs, 1000u);
    ASSERT_EQ(details.size(), 2u);
    EXPECT_EQ(details[0], std::make_pair(TDeviceDetailMode::dmRepeat, 1));
    EXPECT_EQ(details[1], std::make_pair(TDeviceDetailMode::dmRepeat, 2));
    EXPECT_FALSE(device.Busy());
}

// The wait per attempt is the timeout times the factor: 1 s × 5 gives 5000 ms between the two
// writes.
TEST_F(DeviceEngineTest, TimeFactorStretchesTheWait) {
    device.Transactions = 2;
    device.ExecuteRequest("01", 5, 2);
    const auto writes = rig.writes();
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[1].atMs - writes[0].atMs, 5000u);
}

// Each row lists the replies for each attempt. In "late answer", the reply at 1500 ms arrives
// after the first 1000 ms wait has ended and is accepted during the second attempt, which gives
// two writes and Ok. An error status also ends the request at once, without a retry.
TEST_F(DeviceEngineTest, AnswersEndTheRequestAndOnlyMissingOnesAreRetried) {
    struct Case {
        const char* name;
        std::vector<std::vector<test::DeviceRig::Reply>> perAttempt;
        TResultCode expected;
        std::size_t writes;
    };
    const Case cases[] = {
        {"good answer", {{{"=0;", 30}}}, results::Ok, 1},
        {"error status", {{{"=7;", 30}}}, results::ExecutionError, 1},
        {"second attempt", {{}, {{"xx=0", 10}, {";", 10}}}, results::Ok, 2},
        {"garbage then answer", {{{"junk", 10}, {"=0;", 20}}}, results::Ok, 1},
        {"late answer taken by the next attempt", {{{"=0;", 1500}}, {}}, results::Ok, 2},
        {"silent", {}, results::NoAnswer, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::DeviceRig rig2;
        LineDevice dev(rig2.loop);
        dev.setPort(&rig2.port);
        rig2.target = &dev;
        dev.setTimeOut(1);
        std::size_t attempt = 0;
        rig2.respond = [&](const Bytes&) {
            // The n-th written frame gets the n-th row entry; writes beyond the listed attempts
            // get no reply.
            return attempt < c.perAttempt.size() ? c.perAttempt[attempt++]
                                                 : std::vector<test::DeviceRig::Reply>{};
        };
        bool received = false;
        dev.OnReceivePacket = [&](TCustomDevice&, const Bytes&, const Bytes&) { received = true; };
        EXPECT_EQ(dev.ExecuteRequest("01", 1, 3), c.expected);
        EXPECT_EQ(rig2.writes().size(), c.writes);
        // OnReceivePacket fires whenever an answer was recognised, including an error status, and
        // only stays silent when the result is code 2.
        EXPECT_EQ(received, c.expected.Code != 2);
    }
}

// With StopAfterSend, one frame is written and Ok returned with the virtual clock still at 0, so
// no wait happens at all.
TEST_F(DeviceEngineTest, StopAfterSendWritesOnceAndSucceeds) {
    device.StopAfterSend = true;
    EXPECT_EQ(device.ExecuteRequest("FE", 1, 3), results::Ok);
    ASSERT_EQ(rig.writes().size(), 1u);
    EXPECT_EQ(rig.loop.nowMs(), 0u);
}

// OnBeforeExecute returning false skips an attempt. It is asked with try numbers 0, 1 and 2,
// nothing is written, and the result stays InProgress.
TEST_F(DeviceEngineTest, RefusedAttemptsWriteNothing) {
    int asked = 0;
    device.OnBeforeExecute = [&](TCustomDevice&, std::uint8_t tryNo) {
        EXPECT_EQ(tryNo, asked);
        ++asked;
        return false;
    };
    EXPECT_EQ(device.ExecuteRequest("01", 1, 3), results::InProgress);
    EXPECT_EQ(asked, 3);
    EXPECT_TRUE(rig.writes().empty());
}

// The wait hook is polled during the wait. After Cancel at 300 ms the request ends by 400 ms with
// Interrupted after one write, and Cancelled() is false again afterwards.
TEST_F(DeviceEngineTest, CancelFromAHookEndsTheWaitWithinASlice) {
    device.ExternalWaitProc = [](TCustomDevice& d, int, std::uint8_t) {
        if (d.Loop().clock().nowMs() >= 300) d.Cancel();
    };
    EXPECT_EQ(device.ExecuteRequest("01", 1, 3), results::Interrupted);
    EXPECT_EQ(rig.writes().size(), 1u);
    EXPECT_LE(rig.loop.nowMs(), 400u);
    EXPECT_FALSE(device.Cancelled());
}

// ExternalWaitProc2 sees the total wait and attempt count; setting CancelHandle with half the wait
// left ends the request with code 6 after one write. Next, with no hook, ExtraHandle being set by
// a timer at 200 ms also ends the request with code 6, after one more write.
TEST_F(DeviceEngineTest, CancelHandleAndExtraHandleInterrupt) {
    device.ExternalWaitProc2 = [](TCustomDevice&, const TExtWaitProcParams& p) {
        EXPECT_EQ(p.TotalMs, 1000u);
        EXPECT_EQ(p.Transactions, 3u);
        if (p.LeftMs <= 500) p.CancelHandle->set();
    };
    EXPECT_EQ(device.ExecuteRequest("01", 1, 3).Code, 6);
    EXPECT_EQ(rig.writes().size(), 1u);

    device.ExternalWaitProc2 = nullptr;
    TSignalEvent extra;
    device.ExtraHandle = &extra;
    rig.loop.startTimer(200, [&] { extra.set(); });
    EXPECT_EQ(device.ExecuteRequest("01", 1, 3).Code, 6);
    EXPECT_EQ(rig.writes().size(), 2u);
}

// The receive limit is 5000 bytes. 5001 bytes end the request with code 12 after one write and
// still report the packet. Exactly 5000 bytes stay under the limit, and since they hold no "=S;"
// the single attempt ends as NoAnswer.
TEST_F(DeviceEngineTest, OverflowingTheReceiveBufferEndsTheRequest) {
    answerWith(Bytes(5001, 'x'));
    bool received = false;
    device.OnReceivePacket = [&](TCustomDevice&, const Bytes&, const Bytes&) { received = true; };
    EXPECT_EQ(device.ExecuteRequest("01", 1, 3), (TResultCode{12, "переполнен буфер приема"}));
    EXPECT_TRUE(received);
    EXPECT_EQ(rig.writes().size(), 1u);

    answerWith(Bytes(5000, 'x'));
    EXPECT_EQ(device.ExecuteRequest("01", 1, 1), results::NoAnswer);
}

// A request made from inside the wait hook while the device is busy returns without writing. The
// outer request then completes with its reply at 500 ms, and only "<01>" was ever written.
TEST_F(DeviceEngineTest, NestedCallOnABusyDeviceDoesNothing) {
    answerWith("=0;", 500);
    bool nestedDone = false;
    device.ExternalWaitProc = [&](TCustomDevice& d, int, std::uint8_t) {
        if (nestedDone) return;
        nestedDone = true;
        d.ExecuteRequest("02", 1, 3);
        EXPECT_TRUE(d.Busy());
    };
    EXPECT_EQ(device.ExecuteRequest("01", 1, 3), results::Ok);
    EXPECT_TRUE(nestedDone);
    ASSERT_EQ(rig.writes().size(), 1u);
    EXPECT_EQ(rig.writes()[0].data, "<01>");
}

// The request runs on another thread against a real-time loop with 20 attempts of 5 s. Deleting
// the device as soon as the first frame is reported sent ends that wait with code 6, so join()
// returns without the attempts being waited out.
TEST_F(DeviceEngineTest, DestroyingTheDeviceCancelsAWaitOnAnotherThread) {
    RealTimeEventLoop realLoop;
    auto* dev = new LineDevice(realLoop);
    dev->setTimeOut(5);
    std::atomic<bool> sent{false};
    dev->OnSendPacket = [&](TCustomDevice&, const Bytes&, const Bytes&) { sent = true; };
    TResultCode outcome;
    std::thread ui([&] { outcome = dev->ExecuteRequest("01", 1, 20); });
    while (!sent.load()) std::this_thread::yield();
    delete dev;
    ui.join();
    EXPECT_EQ(outcome.Code, 6);
}

// TimeOutMs of 5500 reads back as 6 whole seconds, and setTimeOut(3) stores 3000 ms.
TEST_F(DeviceEngineTest, TimeOutReadsInWholeSecondsRoundedUp) {
    device.TimeOutMs = 5500;
    EXPECT_EQ(device.TimeOut(), 6);
    device.setTimeOut(3);
    EXPECT_EQ(device.TimeOutMs, 3000u);
}

// With BlockSize 4, reading 10 bytes from address 100 asks for 4, 4 and 2 bytes at 100, 104 and
// 108. The first two reads return 'b' and 'c' ('a' + the frame count). The third answers "=4;", so
// data stays "bc" and the result is ExecutionError. Writing 7 bytes at 10 then sends 4 bytes (8
// hex characters) at 10 and 3 bytes at 14.
TEST_F(DeviceEngineTest, BlockTransfersSplitAndStopAtTheFirstFailure) {
    device.BlockSize = 4;
    int reads = 0;
    rig.respond = [&](const Bytes& frame) {
        ++reads;
        if (frame[1] == 'R')
            return std::vector<test::DeviceRig::Reply>{
                {reads == 3 ? "=4;" : "=0;" + std::string(1, char('a' + reads)), 5}};
        return std::vector<test::DeviceRig::Reply>{{"=0;", 5}};
    };
    std::string data;
    device.ReadBlocks(100, 10, data, 0);
    EXPECT_EQ(device.Result(), results::ExecutionError);
    EXPECT_EQ(data, "bc");
    const auto writes = rig.writes();
    ASSERT_EQ(writes.size(), 3u);
    EXPECT_EQ(writes[0].data, "<R100,4>");
    EXPECT_EQ(writes[2].data, "<R108,2>");

    device.WriteBlocks(10, "00112233445566", 0, 7);
    const auto after = rig.writes();
    ASSERT_EQ(after.size(), 5u);
    EXPECT_EQ(after[3].data, "<W10,4,00112233>");
    EXPECT_EQ(after[4].data, "<W14,3,445566>");
}

// DoAction passes its text and size to OnAction once. DetailStart reports dmStart, and DetailDone
// after a NoAnswer result reports dmDoneFail.
TEST_F(DeviceEngineTest, ProgressReporting) {
    std::vector<std::string> actions;
    device.OnAction = [&](TCustomDevice&, std::uint8_t, const std::string& text, int size,
                          std::uint8_t) { actions.push_back(text + "/" + std::to_string(size)); };
    device.DoAction(0, "Чтение", 24);
    device.DetailStart();
    device.SetResult(results::NoAnswer);
    device.DetailDone();
    EXPECT_EQ(actions, std::vector<std::string>{"Чтение/24"});
    ASSERT_EQ(details.size(), 2u);
    EXPECT_EQ(details[0].first, TDeviceDetailMode::dmStart);
    EXPECT_EQ(details[1].first, TDeviceDetailMode::dmDoneFail);
}

}  // namespace
}  // namespace voz
