/*
 * Runs a TZereda44102RC device on the virtual time of test::DeviceRig. The device writes to
 * rig.port, and rig.respond turns each written frame into timed replies; rig.writes() records
 * every write with its time. By default the fixture's simulate builds a ConcentratorBehaviour from
 * config on the first frame, so a test may change config before its first request; the replies
 * come 20 ms later and each request body is logged in requests. Tests replace rig.respond with
 * canned answers, or set it to nullptr to get silence.
 */
#include <gtest/gtest.h>

#include "concentrator_replies.h"
#include "devices/zereda.h"
#include "random_rc_configuration.h"
#include "sim/concentrator_behaviour.h"
#include "sim/simulated_concentrator.h"

namespace voz {
namespace {

using namespace zereda;
using Reply = test::DeviceRig::Reply;

// Only for literal hex that is known to be valid; the result is unwrapped with value().
Bytes hex(std::string_view text) {
    return fromHex(text).value();
}

// A concentrator device on virtual time; by default the simulated concentrator's behaviour
// answers its requests 20 ms later, in the framing of the request.
struct ZeredaTest : ::testing::Test {
    // Declared before device, because the device is built from rig.loop.
    test::DeviceRig rig;
    sim::ConcentratorConfig config;
    // Stays empty until the first frame, and behaviour.reset() forces a rebuild from the current
    // config.
    std::unique_ptr<sim::ConcentratorBehaviour> behaviour;
    TZereda44102RC device{rig.loop};
    // Bodies of the requests the behaviour received, in order; tests read back() to check the last
    // one.
    std::vector<Bytes> requests;

    // setTimeOut(1) leaves TimeOutMs at 1000, as TransitThroughTheEchoMeter checks. The first two
    // eprom bytes 34 12 give the serial number 0x1234 that WrongKeyByteIsRefused reads back. RAM
    // gets the pattern i * 7 truncated to a byte.
    ZeredaTest() {
        device.setPort(&rig.port);
        rig.target = &device;
        device.DeviceId = 1;
        device.Transactions = 3;
        device.setTimeOut(1);
        config.eprom.replace(0, 2, hex("3412"));
        for (std::size_t i = 0; i < config.ram.size(); ++i)
            config.ram[i] = static_cast<char>(i * 7);
        rig.respond = [this](const Bytes& frame) { return simulate(frame); };
    }

    std::vector<Reply> simulate(const Bytes& frame) {
        // Built lazily, so config edits made by a test before its first request reach the
        // behaviour.
        if (!behaviour) behaviour = std::make_unique<sim::ConcentratorBehaviour>(config);
        return test::ConcentratorReplies(*behaviour, frame, 20,
                                         [this](const Bytes& body) { requests.push_back(body); });
    }
};

// Both framings must give the same version. The first write is the ASCII frame and the second the
// escaped one, the same frames that zereda_frames_test expects for body 01000A.
TEST_F(ZeredaTest, VersionInBothFramings) {
    for (bool bytes : {false, true}) {
        SCOPED_TRACE(bytes ? "bin" : "ascii");
        device.ByteFraming = bytes;
        TVersion v;
        EXPECT_TRUE(device.ReadVersion(v));
        EXPECT_EQ(v, (TVersion{"2.05RC", 2, 5, "RC"}));
        EXPECT_EQ(device.AnswerData(),
                  "00322E3035524"
                  "3");
    }
    EXPECT_EQ(rig.writes()[0].data, "/01000A!0B\r\n");
    EXPECT_EQ(rig.writes()[1].data, hex("1B0101000AF41B00"));
}

// In the first, third and fourth cases the answer has the wrong device, the wrong sender or a
// status outside the table. The device ignores it, so both attempts pass and end with code 2.
// DeviceId 255 accepts the answer, and error status 02 maps to 102 after a single exchange.
TEST_F(ZeredaTest, AnswersFromOtherDevicesOrSendersAreIgnored) {
    struct Case {
        const char* name;
        std::uint8_t deviceId;
        Bytes answerBody;
        std::int32_t code;
    };
    const Case cases[] = {
        {"other device", 1, hex("000200"), 2},   {"any device accepted", 255, hex("000200"), 0},
        {"other sender", 1, hex("050100"), 2},   {"status outside the table", 1, hex("000109"), 2},
        {"error status", 1, hex("000102"), 102},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        device.DeviceId = c.deviceId;
        int answered = 0;
        // Answers every frame with the same sealed body, 10 ms later.
        rig.respond = [&](const Bytes&) {
            ++answered;
            return std::vector<Reply>{{asciiFraming().seal(c.answerBody), 10}};
        };
        EXPECT_EQ(device.ExecuteRequest("0A", 1, 2).Code, c.code);
        EXPECT_EQ(answered, c.code == 2 ? 2 : 1);
    }
}

// With base 10 and a count of 3, each BuildPacket takes the next id and wraps: 10, 11, 12, then 10
// again. The plain 4410.2 model with its default count keeps sender 4.
TEST_F(ZeredaTest, SenderIdsRotate) {
    device.SenderId = 10;
    device.SenderIDCount = 3;
    std::vector<int> senders;
    for (int i = 0; i < 4; ++i) {
        device.BuildPacket("0A");
        senders.push_back(device.CurrentSenderId());
    }
    EXPECT_EQ(senders, (std::vector<int>{10, 11, 12, 10}));

    TZereda44102 fixed(rig.loop);
    fixed.SenderId = 4;
    fixed.BuildPacket("0A");
    fixed.BuildPacket("0A");
    EXPECT_EQ(fixed.CurrentSenderId(), 4);
}

// Nothing answers, so all 5 attempts run. A password frame goes before the first, third and fifth,
// which makes 8 writes. The password is sent as the hex of its characters after the /0100FF
// prefix.
TEST_F(ZeredaTest, PasswordFramesPrecedeEvenAttempts) {
    device.Password = "secret";
    rig.respond = nullptr;
    device.ExecuteRequest("0A", 1, 5);
    std::vector<bool> isPassword;
    for (const auto& w : rig.writes()) isPassword.push_back(w.data.find("/0100FF") == 0);
    EXPECT_EQ(isPassword, (std::vector<bool>{true, false, false, true, false, false, true, false}));
    EXPECT_EQ(rig.writes()[0].data.substr(0, 19), "/0100FF736563726574");

    // With the default password no password frame is sent, so one attempt writes one frame.
    device.Password = std::string(DefaultPassword);
    const auto before = rig.writes().size();
    device.ExecuteRequest("0A", 1, 1);
    EXPECT_EQ(rig.writes().size(), before + 1);
}

// The password is set before the first request, so the lazily built behaviour demands it. SetClock
// without it fails with 103. After WritePassword, both the device's Password and the behaviour's
// stored password change.
TEST_F(ZeredaTest, ProtectedCommandsNeedThePassword) {
    config.password = "4321";
    const TDateTime when = *EncodeDateTime({2030, 1, 2, 3, 4, 5, 0});
    EXPECT_FALSE(device.SetClock(when));
    EXPECT_EQ(device.Result().Code, 103);
    device.Password = "4321";
    EXPECT_TRUE(device.SetClock(when));
    EXPECT_TRUE(device.WritePassword("7777"));
    EXPECT_EQ(device.Password, "7777");
    EXPECT_EQ(behaviour->config().password, "7777");
}

// RecordCapacity is one less than recordCount, 999 for 1000. The clock read leaves 01008400 as its
// last request, and self-test flag 9 follows config.selfTest[9].
TEST_F(ZeredaTest, ClockRecordsAndSelfTest) {
    config.currentRecord = 77;
    config.recordCount = 1000;
    config.selfTest[9] = true;
    const TDateTime t = device.ReadClock();
    EXPECT_TRUE(device.Result().ok());
    EXPECT_GT(t, 40000.0);
    EXPECT_EQ(device.CurrentRecordNumber(), 77);
    EXPECT_EQ(device.RecordCapacity(), 999);
    EXPECT_EQ(requests.back(), hex("01008400"));
    TSelfTestFlags flags{};
    EXPECT_TRUE(device.ReadSelfTest(flags));
    EXPECT_TRUE(flags[9]);
    EXPECT_FALSE(flags[0]);
}

// The answer is a well-formed reply whose data AA fits none of the readers. Each reader fails with
// its own text: ReadClock returns 0.0 and CurrentRecordNumber returns 0.
TEST_F(ZeredaTest, UndecodableAnswersFailWithTheirOwnText) {
    rig.respond = [](const Bytes&) {
        return std::vector<Reply>{{asciiFraming().seal(hex("000100AA")), 10}};
    };
    EXPECT_EQ(device.ReadClock(), 0.0);
    EXPECT_EQ(device.Result(), (TResultCode{1, "некоррекное время"}));
    EXPECT_EQ(device.CurrentRecordNumber(), 0);
    EXPECT_EQ(device.Result(), (TResultCode{1, "некорректный номер текущей записи"}));
    TVersion v;
    EXPECT_FALSE(device.ReadVersion(v));
    EXPECT_EQ(device.Result(), (TResultCode{1, "некорректная версия"}));
}

// The data holds a doubled escape byte, a run of zeros and FF, so framing is exercised in both
// modes. SerialNumber 0x1234 matches the eprom, so the key byte is accepted. BlockSize 5 splits
// the 13-byte read into 5 + 5 + 3, and the size is restored to 32 afterwards.
TEST_F(ZeredaTest, MemoryOfEveryKindReadsAndWrites) {
    for (bool bytes : {false, true}) {
        device.ByteFraming = bytes;
        for (MemoryKind kind : {MemoryKind::Ram, MemoryKind::Flash, MemoryKind::Eprom}) {
            SCOPED_TRACE(std::string(MemoryName(kind)) + (bytes ? " bin" : " ascii"));
            const auto memory = static_cast<std::uint8_t>(kind);
            const Bytes data = hex("00001B1B000000000000FF0102");
            device.Eprom().SerialNumber = 0x1234;
            device.WriteBlocks(0x20, toHex(data), memory, static_cast<std::uint32_t>(data.size()));
            ASSERT_TRUE(device.Result().ok()) << device.Result().Text;
            std::string read;
            device.BlockSize = 5;
            device.ReadBlocks(0x20, static_cast<std::uint32_t>(data.size()), read, memory);
            device.BlockSize = 32;
            ASSERT_TRUE(device.Result().ok()) << device.Result().Text;
            EXPECT_EQ(read, toHex(data));
        }
    }
}

// A wrong serial number gives a wrong key byte, and the write is refused with 102. Once
// ReadSerialNumber loads 0x1234 from the eprom, the same write succeeds.
TEST_F(ZeredaTest, WrongKeyByteIsRefused) {
    device.Eprom().SerialNumber = 0x1111;
    device.WriteBlocks(0, "AA", static_cast<std::uint8_t>(MemoryKind::Ram), 1);
    EXPECT_EQ(device.Result().Code, 102);
    EXPECT_TRUE(device.ReadSerialNumber());
    EXPECT_EQ(device.Eprom().SerialNumber, 0x1234);
    device.WriteBlocks(0, "AA", static_cast<std::uint8_t>(MemoryKind::Ram), 1);
    EXPECT_TRUE(device.Result().ok());
}

// Every attempt gets the short answer, so all 3 transactions run. The output is cleared rather
// than left stale, and the address in the text is six hex digits, 0x000100.
TEST_F(ZeredaTest, ShortBlocksFailNamingTheAddress) {
    int reads = 0;
    rig.respond = [&](const Bytes&) {
        ++reads;
        // Count byte says 4, but only 3 bytes follow.
        return std::vector<Reply>{{asciiFraming().seal(hex("00010004AABBCC")), 10}};
    };
    std::string data = "stale";
    device.ReadBlocks(0x100, 8, data, static_cast<std::uint8_t>(MemoryKind::Ram));
    EXPECT_EQ(reads, 3);
    EXPECT_EQ(device.Result(),
              (TResultCode{1, "неполный ответ при чтении памяти по адресу 0x000100"}));
    EXPECT_TRUE(data.empty());
}

TEST_F(ZeredaTest, TransitThroughTheEchoMeter) {
    // The request body is the header 010019 followed by the same parameter bytes that
    // TransitParameters gives in zereda_frames_test. TimeOutMs is back at 1000 after the call.
    TTransitCmdResult r = device.TransitCmd(7, 9600, 9600, 2, 2, 300, 0xFF, 255, hex("0102"));
    EXPECT_TRUE(r.ResultCode.ok());
    EXPECT_EQ(r.Answer, hex("0102"));
    EXPECT_EQ(requests.back(), hex("0100190705058206FFFF020102"));
    EXPECT_EQ(device.TimeOutMs, 1000u);

    // The reply carries transit status 0 and then the three bytes AABBCC, which become the answer.
    rig.respond = [](const Bytes&) {
        return std::vector<Reply>{{asciiFraming().seal(hex("000100"
                                                           "0003AABBCC")),
                                   10}};
    };
    r = device.TransitCmd(0, 9600, 9600, 0, 0, 300, 0, 0, hex("01"));
    EXPECT_EQ(r.Status, 0);
    EXPECT_EQ(r.Answer, hex("AABBCC"));

    rig.respond = nullptr;
    r = device.TransitCmd(0, 9600, 9600, 0, 0, 300, 0, 0, hex("01"));
    EXPECT_EQ(r.ResultCode, results::NoAnswer);
    EXPECT_TRUE(r.Answer.empty());
    // Each attempt waits the device's time-out plus the meter's.
    const auto w = rig.writes();
    // The gap between the last two writes is 1000 ms of device time-out plus 300 ms of meter
    // time-out, 1300 ms.
    EXPECT_EQ(w[w.size() - 1].atMs - w[w.size() - 2].atMs, 1300u);
}

// SendFE writes one frame and succeeds without waiting for an answer, and StopAfterSend is false
// afterwards.
TEST_F(ZeredaTest, SendFEDoesNotWait) {
    device.SendFE();
    EXPECT_TRUE(device.Result().ok());
    EXPECT_EQ(rig.writes().size(), 1u);
    EXPECT_FALSE(device.StopAfterSend);
}

// The scanner is fed noise and then half a frame, and next() yields nothing until the rest
// arrives. The zz between frames is skipped. The trailing /01000A!00 has the wrong sum (the
// correct frame ends !0B), so it yields nothing.
TEST(SimulatedConcentratorScanner, SplitsRequestsInBothFramingsThroughNoise) {
    sim::RequestScanner scanner;
    const Bytes a = asciiFraming().seal(hex("01000A"));
    const Bytes b = escapedFraming().seal(hex("01001B"));
    scanner.put(
        "\x1B\x01"
        "/0" +
        a.substr(0, 5));
    EXPECT_FALSE(scanner.next());
    scanner.put(a.substr(5) + "zz" + b + "/01000A!00\r\n");
    auto first = scanner.next();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->body, hex("01000A"));
    auto second = scanner.next();
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->escaped);
    EXPECT_EQ(second->body, hex("01001B"));
    EXPECT_FALSE(scanner.next());
}

// The radio-channel model reads the header, the descriptors, the sender area and the program
// code, and nothing of the memory beyond them.
TEST_F(ZeredaTest, TheRadioChannelModelReadsOnlyTheUsedPartsOfItsConfiguration) {
    // Six random configurations are each read back with 255-byte blocks. The eprom is filled with
    // AA beyond the built image. Any read of those bytes would show up in ImageCopy, and the test
    // checks that past the image ImageCopy holds only 0 characters. The rebuilt configuration must
    // equal the image.
    device.BlockSize = 255;
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        TZereda44102RCEprom source;
        RandomRCConfiguration(seed).fill(source, 1 + static_cast<int>(seed) * 7);
        std::string image;
        ASSERT_TRUE(source.BuildImage(image).ok());
        // The image is the used part; the memory beyond it holds other bytes.
        const Bytes built = fromHex(image).value();
        config.eprom = Bytes(18432, '\xAA');
        config.eprom.replace(0, built.size(), built);
        // Dropped so that the next frame rebuilds the behaviour from the new eprom.
        behaviour.reset();

        device.KeepImageCopy = true;
        ASSERT_TRUE(device.ReadConfiguration()) << device.Result().Text;
        EXPECT_TRUE(device.ImageCopy.substr(0, image.size()) == image);
        EXPECT_EQ(device.ImageCopy.find_first_not_of('0', image.size()), std::string::npos);
        std::string rebuilt;
        ASSERT_TRUE(device.BuildConfiguration(rebuilt));
        EXPECT_EQ(rebuilt, image);
    }
}

}  // namespace
}  // namespace voz
