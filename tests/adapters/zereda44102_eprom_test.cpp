/*
 * Tests the Zereda44102 EPROM image codec. ParseImage reads a hex-text image into
 * TZereda44102Eprom's fields and adapter list, and BuildImage writes them back. Table-driven cases
 * pin single header bytes, descriptor fields, the text block and both checksums. Other cases check
 * the refusals of BuildImage. A seeded sweep builds, parses and rebuilds 200 random
 * configurations, and also checks Assign. Images hold two hex digits per byte, so every offset
 * into an image string is twice the byte offset.
 */
#include "adapters/zereda44102_eprom.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <typeinfo>

#include "adapters/adapter_descriptor.h"
#include "adapters/adapter_registry.h"
#include "adapters/catalogue_adapter.h"
#include "adapters/image_checksum.h"
#include "adapters/unknown_adapter.h"
#include "base/bytes.h"
#include "eprom_image.h"

namespace voz {
namespace {

// One minute in day units, the unit of the Schedule entries; 21:30 is (21 * 60 + 30) * Minute.
constexpr double Minute = 1.0 / 1440;

// Builds the switch instant in 1999 with zero minutes and seconds. The result of EncodeDateTime is
// dereferenced without a check, so callers pass only valid fields; fill keeps days at 28 or below
// for this reason.
TDateTime switchDate(int month, int day, int hour) {
    return *EncodeDateTime({1999, month, day, hour, 0, 0, 0});
}

// Appends a descriptor adapter of the given code made by the factory, with e as its owner.
void addAdapter(TZereda44102Eprom& e, int code) {
    e.Adapters.push_back(CreateDescriptorAdapter(TConcentratorModel::Zereda44102, code, &e));
}

// Builds e's image, records a test failure with the reason text if BuildImage refuses, and returns
// whatever image was produced.
std::string built(TZereda44102Eprom& e) {
    std::string image;
    const TResultCode r = e.BuildImage(image);
    EXPECT_TRUE(r.ok()) << r.Text;
    return image;
}

// --- reading the documented cases ---

struct ParseCase {
    const char* name;
    std::string image;
    TResultCode result;
    // Runs on the parsed object. When it is null, the case expects the PollsPerHour sentinel below
    // to survive, i.e. a refused image leaves the object as it was.
    std::function<void(const TZereda44102Eprom&)> check;
};

TEST(Zereda44102EpromParse, DocumentedCases) {
    // An all-'0' image of full size. Per the first case's name, a zero header needs FF in checksum
    // byte 255, so this string fails checksum 1.
    std::string noChecksum1(2 * 4480, '0');
    std::string wrongChecksum1 = ValidImage({});
    // Puts FE in checksum byte 255, one below the FF a zero header needs.
    WriteHexValue(wrongChecksum1, 255, vcUnsigned, 1, 0xFE);
    // One adapter (byte 14 = 1) with code 1 at 256 and address 7 at 257. Zeroing byte 4352, where
    // checksum 2 sits, breaks only the descriptor checksum.
    std::string wrongChecksum2 = ValidImage({{14, 1}, {256, 1}, {257, 7}});
    WriteHexValue(wrongChecksum2, 4352, vcUnsigned, 1, 0x00);
    // A checksum 1 or format failure leaves the object untouched, while a checksum 2 failure still
    // reads the image. A 256-byte image is padded with zero bytes, so its header still passes
    // checksum 1 while checksum 2 fails.
    const ParseCase cases[] = {
        {"zero header needs FF at 255", ValidImage({}), results::Ok,
         [](const auto& e) { EXPECT_EQ(e.AdapterCount, 0); }},
        {"all zero image fails checksum 1", noChecksum1, ConfigChecksumError, nullptr},
        {"checksum 1 off by one", wrongChecksum1, ConfigChecksumError, nullptr},
        {"checksum 2 wrong still reads adapters", wrongChecksum2, ConfigChecksum2Error,
         [](const auto& e) {
             // The descriptors are read despite the bad checksum 2.
             ASSERT_EQ(e.Adapters.size(), 1u);
             EXPECT_EQ(e.Adapters[0]->Address, 7);
         }},
        {"polls byte 0x85", ValidImage({{9, 0x85}}), results::Ok,
         [](const auto& e) {
             // 0x85 splits into the flag in bit 7 and 5 polls in the low bits; 5 per hour gives 5
             // * 24 = 120 per day.
             EXPECT_EQ(e.PollsPerHour, 5);
             EXPECT_TRUE(e.PollFlag);
             EXPECT_EQ(e.GetPollsPerDay(), 120);
         }},
        {"schedule 06:00 and 18:00", ValidImage({{15, 0x06}, {17, 0x18}}), results::Ok,
         [](const auto& e) {
             // Bytes 15..16 and 17..18 are BCD hour and minute pairs, so 0x18 reads as 18:00.
             // GetPollsPerDay equals ScheduleCount here.
             EXPECT_EQ(e.ScheduleCount, 3);
             EXPECT_EQ(e.GetPollsPerDay(), 3);
             EXPECT_DOUBLE_EQ(e.Schedule[1], 18 * 60 * Minute);
         }},
        {"marked 21:30", ValidImage({{15, 0xA1}, {16, 0x30}}), results::Ok,
         [](const auto& e) {
             // 0xA1 carries the mark in bit 7 and BCD 21 below it. 0x30 is 30 minutes, so entry 0
             // is (21 * 60 + 30) * Minute.
             EXPECT_TRUE(e.ScheduleMarks[0]);
             EXPECT_DOUBLE_EQ(e.Schedule[0], (21 * 60 + 30) * Minute);
         }},
        {"impossible schedule time", ValidImage({{15, 0x25}, {16, 0x00}, {17, 0x07}}), results::Ok,
         [](const auto& e) {
             // 0x25 is no valid hour, so entry 0 reads as -1, yet ScheduleCount is still 3.
             EXPECT_EQ(e.Schedule[0], -1);
             EXPECT_EQ(e.ScheduleCount, 3);
         }},
        {"dealer byte 0x40", ValidImage({{13, 0x40}}), results::Ok,
         [](const auto& e) {
             // 0x40 has a zero low nibble and clear bits 4..5 and 7. It reads as index 3, the same
             // index a default object has (see Defaults).
             EXPECT_EQ(e.DealerIndex, 3);
             EXPECT_EQ(e.DealerMode, 0);
             EXPECT_EQ(e.DealerFlag, 0);
         }},
        {"dealer byte 0xA5", ValidImage({{13, 0xA5}}), results::Ok,
         [](const auto& e) {
             // Index sits in the low nibble (5), mode in bits 4..5 (binary 10 = 2) and the flag in
             // bit 7.
             EXPECT_EQ(e.DealerIndex, 5);
             EXPECT_EQ(e.DealerMode, 2);
             EXPECT_EQ(e.DealerFlag, 1);
         }},
        {"speed byte 0x9C", ValidImage({{12, 0x9C}}), results::Ok,
         [](const auto& e) {
             // Same split as the dealer byte: 0x9C gives index 0xC = 12, mode 01 = 1 and flag 1.
             EXPECT_EQ(e.SpeedIndex, 12);
             EXPECT_EQ(e.SpeedMode, 1);
             EXPECT_EQ(e.SpeedFlag, 1);
         }},
        {"clock correction 95 99", ValidImage({{4366, 0x95}, {4367, 0x99}}), results::Ok,
         [](const auto& e) { EXPECT_EQ(e.ClockCorrection, -5); }},
        {"clock correction 5000", ValidImage({{4366, 0x00}, {4367, 0x50}}), results::Ok,
         [](const auto& e) { EXPECT_EQ(e.ClockCorrection, 5000); }},
        {"clock correction 5001", ValidImage({{4366, 0x01}, {4367, 0x50}}), results::Ok,
         [](const auto& e) { EXPECT_EQ(e.ClockCorrection, -4999); }},
        {"summer switch 13 13 13", ValidImage({{4360, 0x13}, {4361, 0x13}, {4362, 0x13}}),
         results::Ok, [](const auto& e) { EXPECT_EQ(e.SummerSwitch, 0); }},
        {"winter switch 10 31 03", ValidImage({{4363, 0x10}, {4364, 0x31}, {4365, 0x03}}),
         results::Ok, [](const auto& e) { EXPECT_EQ(e.WinterSwitch, switchDate(10, 31, 3)); }},
        {"text after 3 descriptors",
         ValidImage({{14, 3}, {353, 2}, {354, 7}, {355, 4}, {356, 'O'}, {357, 'K'}}), results::Ok,
         [](const auto& e) {
             // Three 32-byte descriptors from 256 put the text block at 352. Its length is read at
             // 353, the parameter at 354 and the period in steps of 50 at 355 (4 gives 200). The
             // characters start at 356.
             EXPECT_TRUE(e.HasText);
             EXPECT_EQ(e.TextParam, 7);
             EXPECT_EQ(e.TextPeriod, 200);
             EXPECT_EQ(e.Text, "OK");
         }},
        {"short image reads as padded with 00", ValidImage({{9, 4}}).substr(0, 512),
         ConfigChecksum2Error, [](const auto& e) { EXPECT_EQ(e.PollsPerHour, 4); }},
        {"not hex text", std::string(8960, 'G'), results::BadValueFormat, nullptr},
        {"odd length", ValidImage({}) + "0", results::BadValueFormat, nullptr},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.name);
        TZereda44102Eprom e;
        e.PollsPerHour = 99;  // shows whether a refused image left the object alone
        EXPECT_EQ(e.ParseImage(c.image), c.result);
        if (c.check)
            c.check(e);
        else
            EXPECT_EQ(e.PollsPerHour, 99);
    }
}

TEST(Zereda44102EpromParse, DescriptorFieldsAndCaption) {
    TZereda44102Eprom e;
    // Code 1, address 12, channel 5 + 8 * 3, line 0x6A, timeout 140, attempts 4,
    // selection bits 0, 9 and 24.
    std::string image = ValidImage({{14, 1},
                                    {256, 1},
                                    {257, 12},
                                    {258, 5 + 8 * 3},
                                    {259, 0x6A},
                                    {260, 140},
                                    {261, 4},
                                    {262, 0xAB},
                                    {282, 0xCD},
                                    {283, 0x01},
                                    {284, 0x02},
                                    {286, 0x01}});
    ASSERT_TRUE(e.ParseImage(image).ok());
    ASSERT_EQ(e.Adapters.size(), 1u);
    const auto& a = *e.Adapters[0];
    EXPECT_EQ(a.Attributes.Code, 1);
    // The caption ends with № and the adapter's address, 12 here.
    EXPECT_EQ(a.Attributes.Caption, "Zereda 4410.3 CT24x3 №12");
    // Byte 258 holds the channel in its low 3 bits and ChannelExtra above them: 5 + 8 * 3 gives 5
    // and 3.
    EXPECT_EQ(a.Channel, 5);
    EXPECT_EQ(a.ChannelExtra, 3);
    // 0x6A splits into BaudIndex in the low nibble (10), LineCodeA in bits 4..5 (2) and LineFlag
    // in bit 6.
    EXPECT_EQ(a.BaudIndex, 10);
    EXPECT_EQ(a.LineCodeA, 2);
    EXPECT_EQ(a.LineFlag, 1);
    EXPECT_EQ(a.Timeout, 140);
    EXPECT_EQ(a.Attempts, 4);
    // Settings is the hex of the 21 bytes from 262, so byte 282 lands at hex offset 40.
    EXPECT_EQ(a.Settings.substr(0, 2), "AB");
    EXPECT_EQ(a.Settings.substr(40, 2), "CD");
    // The selection mask is five bytes from 283, with parameter j in byte 283 + j / 8 at bit j %
    // 8. So 0x01 at 283, 0x02 at 284 and 0x01 at 286 select parameters 0, 9 and 24.
    for (int j = 0; j < a.Count; ++j)
        EXPECT_EQ(a.Parameters[static_cast<std::size_t>(j)].InBase, j == 0 || j == 9 || j == 24)
            << j;
}

TEST(Zereda44102EpromParse, UnregisteredCodeKeepsItsPlaceAndBytes) {
    // Three descriptors sit at 256, 288 and 320. The second has code 250 and address 9, plus
    // arbitrary bytes at 292, 310, 313 and 319 that must survive a rebuild.
    std::string image = ValidImage({{14, 3},
                                    {256, 1},
                                    {288, 250},
                                    {289, 9},
                                    {292, 3},
                                    {310, 0x5A},
                                    {313, 0x81},
                                    {319, 0xFF},
                                    {320, 1},
                                    {321, 33}});
    TZereda44102Eprom e;
    ASSERT_TRUE(e.ParseImage(image).ok());
    ASSERT_EQ(e.Adapters.size(), 3u);
    EXPECT_NE(dynamic_cast<TUnknownAdapter*>(e.Adapters[1].get()), nullptr);
    EXPECT_EQ(e.Adapters[1]->Attributes.Caption, "Неизвестный адаптер №9");
    EXPECT_EQ(e.Adapters[2]->Address, 33);
    // All 96 descriptor bytes from 256 (192 hex digits) must come back identical, the unknown
    // adapter's raw bytes included.
    EXPECT_EQ(built(e).substr(2 * 256, 2 * 96), image.substr(2 * 256, 2 * 96));
}

// --- building ---

TEST(Zereda44102EpromBuild, DocumentedBytes) {
    TZereda44102Eprom e;
    // -5 is written as BCD 9995, low byte first, hence 95 99 at 4366. Parsing maps values above
    // 5000 back by subtracting 10000, as the parse cases show: 5000 stays and 5001 becomes -4999.
    e.ClockCorrection = -5;
    // A zero SummerSwitch is written as month, day and hour 13, which parses back to 0.
    e.SummerSwitch = 0;
    e.PollsPerHour = 5;
    e.PollFlag = true;
    e.Schedule[0] = (21 * 60 + 30) * Minute;
    e.ScheduleMarks[0] = true;
    e.Schedule[1] = 6 * 60 * Minute;
    e.HasText = true;
    e.Text = "AB";
    for (int i = 0; i < 3; ++i) addAdapter(e, 1);
    const std::string image = built(e);
    EXPECT_EQ(image.substr(2 * 4366, 4), "9599");
    EXPECT_EQ(image.substr(2 * 4360, 6), "131313");
    EXPECT_EQ(ImageByte(image, 9), 0x85);
    // Entry 0 is 21:30 with its mark bit (A1 30); entry 1 is 06:00.
    EXPECT_EQ(image.substr(2 * 15, 8), "A1300600");
    EXPECT_EQ(ImageByte(image, 353), 2);
    EXPECT_EQ(ImageByte(image, 14), 3);
    EXPECT_EQ(ImageByte(image, 4353), 0x46);  // "1": nibbles swapped, XOR 0x55
    // Checksum 1 covers bytes 0..254 and sits at 255; checksum 2 covers 4095 bytes from 256 and
    // sits at 4352.
    EXPECT_TRUE(ImageChecksumHolds(image, 0, 255, 255));
    EXPECT_TRUE(ImageChecksumHolds(image, 256, 4095, 4352));
    EXPECT_EQ(image.size(), 2u * 4480);

    TZereda44102Eprom back;
    ASSERT_TRUE(back.ParseImage(image).ok());
    EXPECT_EQ(back.ClockCorrection, -5);
    EXPECT_EQ(back.SummerSwitch, 0);
    // The default password comes back unchanged; compare Defaults.
    EXPECT_EQ(back.PasswordHex, "31373334393532");
    EXPECT_EQ(back.Text, "AB");
}

TEST(Zereda44102EpromBuild, RecordLengthAndMemory) {
    TZereda44102Eprom e;
    for (int i = 0; i < 9; ++i) addAdapter(e, 1);
    for (auto& a : e.Adapters) a->ClearInBase();
    // With no parameter selected, nine adapters give a record of 9 bytes.
    EXPECT_EQ(e.GetRecordLength(), 9);
    // With default settings, memory is 125440 bytes. Capacity is memory divided by record length,
    // truncated: 125440 / 9 = 13937.
    EXPECT_EQ(e.GetMemorySize(), 3 * 32768 + 27136);
    EXPECT_EQ(e.GetRecordCapacity(), (3 * 32768 + 27136) / 9);
}

TEST(Zereda44102EpromBuild, SelectionMaskKeepsAllFortyBits) {
    TZereda44102Eprom e;
    addAdapter(e, 250);  // a placeholder holds all 40 bits
    auto& a = *e.Adapters[0];
    a.Parameters[0].InBase = 1;
    a.Parameters[33].InBase = 1;
    a.Parameters[39].InBase = 1;
    const std::string image = built(e);
    // Bits 0, 33 and 39 give 01 at 283, zeros at 284..286 and 0x02 | 0x80 = 0x82 at 287.
    EXPECT_EQ(image.substr(2 * 283, 10), "0100000082");
    TZereda44102Eprom back;
    ASSERT_TRUE(back.ParseImage(image).ok());
    EXPECT_TRUE(back.Adapters[0]->Parameters[39].InBase);
    EXPECT_TRUE(back.Adapters[0]->Parameters[33].InBase);
}

struct RefusalCase {
    const char* name;
    std::function<void(TZereda44102Eprom&)> change;
    const char* reasonPart;
};

TEST(Zereda44102EpromBuild, RefusesWhatTheImageCannotHold) {
    const RefusalCase cases[] = {
        {"129 adapters",
         [](auto& e) {
             // One more than the 128 that GetMaxAdapters reports.
             for (int i = 0; i < 129; ++i) addAdapter(e, 1);
         },
         "адаптеров"},
        {"text longer than 255", [](auto& e) { e.HasText = true, e.Text = std::string(256, 'x'); },
         "текст"},
        {"text longer than its block behind 121 adapters",
         [](auto& e) {
             // 121 descriptors leave 4350 - (257 + 32 * 121 + 2) = 219 characters, fewer than 250.
             for (int i = 0; i < 121; ++i) addAdapter(e, 1);
             e.HasText = true;
             e.Text = std::string(250, 'x');
         },
         "текст"},
        {"text with 128 adapters",
         [](auto& e) {
             // 128 descriptors fill 256..4351, leaving no room for a text block before checksum
             // byte 4352.
             for (int i = 0; i < 128; ++i) addAdapter(e, 1);
             e.HasText = true;
             e.Text = "x";
         },
         "текст"},
        {"text period not a multiple of 50", [](auto& e) { e.HasText = true, e.TextPeriod = 75; },
         "период"},
        {"text period above 12750", [](auto& e) { e.HasText = true, e.TextPeriod = 12800; },
         "период"},
        {"clock correction 5001", [](auto& e) { e.ClockCorrection = 5001; }, "коррекция"},
        {"clock correction -5000", [](auto& e) { e.ClockCorrection = -5000; }, "коррекция"},
        {"polls per hour 128", [](auto& e) { e.PollsPerHour = 128; }, "опросов"},
        {"report period 100", [](auto& e) { e.ReportPeriod = 100; }, "Отчетный период"},
        {"speed index 16", [](auto& e) { e.SpeedIndex = 16; }, "Скорость"},
        {"dealer mode 4", [](auto& e) { e.DealerMode = 4; }, "диллера"},
        {"password of 12 digits", [](auto& e) { e.PasswordHex = "313733343935"; }, "пароль"},
        {"password not hex", [](auto& e) { e.PasswordHex = "3137333439353Z"; }, "пароль"},
        {"channel 8",
         [](auto& e) {
             addAdapter(e, 1);
             e.Adapters[0]->Channel = 8;
         },
         "канал"},
        {"channel extra 32",
         [](auto& e) {
             addAdapter(e, 1);
             e.Adapters[0]->ChannelExtra = 32;
         },
         "канал"},
        {"line code 4",
         [](auto& e) {
             addAdapter(e, 1);
             e.Adapters[0]->LineCodeA = 4;
         },
         "линии"},
        {"settings too short",
         [](auto& e) {
             addAdapter(e, 1);
             e.Adapters[0]->Settings = "00";
         },
         "настройки"},
        {"parameter 40 in base",
         [](auto& e) {
             addAdapter(e, 1);
             auto& a = *e.Adapters[0];
             // Raising Count to 41 exposes a 41st parameter, which the 40-bit mask cannot select.
             a.Count = 41;
             a.Parameters[40].InBase = 1;
         },
         "маску выбора"},
        {"record length beyond 16 bits",
         [](auto& e) {
             // With every parameter of 100 adapters selected at size 255, the record length no
             // longer fits in 16 bits.
             for (int i = 0; i < 100; ++i) {
                 addAdapter(e, 1);
                 auto& a = *e.Adapters.back();
                 for (int j = 0; j < a.Count; ++j) {
                     a.Parameters[static_cast<std::size_t>(j)].InBase = 1;
                     a.Parameters[static_cast<std::size_t>(j)].Size = 255;
                 }
             }
         },
         "Длина записи"},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        TZereda44102Eprom e;
        c.change(e);
        std::string image = "stale";
        const TResultCode r = e.BuildImage(image);
        EXPECT_EQ(r.Code, results::BadInputParameters.Code);
        EXPECT_NE(r.Text.find(c.reasonPart), std::string::npos) << r.Text;
        // A refused build clears the caller's string, which held "stale" on entry.
        EXPECT_TRUE(image.empty());
    }
}

TEST(Zereda44102EpromBuild, LargestTextThatFits) {
    TZereda44102Eprom e;
    for (int i = 0; i < 127; ++i) addAdapter(e, 1);
    e.HasText = true;
    // 127 descriptors end at 4319, and the characters start at 257 + 32 * 127 + 3 = 4324. They may
    // run up to byte 4350, so 27 fit and a 28th is refused.
    e.Text = std::string(4350 - (257 + 32 * 127 + 2), 'x');
    TZereda44102Eprom back;
    ASSERT_TRUE(back.ParseImage(built(e)).ok());
    EXPECT_EQ(back.Text, e.Text);
    e.Text += 'x';
    std::string image;
    EXPECT_FALSE(e.BuildImage(image).ok());
}

// --- seeded random configurations ---

class RandomConfiguration {
  public:
    // Ranges in fill stay inside what BuildImage accepts, so every build in the sweep is expected
    // to succeed. mt19937 is fixed by the standard, but uniform_int_distribution's output may
    // differ between standard libraries.
    explicit RandomConfiguration(unsigned seed) : rng_(seed) {}

    void fill(TZereda44102Eprom& e) {
        e.SerialNumber = static_cast<std::uint16_t>(any(0, 65535));
        e.NetNumber = static_cast<std::uint8_t>(any(0, 255));
        e.RamSize = static_cast<std::uint8_t>(any(0, 255));
        e.MaxRecords = static_cast<std::uint16_t>(any(0, 65535));
        e.ReportPeriod = static_cast<std::uint8_t>(any(0, 99));
        // Half of the configurations poll zero times per hour; PollFlag is set only when polls are
        // nonzero.
        e.PollsPerHour = static_cast<std::uint8_t>(any(0, 1) ? any(1, 127) : 0);
        e.PollFlag = e.PollsPerHour != 0 && any(0, 1);
        e.SpeedIndex = static_cast<std::uint8_t>(any(0, 15));
        e.SpeedMode = any(0, 3);
        e.SpeedFlag = any(0, 1);
        e.DealerIndex = any(1, 15);
        e.DealerMode = any(0, 3);
        e.DealerFlag = any(0, 1);
        for (std::size_t i = 0; i < e.Schedule.size(); ++i) {
            // About two in three entries get a whole-minute time and the rest 0; about one in five
            // is marked.
            e.Schedule[i] = any(0, 2) ? any(0, 1439) / 1440.0 : 0;
            e.ScheduleMarks[i] = any(0, 4) == 0;
        }
        // The full range parsing can yield, -4999..5000.
        e.ClockCorrection = any(-4999, 5000);
        // A quarter of the time SummerSwitch is 0, the value written as 13 13 13.
        e.SummerSwitch = any(0, 3) ? switchDate(any(1, 12), any(1, 28), any(0, 23)) : 0;
        e.WinterSwitch = switchDate(any(1, 12), any(1, 28), any(0, 23));
        e.PasswordHex.clear();
        // Seven random bytes as hex. The refusal cases show that 12 hex digits are refused.
        for (int i = 0; i < 7; ++i) e.PasswordHex += toHex(std::string(1, char(any(0, 255))));
        const auto registry = AdapterRegistry(TConcentratorModel::Zereda44102);
        const int count = any(0, 40);
        for (int i = 0; i < count; ++i) {
            // Nine in ten adapters take a registered code. The rest draw from 200..255, a range
            // that includes 250, which parses as an unknown adapter.
            const int code =
                any(0, 9)
                    ? registry[static_cast<std::size_t>(any(0, int(registry.size()) - 1))].Code
                    : any(200, 255);
            addAdapter(e, code);
            auto& a = *e.Adapters.back();
            a.Address = static_cast<std::uint8_t>(any(0, 255));
            a.Channel = static_cast<std::uint8_t>(any(0, 7));
            // Channel 0..7, extra 0..31 and line code 0..3 stay below the values the refusal cases
            // reject (8, 32 and 4).
            a.ChannelExtra = any(0, 31);
            a.BaudIndex = static_cast<std::uint8_t>(any(0, 15));
            a.LineCodeA = any(0, 3);
            a.LineFlag = static_cast<std::uint8_t>(any(0, 1));
            a.Timeout = static_cast<std::uint8_t>(any(0, 255));
            a.Attempts = static_cast<std::uint8_t>(any(0, 255));
            a.Settings.clear();
            // 21 setting bytes, the span from 262 up to the mask at 283.
            for (int k = 0; k < 21; ++k) a.Settings += toHex(std::string(1, char(any(0, 255))));
            // Selection stops at 40, the width of the mask.
            for (int j = 0; j < a.Count && j < 40; ++j)
                a.Parameters[static_cast<std::size_t>(j)].InBase =
                    static_cast<std::uint8_t>(any(0, 1));
            // The caption carries the address, so it is recomputed after the address changes; the
            // round trip compares captions.
            a.UpdateCaption();
        }
        e.HasText = any(0, 1);
        if (e.HasText) {
            e.TextParam = any(0, 255);
            // Multiples of 50 up to 12750, the period range BuildImage accepts.
            e.TextPeriod = 50 * any(0, 255);
            e.Text.clear();
            // Lengths of 1..255 with no zero character.
            const int length = any(1, 255);
            for (int k = 0; k < length; ++k) e.Text += char(any(1, 255));
        }
    }

  private:
    // Both bounds are inclusive.
    int any(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
    std::mt19937 rng_;
};

void expectSameAdapters(const TZereda44102Eprom& a, const TZereda44102Eprom& b) {
    ASSERT_EQ(a.Adapters.size(), b.Adapters.size());
    for (std::size_t i = 0; i < a.Adapters.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& x = *a.Adapters[i];
        const auto& y = *b.Adapters[i];
        // Unknown codes must come back as the same adapter class.
        EXPECT_EQ(typeid(x), typeid(y));
        EXPECT_EQ(x.Attributes.Code, y.Attributes.Code);
        EXPECT_EQ(x.Attributes.Caption, y.Attributes.Caption);
        EXPECT_EQ(x.Address, y.Address);
        EXPECT_EQ(x.Channel, y.Channel);
        EXPECT_EQ(x.ChannelExtra, y.ChannelExtra);
        EXPECT_EQ(x.BaudIndex, y.BaudIndex);
        EXPECT_EQ(x.LineCodeA, y.LineCodeA);
        EXPECT_EQ(x.LineFlag, y.LineFlag);
        EXPECT_EQ(x.Timeout, y.Timeout);
        EXPECT_EQ(x.Attempts, y.Attempts);
        EXPECT_EQ(x.Settings, y.Settings);
        ASSERT_EQ(x.Count, y.Count);
        for (int j = 0; j < x.Count; ++j)
            EXPECT_EQ(x.Parameters[static_cast<std::size_t>(j)].InBase,
                      y.Parameters[static_cast<std::size_t>(j)].InBase);
    }
}

void expectSameConfiguration(const TZereda44102Eprom& a, const TZereda44102Eprom& b) {
    EXPECT_EQ(a.SerialNumber, b.SerialNumber);
    EXPECT_EQ(a.NetNumber, b.NetNumber);
    EXPECT_EQ(a.RamSize, b.RamSize);
    EXPECT_EQ(a.MaxRecords, b.MaxRecords);
    EXPECT_EQ(a.ReportPeriod, b.ReportPeriod);
    EXPECT_EQ(a.PollsPerHour, b.PollsPerHour);
    EXPECT_EQ(a.PollFlag, b.PollFlag);
    EXPECT_EQ(a.SpeedIndex, b.SpeedIndex);
    EXPECT_EQ(a.SpeedMode, b.SpeedMode);
    EXPECT_EQ(a.SpeedFlag, b.SpeedFlag);
    EXPECT_EQ(a.DealerIndex, b.DealerIndex);
    EXPECT_EQ(a.DealerMode, b.DealerMode);
    EXPECT_EQ(a.DealerFlag, b.DealerFlag);
    EXPECT_EQ(a.Schedule, b.Schedule);
    EXPECT_EQ(a.ScheduleMarks, b.ScheduleMarks);
    EXPECT_EQ(a.HasText, b.HasText);
    // Text fields are compared only when text is enabled.
    if (a.HasText) {
        EXPECT_EQ(a.TextParam, b.TextParam);
        EXPECT_EQ(a.TextPeriod, b.TextPeriod);
        EXPECT_EQ(a.Text, b.Text);
    }
    EXPECT_EQ(a.PasswordHex, b.PasswordHex);
    EXPECT_EQ(a.ClockCorrection, b.ClockCorrection);
    EXPECT_EQ(a.SummerSwitch, b.SummerSwitch);
    EXPECT_EQ(a.WinterSwitch, b.WinterSwitch);
    expectSameAdapters(a, b);
}

TEST(Zereda44102EpromRoundTrip, SeededRandomConfigurations) {
    for (unsigned seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(seed);
        TZereda44102Eprom original;
        RandomConfiguration(seed).fill(original);
        const std::string image = built(original);
        TZereda44102Eprom parsed;
        ASSERT_EQ(parsed.ParseImage(image), results::Ok);
        expectSameConfiguration(original, parsed);
        EXPECT_EQ(parsed.AdapterCount, original.Adapters.size());
        EXPECT_EQ(parsed.RecordLength, original.GetRecordLength());
        // Rebuilding the parsed object must reproduce the image byte for byte.
        EXPECT_EQ(built(parsed), image);

        TZereda44102Eprom copy;
        copy.Assign(parsed);
        expectSameConfiguration(parsed, copy);
        EXPECT_EQ(copy.ScheduleCount, parsed.ScheduleCount);
        // Assign must point the copied adapters' Owner at the copy; with no adapters both sides
        // are null.
        EXPECT_EQ(copy.Adapters.empty() ? nullptr : copy.Adapters[0]->Owner,
                  copy.Adapters.empty() ? nullptr : &copy);
    }
}

TEST(Zereda44102EpromModel, Defaults) {
    TZereda44102Eprom e;
    EXPECT_EQ(e.GetImageSize(), 4480);
    EXPECT_EQ(e.GetMaxAdapters(), 128);
    EXPECT_EQ(e.RamSize, 3);
    EXPECT_EQ(e.ScheduleCount, 1);
    EXPECT_EQ(e.DealerIndex, 3);
    EXPECT_EQ(e.PasswordHex, "31373334393532");
    const DateTimeFields winter = DecodeDateTime(e.WinterSwitch);
    const DateTimeFields summer = DecodeDateTime(e.SummerSwitch);
    // The default switch year follows the clock, so only month, day and hour are pinned.
    EXPECT_EQ(winter.year, DecodeDateTime(NowDateTime()).year);
    EXPECT_EQ((std::array{winter.month, winter.day, winter.hour}), (std::array{10, 25, 3}));
    EXPECT_EQ((std::array{summer.month, summer.day, summer.hour}), (std::array{3, 25, 2}));
    // Create returns a fresh object of the same dynamic type.
    EXPECT_NE(dynamic_cast<TZereda44102Eprom*>(e.Create().get()), nullptr);
}

}  // namespace
}  // namespace voz
