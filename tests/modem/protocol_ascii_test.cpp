/*
 * Tests TProtocol_Ascii, which frames payloads as '/' or '#', upper-case hex, '!', a one-byte
 * checksum and CRLF, and decodes such text fed to PutString in chunks of any size. A completed
 * frame is held until TakeAnswer takes it. Frames that fail any rule are dropped silently and
 * return the codec to idle. RxState carries phase and flag bits between chunks, and RxData holds
 * the partial payload.
 */
#include "modem/protocol_ascii.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace voz {
namespace {

Bytes bytesOf(std::initializer_list<int> values) {
    Bytes out;
    // Takes ints so bytes above 0x7F can be written without char-sign casts.
    for (int v : values) out += static_cast<char>(v);
    return out;
}

// A frame with `n` payload bytes 0, 1, 2, ... and a checksum that may be forced.
Bytes frameOfLength(std::size_t n, std::optional<std::uint8_t> checksum = std::nullopt) {
    Bytes payload;
    for (std::size_t i = 0; i < n; ++i) payload += static_cast<char>(i);
    Bytes frame = "/";
    for (char c : payload) frame += ByteToHex(static_cast<std::uint8_t>(c));
    // The checksum is the payload sum modulo 256, so a correct frame results unless one is forced.
    return frame + "!" + ByteToHex(checksum.value_or(FrameSum(payload))) + "\r\n";
}

TEST(ByteToHexTest, UpperCaseHighNibbleFirst) {
    EXPECT_EQ(ByteToHex(0x00), "00");
    EXPECT_EQ(ByteToHex(0x0F), "0F");
    EXPECT_EQ(ByteToHex(0xAB), "AB");
    EXPECT_EQ(ByteToHex(0xF0), "F0");
}

TEST(ResultTextsTest, FixedTexts) {
    EXPECT_EQ(ResultTexts[0], "OK");
    EXPECT_EQ(ResultTexts[1], "Недопустимая команда ");
    EXPECT_EQ(ResultTexts[2], "Недопустимый параметр");
    EXPECT_EQ(ResultTexts[3], "Команда не может быть выполнена");
    for (int code = 4; code <= 7; ++code) EXPECT_EQ(ResultTexts[code], "Reserved");
}

TEST(EncodeTest, Frames) {
    const TProtocol_Ascii codec;
    // FF+00+86 = 0x185, giving checksum 85. 80+80+00 = 0x100, giving 00. Payloads shorter than
    // three bytes encode to an empty string.
    EXPECT_EQ(codec.Encode(bytesOf({0xFF, 0x00, 0x86})), "/FF0086!85\r\n");
    EXPECT_EQ(codec.Encode(bytesOf({0xAB, 0x00, 0x00})), "/AB0000!AB\r\n");
    EXPECT_EQ(codec.Encode(bytesOf({0x80, 0x80, 0x00})), "/808000!00\r\n");
    EXPECT_EQ(codec.Encode(bytesOf({0x01, 0x02})), "");
    EXPECT_EQ(codec.Encode(""), "");
}

// A rejected case leaves answer empty and code NoResult.
struct DecodeCase {
    const char* name;
    Bytes text;
    std::optional<Bytes> answer = std::nullopt;  // what TakeAnswer yields; none: nothing held
    std::uint8_t code = NoResult;
};

class DecodeTest : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTest, WholeText) {
    const DecodeCase& c = GetParam();
    TProtocol_Ascii codec;
    codec.PutString(c.text);
    EXPECT_EQ(codec.ResultCode(), c.code);
    if (c.answer) {
        // A valid frame stays in the codec with the Held bit set until it is taken.
        EXPECT_EQ(codec.RxState & rx::Held, rx::Held);
        EXPECT_EQ(codec.TakeAnswer(), *c.answer);
    } else {
        EXPECT_EQ(codec.TakeAnswer(), "");
    }
    // Once taken, or after a rejection, the codec must be idle with no leftover payload.
    EXPECT_EQ(codec.RxState, 0);
    EXPECT_EQ(codec.RxData, "");
}

// Feeding one character at a time checks that state carried across calls gives the same outcome as
// one call.
TEST_P(DecodeTest, OneCharacterPerChunk) {
    const DecodeCase& c = GetParam();
    TProtocol_Ascii codec;
    for (char ch : c.text) codec.PutString(std::string(1, ch));
    EXPECT_EQ(codec.ResultCode(), c.code);
    EXPECT_EQ(codec.TakeAnswer(), c.answer.value_or(""));
}

INSTANTIATE_TEST_SUITE_P(
    Frames, DecodeTest,
    testing::Values(
        DecodeCase{"Ok", "/FFFE00!FD\r\n", bytesOf({0xFF, 0xFE, 0x00}), 0},
        DecodeCase{"HashStart", "#FFFE00!FD\r\n", bytesOf({0xFF, 0xFE, 0x00}), 0},
        DecodeCase{"ChecksumZero", "/808000!00\r\n", bytesOf({0x80, 0x80, 0x00}), 0},
        DecodeCase{"RefusalCode1", "/FFFE01!FE\r\n", bytesOf({0xFF, 0xFE, 0x01}), 1},
        DecodeCase{"Code6", "/FFFE06!03\r\n", bytesOf({0xFF, 0xFE, 0x06}), 6},
        DecodeCase{"Code9IsReserved", "/FFFE09!06\r\n", bytesOf({0xFF, 0xFE, 0x09}), 7},
        DecodeCase{"JunkBeforeStart", "xx\r\n!/FFFE00!FD\r\n", bytesOf({0xFF, 0xFE, 0x00}), 0},
        DecodeCase{"SecondStartRestarts", "/0102/FFFE00!FD\r\n", bytesOf({0xFF, 0xFE, 0x00}), 0},
        DecodeCase{"LaterFrameIgnoredWhileHeld", "/FFFE00!FD\r\n/FFFE01!FE\r\n",
                   bytesOf({0xFF, 0xFE, 0x00}), 0},
        DecodeCase{"TwoBytePayload", "/0102!03\r\n"},
        DecodeCase{"ChecksumMismatch", "/FFFE00!FE\r\n"},
        DecodeCase{"LowerCaseDigits", "/fffe00!fd\r\n"},
        DecodeCase{"LowerCaseChecksum", "/FFFE00!fd\r\n"},
        DecodeCase{"PunctuationIsNoDigit", "/FFFE0:!00\r\n"},  // ':' is not 3
        DecodeCase{"BangInsideByte", "/FFFE0!FD\r\n"}, DecodeCase{"CrThenOther", "/FFFE00!FD\rX\n"},
        DecodeCase{"LfWithoutCr", "/FFFE00!FD\n"}, DecodeCase{"OneChecksumDigit", "/FFFE00!F\r\n"},
        DecodeCase{"ThreeChecksumDigits", "/FFFE00!FD0\r\n"}),
    [](const testing::TestParamInfo<DecodeCase>& info) { return std::string(info.param.name); });

TEST(DecodeTest, HeldAnswerStaysUntilTaken) {
    TProtocol_Ascii codec;
    codec.PutString("/FFFE00!FD\r\n");
    EXPECT_EQ(codec.ResultCode(), 0);
    // ResultCode only looks at the held frame. TakeAnswer is what clears it.
    EXPECT_EQ(codec.ResultCode(), 0);  // asking does not consume
    codec.PutString("/FFFE01!FE\r\n");
    EXPECT_EQ(codec.TakeAnswer(), bytesOf({0xFF, 0xFE, 0x00}));
    // The second frame arrived while the first was held, so nothing remains after taking.
    EXPECT_EQ(codec.ResultCode(), NoResult);  // the frame sent meanwhile is lost
}

TEST(DecodeTest, TakeAnswerLeavesAPartialFrameAlone) {
    TProtocol_Ascii codec;
    codec.PutString("/FFFE");
    // A partial frame yields nothing, and the following chunk still completes it.
    EXPECT_EQ(codec.TakeAnswer(), "");
    codec.PutString("00!FD\r\n");
    EXPECT_EQ(codec.TakeAnswer(), bytesOf({0xFF, 0xFE, 0x00}));
}

TEST(DecodeTest, ResetDropsPartialAndHeldFrames) {
    TProtocol_Ascii codec;
    codec.PutString("/FFFE00!FD\r\n");
    // Reset clears a held answer and also a half-received frame, so its tail is treated as junk.
    codec.Reset();
    EXPECT_EQ(codec.ResultCode(), NoResult);
    codec.PutString("/FFFE");
    codec.Reset();
    codec.PutString("00!FD\r\n");
    EXPECT_EQ(codec.ResultCode(), NoResult);
    EXPECT_EQ(codec.RxState, 0);
}

TEST(DecodeTest, RejectedAtBangLeavesCodecIdle) {
    TProtocol_Ascii codec;
    // A two-byte payload is rejected as soon as '!' arrives, without waiting for the checksum or
    // line end.
    codec.PutString("/0102!");
    EXPECT_EQ(codec.RxState, 0);
    EXPECT_EQ(codec.RxData, "");
}

TEST(DecodeTest, HashStartIsMarkedInState) {
    TProtocol_Ascii codec;
    codec.PutString("#FF");
    EXPECT_EQ(codec.RxState, rx::PhasePayload | rx::HashStart);
    codec.PutString("F");
    // One hex digit without its partner sets Pending, carrying half a byte into the next chunk.
    EXPECT_EQ(codec.RxState, rx::PhasePayload | rx::HashStart | rx::Pending);
}

TEST(ReassemblyTest, EveryChunkSizeGivesTheSameAnswer) {
    Bytes payload = bytesOf({0xFF, 0xFE, 0x00, 0x00});
    // i*37 wraps through many byte values, including 0x00 and values above 0x7F.
    for (int i = 0; i < 32; ++i) payload += static_cast<char>(i * 37);
    TProtocol_Ascii codec;
    const Bytes frame = codec.Encode(payload);
    // The 36-byte payload encodes to 1+72+1+2+2 = 78 characters, so chunk sizes run from 1 to 78.
    // The same codec is reused, which also checks that taking the answer leaves it ready.
    for (std::size_t size = 1; size <= frame.size(); ++size) {
        SCOPED_TRACE(size);
        for (std::size_t pos = 0; pos < frame.size(); pos += size) {
            // Before the last chunk arrives, no result may be visible.
            EXPECT_EQ(codec.ResultCode(), NoResult);
            codec.PutString(std::string_view(frame).substr(pos, size));
        }
        EXPECT_EQ(codec.ResultCode(), 0);
        EXPECT_EQ(codec.TakeAnswer(), payload);
    }
}

TEST(LimitTest, EncodedPayloadsRoundTripUpTo256Bytes) {
    TProtocol_Ascii codec;
    for (std::size_t n = 3; n <= 256; ++n) {
        SCOPED_TRACE(n);
        Bytes payload;
        // Bytes count down from 255. The payload starts FF FE and the third byte is at least 2, so
        // every length decodes the same way.
        for (std::size_t i = 0; i < n; ++i) payload += static_cast<char>(255 - i);
        codec.PutString(codec.Encode(payload));
        EXPECT_EQ(codec.TakeAnswer(), payload);
    }
}

TEST(LimitTest, Payload256AcceptedWith257RejectedWhateverItsChecksum) {
    TProtocol_Ascii codec;
    // The payload is bytes 0 to 255, exactly at the limit.
    codec.PutString(frameOfLength(256));
    EXPECT_EQ(codec.TakeAnswer().size(), 256u);

    for (int sum = 0; sum < 256; ++sum) {
        // Forcing every one of the 256 checksums means one of them is the true sum, so the
        // rejection can only come from the length.
        codec.PutString(frameOfLength(257, static_cast<std::uint8_t>(sum)));
        ASSERT_EQ(codec.RxState & rx::Held, 0) << "checksum " << sum;
    }
    EXPECT_EQ(codec.RxState, 0);
    EXPECT_EQ(codec.RxData, "");
}

TEST(LimitTest, EncodeHasNoUpperLimit) {
    const Bytes frame = TProtocol_Ascii().Encode(Bytes(1000, '\x11'));
    // One '/', 2000 hex digits, '!', two checksum digits and CRLF make 2006 characters, well past
    // the 256-byte decode limit.
    EXPECT_EQ(frame.size(), 1 + 2000 + 1 + 2 + 2u);
}

}  // namespace
}  // namespace voz
