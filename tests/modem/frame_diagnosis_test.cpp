/*
 * Pins diagnoseFrame, which scans text for one ASCII frame and returns either the payload with its
 * result code or a sentence naming where and why the frame failed. Offsets in those sentences
 * count characters from zero at the start of the text.
 */
#include "modem/frame_diagnosis.h"

#include <gtest/gtest.h>

namespace voz {
namespace {

// The junk before '/' is skipped. FF+FE+01 = 0x1FE, whose low byte FE is the checksum. The third
// payload byte, 01, becomes the result code.
TEST(FrameDiagnosisTest, AcceptedFrameGivesAnswerAndCode) {
    const FrameDiagnosis d = diagnoseFrame("junk/FFFE01!FE\r\n");
    ASSERT_TRUE(d.answer);
    EXPECT_EQ(*d.answer, "\xFF\xFE\x01");
    EXPECT_EQ(d.resultCode, 1);
    EXPECT_EQ(d.fault, "");
}

TEST(FrameDiagnosisTest, RejectionReasons) {
    struct Case {
        const char* text;
        const char* fault;
    };
    // In "/FFFe00", '/' sits at offset 0, so the lower-case 'e' is at offset 4. Each case is built
    // to fail in exactly one way.
    const Case cases[] = {
        {"/0102!03\r\n", "too short: 2 payload byte(s), at least 3 needed"},
        {"/FFFe00!FD\r\n", "bad digit 'e' at offset 4 (upper-case hex expected)"},
        {"/FFFE00!FE\r\n", "checksum mismatch: frame says FE, payload sums to FD"},
        {"/FFFE0!FD\r\n", "'!' in the middle of a byte at offset 6"},
        {"/FFFE00!FD\rX", "CR not followed by LF at offset 11"},
        {"/FFFE00!FD\n", "expected CR after the checksum, got LF at offset 10"},
        {"/FFFE00!FD", "incomplete: the text ends inside a frame"},
        {"/FFFE00\r\n", "incomplete: the line ends before '!' and the checksum"},
        {"/FFFE00!F\r\n", "incomplete: the checksum needs two digits"},
        {"FFFE00!FD\r\n", "no frame start ('/' or '#')"},
        {"", "no frame start ('/' or '#')"},
    };
    for (const Case& c : cases) {
        const FrameDiagnosis d = diagnoseFrame(c.text);
        EXPECT_FALSE(d.answer) << c.text;
        EXPECT_EQ(d.fault, c.fault) << c.text;
    }
}

// Every payload byte is 01 and the checksum matches, so the length alone is what gets rejected.
TEST(FrameDiagnosisTest, OversizedFrameIsNamed) {
    Bytes frame = "/";
    for (int i = 0; i < 257; ++i) frame += "01";
    frame += "!01\r\n";  // 257 bytes sum to 0x101
    EXPECT_EQ(diagnoseFrame(frame).fault, "longer than 256 payload bytes");
}

}  // namespace
}  // namespace voz
