// The meter devices over a pseudo-terminal against the simulated meters, directly and through
// the simulated concentrator's transit channels, in real time.
#include <gtest/gtest.h>

#include "base/realtime_event_loop.h"
#include "devices/psc3_4.h"
#include "devices/set4tm.h"
#include "devices/zereda.h"
#include "port/port.h"
#include "sim/psc_meter.h"
#include "sim/set4tm_meter.h"
#include "sim/simulated_concentrator.h"
#include "sim/simulated_meter.h"

namespace voz {
namespace {

constexpr std::uint8_t MeterAddress = 5;
constexpr std::uint16_t MeterNet = 17;
const std::string PscPassword = "2718";

sim::Set4tmMeterConfig set4tmConfig() {
    sim::Set4tmMeterConfig c;
    c.address = MeterAddress;
    c.password = "123456";
    c.pendingAnswers = 1;
    return c;
}

sim::PscMeterConfig pscConfig() {
    return {MeterNet, PscPassword, "00054321"};
}

struct LineCase {
    const char* name;
    sim::FaultOptions faults;
    std::uint32_t noise;
};

const LineCase LineCases[] = {
    {"clean", {}, 0},
    {"drops corruption and noise", sim::FaultOptions::Every(3, 4), 7},
};

std::string caseName(const ::testing::TestParamInfo<LineCase>& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

// A device of type D on a port to a simulated meter.
template <class D>
class MeterLine {
  public:
    MeterLine(std::unique_ptr<sim::MeterBehaviour> meter, const LineCase& line)
        : simulated(std::move(meter), {line.noise}, line.faults) {
        port.Settings().setPortName(simulated.slavePath());
        port.Settings().setBaudRate(9600);
        EXPECT_TRUE(port.Open());
        device.setPort(&port);
        device.TimeOutMs = 150;
        device.Transactions = 6;
    }
    ~MeterLine() {
        device.setPort(nullptr);
        port.Close();
    }

    sim::SimulatedMeter simulated;
    RealTimeEventLoop loop;
    TPort port;
    D device{loop};
};

class Set4tmE2e : public ::testing::TestWithParam<LineCase> {
  protected:
    Set4tmE2e() : line(std::make_unique<sim::Set4tmMeter>(set4tmConfig()), GetParam()) {
        device().DeviceId = MeterAddress;
    }
    TSet4TM& device() { return line.device; }
    TResultCode request(const char* payload, std::uint32_t answerLength) {
        device().AnswerLength = answerLength;
        return device().ExecuteRequest(payload, 1, device().Transactions);
    }
    MeterLine<TSet4TM> line;
};

TEST_P(Set4tmE2e, TestChannelInBothCheckModes) {
    for (std::uint8_t mode : {set4tm::BinCheck, set4tm::CrcCheck}) {
        SCOPED_TRACE(int(mode));
        device().CheckMode = mode;
        EXPECT_EQ(request("00", 3), results::Ok);
        EXPECT_EQ(device().Answer(), "00");
    }
}

TEST_P(Set4tmE2e, ReadsTheSerialNumber) {
    device().CheckMode = set4tm::CrcCheck;
    EXPECT_EQ(request("0800", 6), results::Ok);
    EXPECT_EQ(device().Answer(), "12345678");
}

TEST_P(Set4tmE2e, WritesNeedAnOpenChannel) {
    // Passwords travel as their characters.
    EXPECT_EQ(request("0300", 3), (TResultCode{1, "Не открыт канал связи"}));
    EXPECT_EQ(request(("0101" + toHex("123456")).c_str(), 3), results::Ok);
    // The meter first says "not ready" and then answers; the device waits for the answer.
    EXPECT_EQ(request("0300", 3), results::Ok);
    // Only write answers carry a status the device reads; for others it is the data.
    EXPECT_EQ(request("77", 3), results::Ok);
    EXPECT_EQ(device().Answer(), "01");
}

INSTANTIATE_TEST_SUITE_P(Lines, Set4tmE2e, ::testing::ValuesIn(LineCases), caseName);

class PscE2e : public ::testing::TestWithParam<LineCase> {
  protected:
    PscE2e() : line(std::make_unique<sim::PscMeter>(pscConfig()), GetParam()) {
        device().NetNumber = MeterNet;
        device().MeterPassword = PscPassword;
    }
    TPSC3_4& device() { return line.device; }
    MeterLine<TPSC3_4> line;
};

TEST_P(PscE2e, ReadsInBothForms) {
    for (bool at : {false, true}) {
        SCOPED_TRACE(at ? "@" : "#");
        device().AtForm = at;
        EXPECT_EQ(device().ExecuteRequest("R", 1, device().Transactions), results::Ok);
        EXPECT_EQ(device().AnswerData(), "00054321");
    }
}

TEST_P(PscE2e, UnknownCommandIsNotSupported) {
    EXPECT_EQ(device().ExecuteRequest("X", 1, device().Transactions),
              (TResultCode{104, "команда не поддерживается"}));
}

TEST_P(PscE2e, OtherMeterStaysSilent) {
    device().NetNumber = MeterNet + 1;
    device().Transactions = 2;
    EXPECT_EQ(device().ExecuteRequest("R", 1, device().Transactions), results::NoAnswer);
}

INSTANTIATE_TEST_SUITE_P(Lines, PscE2e, ::testing::ValuesIn(LineCases), caseName);

// Channel codes of the concentrator's transit.
constexpr std::uint8_t Set4tmChannel = 7;
constexpr std::uint8_t PscChannel = 6;
constexpr std::uint8_t EchoChannel = 1;

class TransitE2e : public ::testing::Test {
  protected:
    TransitE2e() : concentrator(config(), {}, {}) {
        port.Settings().setPortName(concentrator.slavePath());
        port.Settings().setBaudRate(9600);
        EXPECT_TRUE(port.Open());
        device.setPort(&port);
        device.DeviceId = 255;
        device.TimeOutMs = 300;
        device.Transactions = 3;
    }
    ~TransitE2e() override {
        device.setPort(nullptr);
        port.Close();
    }
    static sim::ConcentratorConfig config() {
        sim::ConcentratorConfig c;
        c.meters[Set4tmChannel] = std::make_shared<sim::Set4tmMeter>(set4tmConfig());
        c.meters[PscChannel] = std::make_shared<sim::PscMeter>(pscConfig());
        return c;
    }
    TTransitCmdResult transit(std::uint8_t channel, const Bytes& frame) {
        return device.TransitCmd(channel, 9600, 9600, 2, 0, 300, 0xFF, 255, frame);
    }

    sim::SimulatedConcentrator concentrator;
    RealTimeEventLoop loop;
    TPort port;
    TZereda44102RC device{loop};
};

TEST_F(TransitE2e, Set4tmBehindAChannel) {
    const Bytes request = set4tm::Frame(MeterAddress, fromHex("0800").value(), set4tm::CrcCheck);
    const TTransitCmdResult r = transit(Set4tmChannel, request);
    ASSERT_TRUE(r.ResultCode.ok()) << r.ResultCode.Text;
    Bytes answer = r.Answer;
    const auto found = set4tm::RecogniseAnswer(answer, {request, 6, set4tm::CrcCheck, false});
    ASSERT_TRUE(found);
    EXPECT_EQ(found->result, results::Ok);
    EXPECT_EQ(toHex(set4tm::AnswerData(answer, set4tm::CrcCheck)), "12345678");
}

TEST_F(TransitE2e, PscBehindAChannel) {
    const TTransitCmdResult r =
        transit(PscChannel, psc::Request({MeterNet, PscPassword, false}, "R"));
    ASSERT_TRUE(r.ResultCode.ok()) << r.ResultCode.Text;
    EXPECT_EQ(psc::FindAnswer(r.Answer, MeterNet), "00054321");
}

TEST_F(TransitE2e, SilentMeterAndEchoChannel) {
    const Bytes wrongPassword = psc::Request({MeterNet, "0000", false}, "R");
    TTransitCmdResult r = transit(PscChannel, wrongPassword);
    ASSERT_TRUE(r.ResultCode.ok()) << r.ResultCode.Text;
    EXPECT_EQ(r.Status, sim::TransitNoMeterAnswer);
    EXPECT_EQ(r.Answer, "");
    r = transit(EchoChannel, wrongPassword);
    ASSERT_TRUE(r.ResultCode.ok()) << r.ResultCode.Text;
    EXPECT_EQ(r.Answer, wrongPassword);
}

}  // namespace
}  // namespace voz
