#include "base/checksums.h"

#include <gtest/gtest.h>

#include <string>

namespace voz {
namespace {

std::string b(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out += static_cast<char>(v);
    return out;
}

struct AsciiCase {
    const char* text;
    std::size_t pairs;
    int sum;
};

TEST(Checksums, ZeredaAsciiSumTable) {
    const AsciiCase cases[] = {
        {"01000A", 3, 0x0B},  // the body of the Zereda test frame to device 1
        {"", 0, 0x00},        // a count of 0 gives 0
        {"FF", 0, 0x00},
        {"FF01", 2, 0x00},  // modulo 256
        {"ff01", 2, 0x00},  // either case
        {"FFFF", 2, 0xFE},
        {"0G05", 2, 0x05},  // an invalid pair counts 0
        {"0 05", 2, 0x05},
        {"FF0086", 3, 0x85},                 // as the modem codec's example /FF0086!85
        {"1234567", 3, 0x12 + 0x34 + 0x56},  // trailing odd digit left out by the count
        {"12", 5, 0x12},                     // pairs past the end count 0
        {"123", 2, 0x12},                    // a half pair at the end counts 0
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZeredaAsciiSum(c.text, c.pairs), c.sum) << c.text << " / " << c.pairs;
}

struct ByteCase {
    std::string bytes;
    int binCheck;
    int crc;
    const char* psc;
    int ce68;
};

TEST(Checksums, ByteChecksTable) {
    const ByteCase cases[] = {
        {b({}), 0xFF, 0xFFFF, "00", 0x00},
        {b({0x00}), 0xFF, 0x40BF, "00", 0x00},              // the BIN report of one zero byte
        {b({0x01, 0x00, 0x0A}), 0xF4, 0x07A0, "0B", 0x00},  // Zereda BIN test frame body, N = 1
        {b({0x01, 0x00}), 0xFE, 0x2000, "01", 0x00},  // Меркурий 230 / СЭТ-4ТМ CRC, N = 1
        {b({0x00, 0x00, 0x00, 0x01, 0x28}), 0xD6, 0x8E25, "29", 0x01},  // Меркурий 200.02, N = 1
        {b({0x1B, 0x00, 0x0A}), 0xEE, 0xC081, "25", 0x00},
        {b({0x01, 0x52, 0x31, 0x03}), 0x9E, 0x98F5, "87", 0x03},  // a ЦЭ68 frame: 0x52 + 0x31
        {std::string("123456789"), 0xCE, 0x4B37, "DD", 0x73},
        {b({0xFF, 0xFF, 0xFF, 0xFF}), 0xFF, 0xB001, "FC", 0x7E},
        {b({0x11, 0x03, 0x00, 0x6B, 0x00, 0x03}), 0x85, 0x8776, "82", 0x6E},  // Modbus reference
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.bytes));
        EXPECT_EQ(ZeredaBinCheck(c.bytes), c.binCheck);
        EXPECT_EQ(Crc16Modbus(c.bytes), c.crc);
        EXPECT_EQ(PscSum(c.bytes), c.psc);
        EXPECT_EQ(Ce68Sum7(c.bytes), c.ce68);
    }
}

TEST(Checksums, ZeredaBinCheckIsTheComplementOfTheXor) {
    EXPECT_EQ(ZeredaBinCheck(b({0x01, 0x52, 0x31, 0x03})), 0xFF ^ 0x01 ^ 0x52 ^ 0x31 ^ 0x03);
    EXPECT_EQ(ZeredaBinCheck(b({0x01, 0x00})), 0xFE);  // СЭТ-4ТМ (CS), N = 1
}

TEST(Checksums, Crc16ModbusPublishedValues) {
    EXPECT_EQ(Crc16Modbus("123456789"), 0x4B37);
    // A frame followed by its CRC, low byte first, leaves a zero register.
    std::string frame = b({0x11, 0x03, 0x00, 0x6B, 0x00, 0x03});
    EXPECT_EQ(Crc16Modbus(frame), 0x8776);  // the Modbus reference example: 76 87 on the line
    const auto crc = Crc16Modbus(frame);
    frame += static_cast<char>(crc & 0xFF);
    frame += static_cast<char>(crc >> 8);
    EXPECT_EQ(Crc16Modbus(frame), 0x0000);
}

TEST(Checksums, PscSumIsUpperCaseAndCountsTheLengthModulo65536) {
    EXPECT_EQ(PscSum(b({0xAB})), "AB");
    EXPECT_EQ(PscSum(b({0x0A, 0x01})), "0B");
    EXPECT_EQ(PscSum(std::string(65536, '\x01')), "00");  // sums nothing
    EXPECT_EQ(PscSum(std::string(65537, '\x01')), "01");  // only the first byte
    EXPECT_EQ(PscSum("#00131415R"), "04");                // the ПСЧ test frame to meter 1
}

TEST(Checksums, Ce68Sum7SkipsTheFirstAndLastByte) {
    EXPECT_EQ(Ce68Sum7(b({0x01, 0x52, 0x31, 0x03})), 0x03);
    EXPECT_EQ(Ce68Sum7(b({0x7F, 0x7F})), 0x00);
    EXPECT_EQ(Ce68Sum7(b({0x7F})), 0x00);
    EXPECT_EQ(Ce68Sum7(b({0x00, 0x80, 0x00})), 0x00);
    EXPECT_EQ(Ce68Sum7(b({0xFF, 0x41, 0xFF})), 0x41);
}

}  // namespace
}  // namespace voz
