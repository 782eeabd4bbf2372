/*
 * Tests vozctl's frame encode and decode commands. A frame is shown as a start character, hex
 * payload, '!' and a checksum byte. That byte is the low byte of the payload's sum: FF + 00 + 86 =
 * 0x185 gives 85. Decode prints the payload and a result line, and both commands exit non-zero
 * with a reason when input is malformed.
 */
#include <gtest/gtest.h>

#include "vozctl_runner.h"

namespace {

TEST(FrameCliTest, EncodePrintsFrameWithoutLineEnd) {
    const VozctlResult r = runVozctl({"frame", "encode", "FF0086"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "/FF0086!85\n");
}

TEST(FrameCliTest, EncodeRawWritesExactBytes) {
    // Spaces between the bytes are accepted. The raw form ends in "\r\n": FF + FE + 0A + 01 =
    // 0x208 gives checksum 08.
    const VozctlResult r = runVozctl({"frame", "encode", "--raw", "FF FE 0A 01"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "/FFFE0A01!08\r\n");
}

TEST(FrameCliTest, DecodePrintsPayloadAndResult) {
    struct Case {
        std::string text;
        std::string out;
    };
    // Decode accepts the line end typed as the literal text "\r\n" or as real CR LF, and a frame
    // starting with '#'.
    const Case cases[] = {
        {"/FFFE00!FD", "payload: FF FE 00\nresult: 0 OK\n"},
        {"/FFFE00!FD\\r\\n", "payload: FF FE 00\nresult: 0 OK\n"},
        {"/FFFE01!FE\r\n", "payload: FF FE 01\nresult: 1 Недопустимая команда \n"},
        {"#FFFE09!06", "payload: FF FE 09\nresult: 7 Reserved\n"},
    };
    for (const Case& c : cases) {
        const VozctlResult r = runVozctl({"frame", "decode", c.text});
        EXPECT_EQ(r.exitCode, 0) << c.text << ": " << r.err;
        EXPECT_EQ(r.out, c.out) << c.text;
    }
}

TEST(FrameCliTest, FailuresExitNonZeroWithReason) {
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string errPart;
    };
    // FD is the correct sum for FF FE 00, so FE is a mismatch. Two payload bytes are too few, and
    // lowercase hex is refused. decode failures exit with 1, encode argument errors with 2, and
    // neither prints to stdout.
    const Case cases[] = {
        {{"frame", "decode", "/FFFE00!FE"}, 1, "checksum mismatch"},
        {{"frame", "decode", "/0102!03"}, 1, "too short"},
        {{"frame", "decode", "/FFfE00!FD"}, 1, "bad digit 'f'"},
        {{"frame", "decode", "/FFFE00!F"}, 1, "incomplete"},
        {{"frame", "decode", "/FFFE00!FD\\rX"}, 1, "CR not followed by LF"},
        {{"frame", "encode", "0102"}, 2, "at least 3 payload bytes"},
        {{"frame", "encode", "FG00"}, 2, "not a hexadecimal byte string"},
    };
    for (const Case& c : cases) {
        const VozctlResult r = runVozctl(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args.back();
        EXPECT_NE(r.err.find(c.errPart), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "") << c.args.back();
    }
}

TEST(FrameCliTest, OversizedFrameRejected) {
    std::string text = "/";
    // 257 bytes of 01 sum to 0x101, so the checksum 01 matches and length is the only fault.
    for (int i = 0; i < 257; ++i) text += "01";
    text += "!01";
    const VozctlResult r = runVozctl({"frame", "decode", text});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("longer than 256"), std::string::npos) << r.err;
}

}  // namespace
