// The modem command engine on virtual time with a fake serial device.
#include <chrono>
#include <thread>

#include "engine_fixture.h"
#include "modem/modem_requests.h"

namespace voz {
namespace {

// The acknowledgement payload each write chunk waits for; the tests frame it with answerBytes
// before the engine sees it, and with data appended it serves as an answer to the wrong command.
const Bytes Ack = fromHex("FFFE000C").value();

using modem::readRequest;

// Narrows the int addresses used in the test tables to the 16-bit address modem::writeRequest
// takes, so expected requests compare equal to what the engine sends.
Bytes writeRequest(int address, const Bytes& chunk) {
    return modem::writeRequest(static_cast<std::uint16_t>(address), chunk);
}

// Built from readRequest(0, 0) but accepted at every address of a read, so the engine matches an
// answer by its command and its data length, not by the address asked for.
Bytes readAnswer(const Bytes& data) {
    return modem::answerTo(readRequest(0, 0), modem::Result::Ok, data);
}

// Byte i is i * 7 + 3 kept to 8 bits (size 3 gives 3, 10, 17), so neighbouring bytes differ and a
// chunk sent or stored at the wrong offset shows up in a comparison.
Bytes pattern(std::size_t size) {
    Bytes bytes;
    for (std::size_t i = 0; i < size; ++i) bytes += static_cast<char>(i * 7 + 3);
    return bytes;
}

// ---- Write

struct WriteCase {
    const char* name;
    std::size_t size;
    // Expected start offset of each write request, in sending order; the number of entries is the
    // number of requests the image needs.
    std::vector<int> chunkAddresses;
};

class WriteChunks : public EngineTest, public ::testing::WithParamInterface<WriteCase> {};

// After each acknowledgement a 100 ms tick sends the next chunk; substr clamps at the end, so a
// 17-byte image's second request carries one byte, and Write OK must not appear before the last
// acknowledgement.
TEST_P(WriteChunks, SendsChunksOfSixteenAndEndsAfterTheLastAcknowledgement) {
    const WriteCase& c = GetParam();
    const Bytes image = pattern(c.size);
    engine.write(image);
    for (std::size_t i = 0; i < c.chunkAddresses.size(); ++i) {
        const int address = c.chunkAddresses[i];
        ASSERT_EQ(sentCount(), i + 1);
        EXPECT_EQ(lastSent(), writeRequest(address, image.substr(address, 16)));
        EXPECT_NE(status(), "Write OK");
        answerBytes(Ack);
        loop.advance(100);
    }
    EXPECT_EQ(sentCount(), c.chunkAddresses.size());
    EXPECT_EQ(status(), "Write OK");
    EXPECT_FALSE(engine.Timer1.Enabled());
    EXPECT_FALSE(port.Active());
}

// 17 bytes need chunks at 0 and 16 (16 bytes and 1), 32 bytes exactly two full chunks, and 1 byte
// a single short request.
INSTANTIATE_TEST_SUITE_P(Engine, WriteChunks,
                         ::testing::Values(WriteCase{"Seventeen", 17, {0, 16}},
                                           WriteCase{"ThirtyTwo", 32, {0, 16}},
                                           WriteCase{"One", 1, {0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormEngineTest, WriteButtonSendsTheBuiltImageAndShowsProgress) {
    form.E_RadioNetID.setText("7");
    const Bytes image = form.BuildImage();
    form.ToolButton1.click();
    // The progress text appears on the click itself, before any acknowledgement or tick.
    EXPECT_EQ(status(), "Writing 0% 0/0");
    Bytes written;
    // Each request's payload after its first seven bytes is the chunk, so joining them rebuilds
    // the image; e.g. a 100-byte image takes (100 + 15) / 16 = 7 requests.
    while (engine.OpCode == ModemEngine::OpWrite && status() != "Write OK") {
        const Bytes request = lastSent();
        written += request.substr(7);
        loop.advance(150);
        answerBytes(Ack);
        loop.advance(100);
    }
    EXPECT_EQ(written, image);
    EXPECT_EQ(sentCount(), (image.size() + 15) / 16);
}

TEST_F(EngineTest, WriteProgressShowsElapsedAndRemainingSeconds) {
    engine.write(pattern(64));
    loop.advance(150);
    answerBytes(Ack);
    loop.advance(100);
    // 250 ms for 16 of 64 bytes: 0.25 s gone, 0.25 / 17 * 64 - 0.25 = 0.691 s to go.
    EXPECT_EQ(status(), "Writing 26% 0.25/0.69");
}

// A field that does not parse as an integer makes the form report one message through the UI
// services and never start the engine: no request, OpIdle, no timer.
TEST_F(FormEngineTest, ImageThatCannotBeBuiltStopsTheWriteBeforeAnythingIsSent) {
    form.E_IntfNetID.setText("abc");
    form.ToolButton1.click();
    EXPECT_EQ(sentCount(), 0u);
    EXPECT_EQ(engine.OpCode, ModemEngine::OpIdle);
    EXPECT_FALSE(engine.Timer1.Enabled());
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].text, "'abc' is not a valid integer value");
}

// ---- Read

TEST_F(FormEngineTest, ReadFetchesFiveHundredElevenBytesInSixteenRequestsAndAppliesThemOnce) {
    // A second form builds the memory from known fields, padded with 0xFF to the 511 bytes a read
    // fetches, so the fields the read fills can be checked against those values.
    TForm1 source{loop, ui};
    source.E_RadioNetID.setText("42");
    source.Edit5.setText("9");
    Bytes memory = source.BuildImage();
    memory.resize(511, '\xFF');

    form.ToolButton2.click();
    // Requests go out at 0, 32, ..., 480; 15 of them ask 32 bytes and the last 31, since 15 * 32 +
    // 31 = 511.
    for (int step = 0; step < 16; ++step) {
        const int address = step * 32;
        const int count = step < 15 ? 32 : 31;
        ASSERT_EQ(sentCount(), static_cast<std::size_t>(step + 1));
        EXPECT_EQ(lastSent(), readRequest(address, count));
        // Nothing reaches the fields before every byte has come.
        EXPECT_EQ(form.E_RadioNetID.Text(), "1");
        answerBytes(readAnswer(memory.substr(address, count)));
        loop.advance(100);
    }
    EXPECT_EQ(engine.ReadImage, memory);
    EXPECT_EQ(status(), "Read OK");
    EXPECT_EQ(form.E_RadioNetID.Text(), "42");
    EXPECT_EQ(form.Edit5.Text(), "9");
    EXPECT_EQ(engine.OpCode, ModemEngine::OpIdle);
    EXPECT_FALSE(form.Port1.Active());
    EXPECT_FALSE(engine.Timer1.Enabled());
}

TEST_F(FormEngineTest, ReadSizeFollowsTheMemoryPages) {
    // Each page adds 256 bytes to the 511 base, giving 1023 here, while the first request still
    // asks 32 bytes at address 0.
    form.SE_EEPROM.setValue(2);
    form.ToolButton2.click();
    EXPECT_EQ(engine.ReadSize, 2 * 256 + 511);
    EXPECT_EQ(lastSent(), readRequest(0, 32));
}

TEST_F(EngineTest, ReadProgressShowsElapsedAndRemainingSeconds) {
    engine.read(0);
    EXPECT_EQ(status(), "Reading 0%");
    loop.advance(100);
    answerBytes(readAnswer(pattern(32)));
    loop.advance(100);
    // 32 of 511 bytes after 0.2 s: 0.2 / 32 * 511 - 0.2 = 2.99375 s to go.
    EXPECT_EQ(status(), "Reading 6%0.2/2.99");
}

TEST_F(EngineTest, ShortOkAnswerAddsNothingAndTheSameAddressIsAskedAgain) {
    engine.read(0);
    answerBytes(readAnswer(pattern(32)));
    loop.advance(100);
    ASSERT_EQ(lastSent(), readRequest(32, 32));
    // A frame too short to carry a result adds nothing; the same address is asked again on the
    // next 100 ms tick rather than after the 3000 ms wait.
    answer("FFFE00");
    loop.advance(100);
    EXPECT_EQ(engine.BytesRead, 32);
    EXPECT_EQ(sentCount(), 3u);
    EXPECT_EQ(lastSent(), readRequest(32, 32));
}

// A refusal shows its text and sets OpIdle, yet the timer keeps running: the next tick still
// resends the request and spends a retry, and only an answer arriving while idle closes the port
// and stops the timer.
TEST_F(EngineTest, RefusalDuringReadEndsItAndLaterTicksRepeatTheRequest) {
    engine.read(0);
    const Bytes request = lastSent();
    answer("FFFE010B");
    EXPECT_EQ(status(), "Недопустимая команда ");
    EXPECT_EQ(engine.OpCode, ModemEngine::OpIdle);
    EXPECT_EQ(engine.RetriesLeft, 4);
    loop.advance(100);
    ASSERT_EQ(sentCount(), 2u);
    EXPECT_EQ(lastSent(), request);
    EXPECT_EQ(engine.RetriesLeft, 3);
    // The answer to the repetition is handled as idle: the port closes, nothing is applied.
    answerBytes(readAnswer(pattern(32)));
    loop.advance(100);
    EXPECT_EQ(engine.BytesRead, 0);
    EXPECT_EQ(sentCount(), 2u);
    EXPECT_FALSE(port.Active());
    EXPECT_FALSE(engine.Timer1.Enabled());
    EXPECT_EQ(status(), "Недопустимая команда ");
}

TEST_F(EngineTest, StartingAReadReplacesARunningWrite) {
    engine.write(pattern(40));
    answerBytes(Ack);
    loop.advance(100);
    // One acknowledgement of a 40-byte write leaves WritePos at 33; the read that replaces the
    // write sends its first request at once and does not touch WritePos.
    ASSERT_EQ(engine.WritePos, 33);
    engine.read(0);
    EXPECT_EQ(engine.OpCode, ModemEngine::OpRead);
    EXPECT_EQ(lastSent(), readRequest(0, 32));
    answerBytes(readAnswer(pattern(32)));
    loop.advance(100);
    EXPECT_EQ(lastSent(), readRequest(32, 32));
    EXPECT_EQ(engine.WritePos, 33);
}

// ---- Time-outs and the retry budget

TEST_F(EngineTest, SilentModemGetsFiveRepetitionsThenNoAnswerIsReported) {
    engine.read(0);
    // Stopping 1 ms short shows six identical requests 3000 ms apart and the port still open; the
    // no-answer status comes only when the sixth wait ends at 18000 ms.
    loop.advance(18000 - 1);
    EXPECT_EQ(sentTimes(), (std::vector<std::uint64_t>{0, 3000, 6000, 9000, 12000, 15000}));
    for (const Bytes& request : sent()) EXPECT_EQ(request, readRequest(0, 32));
    EXPECT_TRUE(port.Active());
    loop.advance(1);
    EXPECT_EQ(status(), "Нет ответа от устройства");
    EXPECT_FALSE(port.Active());
    EXPECT_FALSE(engine.Timer1.Enabled());
    EXPECT_EQ(engine.OpCode, ModemEngine::OpRead);  // the state stays as it was
}

TEST_F(FormEngineTest, ReadThatFailsHalfwayLeavesTheFieldsAlone) {
    form.ToolButton2.click();
    // Eight 32-byte answers bring 256 bytes, then 6 * 3000 ms of silence uses up the retries; the
    // fields keep their defaults because nothing is applied before the whole image is read.
    for (int step = 0; step < 8; ++step) {
        answerBytes(readAnswer(Bytes(32, '\x05')));
        loop.advance(100);
    }
    loop.advance(6 * 3000);
    EXPECT_EQ(status(), "Нет ответа от устройства");
    EXPECT_EQ(engine.BytesRead, 256);
    EXPECT_EQ(form.E_RadioNetID.Text(), "1");
    EXPECT_EQ(form.E_IntfNetID.Text(), "1");
}

TEST_F(EngineTest, RetryBudgetIsSharedByTheWholeOperation) {
    engine.read(0);
    loop.advance(3000);  // one repetition used
    answerBytes(readAnswer(pattern(32)));
    // The next request waits for the repeated request's own answer, which never comes.
    loop.advance(4000);
    ASSERT_EQ(lastSent(), readRequest(32, 32));
    // Four repetitions of the second request plus the one already spent on the first make five,
    // the same budget a silent modem gets.
    loop.advance(4 * 3000);
    EXPECT_EQ(sentCount(), 3u + 4u);  // two requests and one repetition, then the last four
    loop.advance(3000);
    EXPECT_EQ(status(), "Нет ответа от устройства");
}

TEST_F(EngineTest, ForeignBytesOnlyRestartTheWait) {
    engine.read(0);
    loop.advance(2000);
    // Bytes that form no frame arrive at 2000 ms; the repetition then comes at 5000 ms, a full
    // 3000 ms after them, not at 3000 ms.
    receive("garbage/12!\r\n");
    loop.advance(2999);
    EXPECT_EQ(sentCount(), 1u);
    loop.advance(1);
    EXPECT_EQ(sentCount(), 2u);
}

TEST_F(EngineTest, FrameWithUnknownResultCodeDoesNotBlockTheNextAnswer) {
    engine.read(0);
    // A frame whose result code the engine does not handle changes nothing, so the read answer
    // right after it is still taken and adds 32 bytes.
    answer("FFFE090B");
    answerBytes(readAnswer(pattern(32)));
    EXPECT_EQ(engine.BytesRead, 32);
}

// ---- A port that cannot be opened

TEST_F(FormEngineTest, PortThatCannotBeOpenedEndsTheOperationAtOnceWithItsReason) {
    form.Port1.Settings().setPortName("/dev/ttyUSB7");
    // The device refuses to open with this code and text; the status names the port and the
    // reason, nothing is sent, and 20000 ms later the text is unchanged because no later tick
    // tries again.
    device->setOpenError({16, "busy"});
    form.ToolButton2.click();
    EXPECT_EQ(status(), "Порт /dev/ttyUSB7 не открыт: busy");
    EXPECT_FALSE(engine.Timer1.Enabled());
    EXPECT_EQ(sentCount(), 0u);
    loop.advance(20000);
    EXPECT_EQ(status(), "Порт /dev/ttyUSB7 не открыт: busy");
}

// ---- Answers that belong to other requests

TEST_F(EngineTest, AnswerEchoingAnotherCommandIsIgnored) {
    engine.read(0);
    // Neither answer is taken: the acknowledgement-with-data echoes another command, and the Ok
    // answer carries 31 bytes where 32 were asked; neither adds bytes or brings a new request
    // within 100 ms.
    answerBytes(fromHex("FFFE000C").value() + pattern(32));  // a write's echo, with data
    answerBytes(modem::answerTo(readRequest(0, 0), modem::Result::Ok, pattern(31)));  // short
    loop.advance(100);
    EXPECT_EQ(engine.BytesRead, 0);
    EXPECT_EQ(sentCount(), 1u);
    answerBytes(readAnswer(pattern(32)));
    EXPECT_EQ(engine.BytesRead, 32);
}

// A modem slower than the repeat time answers both the request and its repetition; the
// second answer must not be taken for the next request's.
TEST_F(EngineTest, LateAnswerToARepeatedReadIsNotAppendedTwice) {
    const Bytes memory = pattern(511);
    engine.read(0);
    loop.advance(3000);  // repeated
    ASSERT_EQ(sentCount(), 2u);
    loop.advance(60);
    // Answers at 3060 ms and about 6060 ms both fit the first request, yet BytesRead is only 32
    // after both, and the finished image equals the memory byte for byte.
    answerBytes(readAnswer(memory.substr(0, 32)));  // the first copy's answer, late
    loop.advance(100);
    EXPECT_EQ(sentCount(), 2u);  // the next request waits for the repetition's answer
    loop.advance(2900);
    answerBytes(readAnswer(memory.substr(0, 32)));  // the repetition's answer
    EXPECT_EQ(engine.BytesRead, 32);
    loop.advance(100);
    ASSERT_EQ(lastSent(), readRequest(32, 32));
    for (int address = 32; address < 511; address += 32) {
        answerBytes(readAnswer(memory.substr(address, 32)));
        loop.advance(100);
    }
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].ok());
    EXPECT_EQ(results[0].image, memory);
}

// The same guard for writes: the first chunk's two acknowledgements, copy and repetition, are used
// up before the second chunk is sent, so the write finishes only on a third acknowledgement.
TEST_F(EngineTest, LateAcknowledgementDoesNotAnswerTheNextChunk) {
    const Bytes image = pattern(32);
    engine.write(image);
    loop.advance(3000);  // the first chunk repeated
    answerBytes(Ack);    // late acknowledgement of the first copy
    loop.advance(100);
    answerBytes(Ack);  // the repetition's
    loop.advance(100);
    ASSERT_EQ(lastSent(), writeRequest(16, image.substr(16)));
    loop.advance(1000);  // the second chunk is not answered yet
    EXPECT_TRUE(results.empty());
    answerBytes(Ack);
    loop.advance(100);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].text, "Write OK");
}

TEST_F(EngineTest, RepetitionWhoseFirstCopyWasLostGoesOnAfterTheWait) {
    engine.read(0);
    loop.advance(3000);  // the first copy got no answer at all
    answerBytes(readAnswer(pattern(32)));
    // It waits as long as the copies lay apart, and a little more.
    loop.advance(3999);
    EXPECT_EQ(sentCount(), 2u);
    loop.advance(1);
    // The next request goes out at 7000 ms, 4000 ms after the answer that came at 3000 ms.
    EXPECT_EQ(lastSent(), readRequest(32, 32));
}

// ---- Speed detection

TEST_F(EngineTest, SpeedDetectionTriesFastestFirstWithGrowingWaits) {
    engine.detect();
    EXPECT_EQ(sentCount(), 0u);  // the first step comes with the first tick
    struct Try {
        int baud;
        std::uint64_t at;
    };
    // Waits between tries grow 200, 300, 400, 500, 600, 700, 800, then 1900 and 2000 ms, and 300
    // bit/s gets 2100 ms to answer, ending at 9600 ms.
    const Try tries[] = {{115200, 100}, {57600, 300}, {38400, 600}, {19200, 1000}, {9600, 1500},
                         {4800, 2100},  {2400, 2800}, {1200, 3600}, {600, 5500},   {300, 7500}};
    loop.advance(9600 - 1);
    ASSERT_EQ(sentCount(), std::size(tries));
    const auto times = sentTimes();
    // Each try applies its speed to the device before sending the probe, so the last applied
    // setting is 300.
    const auto settings = device->applied();
    for (std::size_t i = 0; i < std::size(tries); ++i) {
        EXPECT_EQ(times[i], tries[i].at) << tries[i].baud;
        EXPECT_EQ(sent()[i], hex("FFFE0A01"));
    }
    EXPECT_EQ(settings.back().BaudRate(), 300);
    EXPECT_EQ(status(), "Try 300 Baud");
    loop.advance(1);  // 300 bit/s had 2100 ms
    EXPECT_EQ(status(), "Error determinating Baud");
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].code, ModemResult::Code::NoBaud);
    // The detection ends there, and the port keeps the speed it had before.
    loop.advance(30000);
    EXPECT_EQ(sentCount(), std::size(tries));
    EXPECT_FALSE(engine.Timer1.Enabled());
    EXPECT_FALSE(port.Active());
    // After a failed detection the port is back at the speed it had before detect was called,
    // 19200 here.
    EXPECT_EQ(port.Settings().BaudRate(), 19200);
}

TEST_F(FormEngineTest, SpeedDetectionStopsAtTheAnsweringSpeed) {
    form.ToolButton4.click();
    loop.advance(1500);  // 115200, 57600, 38400, 19200, then 9600
    ASSERT_EQ(form.Port1.Settings().BaudRate(), 9600);
    ASSERT_EQ(sentCount(), 5u);
    answer("FFFE000A");
    // An answer with no text after its header is shown as version 2.1.17; when the modem sends
    // text, as in the next test, that text is shown.
    EXPECT_EQ(status(), "Скорость=9600 Bps   Версия: 2.1.17");
    EXPECT_EQ(form.ST_Version.Caption(), "Версия: 2.1.17");
    loop.advance(100);
    // The port closes and the timer stops on the next tick, and the port keeps the speed that
    // answered.
    EXPECT_FALSE(form.Port1.Active());
    EXPECT_FALSE(engine.Timer1.Enabled());
    EXPECT_EQ(sentCount(), 5u);
    EXPECT_EQ(form.Port1.Settings().BaudRate(), 9600);
}

TEST_F(FormEngineTest, SpeedDetectionShowsTheVersionTheModemSends) {
    form.ToolButton4.click();
    loop.advance(100);
    answerBytes(hex("FFFE000A") + "2.2.05");
    EXPECT_EQ(status(), "Скорость=115200 Bps   Версия: 2.2.05");
    EXPECT_EQ(form.ST_Version.Caption(), "Версия: 2.2.05");
}

// ---- Remote mode

TEST_F(EngineTest, RemoteRequestsCarryTheRelayPrefixAndTheFirstAcknowledgementIsDropped) {
    engine.setRemote(true);
    EXPECT_EQ(engine.RemoteMode, 1);
    engine.read(0);
    // In remote mode every request is preceded by the relay payload, and the local modem's
    // acknowledgement of it is dropped without sending anything or counting as the read answer.
    EXPECT_EQ(lastSent(), hex("FFFEBF01") + readRequest(0, 32));
    answer("FFFE00BF");  // the local modem took it
    loop.advance(100);
    EXPECT_EQ(sentCount(), 1u);
    answerBytes(readAnswer(pattern(32)));
    EXPECT_EQ(engine.BytesRead, 32);
    loop.advance(100);
    EXPECT_EQ(lastSent(), hex("FFFEBF01") + readRequest(32, 32));
    engine.setRemote(false);
    EXPECT_EQ(engine.RemoteMode, 0);
}

TEST_F(EngineTest, AcknowledgementAndRemoteAnswerInOneChunkAreBothHandled) {
    engine.setRemote(true);
    engine.read(0);
    // The codec splits two frames that arrive in one chunk, so the acknowledgement and the remote
    // answer are both handled by a single receive.
    receive(engine.Protocol_Ascii1.Encode(hex("FFFE00BF")) +
            engine.Protocol_Ascii1.Encode(readAnswer(pattern(32))));
    EXPECT_EQ(engine.BytesRead, 32);
}

// ---- Reset

TEST_F(EngineTest, ResetWithoutAnswerReportsItAfterOneSecond) {
    // A reset is sent once and never repeated; its wait is 1000 ms rather than the 3000 ms used
    // for reads and writes.
    engine.reset();
    EXPECT_EQ(sent(), std::vector<Bytes>{hex("FFFE1301")});
    EXPECT_TRUE(port.Active());
    loop.advance(999);
    EXPECT_NE(status(), "Нет ответа от устройства");
    loop.advance(1);
    EXPECT_EQ(status(), "Нет ответа от устройства");
    EXPECT_FALSE(port.Active());
    EXPECT_FALSE(engine.Timer1.Enabled());
}

TEST_F(EngineTest, ResetAnsweredClosesThePortQuietly) {
    engine.reset();
    loop.advance(300);
    answer("FFFE0013");
    loop.advance(100);
    EXPECT_FALSE(port.Active());
    EXPECT_FALSE(engine.Timer1.Enabled());
    // An answered reset leaves no status text: the port closes on the next tick without a message
    // or a repetition.
    EXPECT_EQ(status(), "");
    EXPECT_EQ(sentCount(), 1u);
}

TEST_F(EngineTest, ResetInRemoteModeGoesToTheRemoteModem) {
    engine.setRemote(true);
    engine.reset();
    // The relay prefix goes in front of the reset request as well.
    EXPECT_EQ(lastSent(), hex("FFFEBF01FFFE1301"));
}

// ---- Lamps and the reader hand-over

TEST_F(FormEngineTest, LampsFlashOnSendAndReceive) {
    // The first 300 ms let the flashes made at start-up end, so the TX lamp is gray before the
    // read begins.
    loop.advance(300);  // the start-up flashes are over
    ASSERT_EQ(form.UartLeds1.Lamps(TUartLeds::TX).Color(), colors::clGray);
    form.ToolButton2.click();
    loop.advance(50);
    EXPECT_EQ(form.UartLeds1.Lamps(TUartLeds::TX).Color(), colors::clRed);
    EXPECT_EQ(form.UartLeds1.Lamps(TUartLeds::RX).Color(), colors::clGreen);
    answerBytes(readAnswer(pattern(32)));
    loop.advance(50);
    EXPECT_EQ(form.UartLeds1.Lamps(TUartLeds::RX).Color(), colors::clLime);
}

TEST_F(EngineTest, ChunksFromTheReaderAreHandledOnTheLoopThread) {
    engine.read(0);
    const Bytes frame = engine.Protocol_Ascii1.Encode(readAnswer(pattern(32)));
    // The frame is split after ten bytes; the fake device's reader posts each piece, and the codec
    // must join them across the two receives.
    device->inject(frame.substr(0, 10));
    device->inject(frame.substr(10));
    // Only the loop runs handlers: wait (in real time) for the reader to post both chunks.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Pending events are run on the test thread until the data arrives or 5 real seconds pass, so
    // a lost chunk fails the check instead of hanging the test.
    while (engine.BytesRead == 0 && std::chrono::steady_clock::now() < deadline) {
        loop.processPendingEvents();
        std::this_thread::yield();
    }
    EXPECT_EQ(engine.BytesRead, 32);
}

}  // namespace
}  // namespace voz
