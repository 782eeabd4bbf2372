/*
 * Tests TZereda44102RCEprom's image codec. The image has a 768-byte header with checksums 1 and 3,
 * 32-byte adapter descriptors from 768 followed by checksum 2, base descriptors of 48 bytes from
 * 256, and a program descriptor at 640 with optional code. A sender area follows. Helpers read and
 * patch single bytes and reseal the checksums, so tests can alter an image and still have it
 * accepted. Cases cover round trips, the used image length, base compaction, byte layouts,
 * checksum failures, program and sender reading, and the exact texts of BuildImage refusals.
 */
#include "adapters/zereda44102rc_eprom.h"

#include <gtest/gtest.h>

#include <functional>

#include "adapters/adapter_descriptor.h"
#include "adapters/image_checksum.h"
#include "adapters/random_rc_configuration.h"
#include "adapters/value_codec.h"

namespace voz {
namespace {

using Eprom = TZereda44102RCEprom;

// Reads one byte at a byte offset of a hex image as an unsigned value.
int byteAt(std::string_view image, int at) {
    return static_cast<int>(ReadHexValue(image, static_cast<std::size_t>(at), vcUnsigned, 1));
}

// An ASSERT in a void helper ends only the helper, not the calling test.
void put(std::string& image, int at, int value) {
    ASSERT_TRUE(WriteHexValue(image, static_cast<std::size_t>(at), vcUnsigned, 1, value));
}

// Checksums 1 and 3 (and 2 for `count` descriptors) made right again after a change.
void seal(std::string& image, int count = 0) {
    // Pads to the full header first, so the checksum positions at 255 and 687 exist.
    if (image.size() < 2 * 768) image.resize(2 * 768, '0');
    WriteImageChecksum(image, 0, 255, 255);
    // Checksum 3 covers 431 bytes from 256 and sits at 687. Checksum 2 covers the descriptors and
    // sits right after the last one.
    WriteImageChecksum(image, 256, 431, 687);
    if (count > 0) WriteImageChecksum(image, 768, 32 * count, 768 + 32 * count);
}

std::string blankImage() {
    std::string image(2 * 768, '0');
    seal(image);
    return image;
}

std::string built(Eprom& e) {
    std::string image;
    const TResultCode r = e.BuildImage(image);
    EXPECT_TRUE(r.ok()) << r.Text;
    return image;
}

// The caption carries the address, so it is recomputed after the address is set.
void addAdapter(Eprom& e, int code, int address) {
    auto a = CreateDescriptorAdapter(TConcentratorModel::Zereda44102RC, code, &e);
    a->Address = static_cast<std::uint8_t>(address);
    a->UpdateCaption();
    e.Adapters.push_back(std::move(a));
}

void expectSameAdapters(const Eprom& a, const Eprom& b) {
    ASSERT_EQ(a.Adapters.size(), b.Adapters.size());
    for (std::size_t i = 0; i < a.Adapters.size(); ++i) {
        const TZereda44102SeriesAdapter& x = *a.Adapters[i];
        const TZereda44102SeriesAdapter& y = *b.Adapters[i];
        EXPECT_EQ(x.Attributes.Code, y.Attributes.Code) << i;
        EXPECT_EQ(x.Attributes.Caption, y.Attributes.Caption) << i;
        EXPECT_EQ(x.Address, y.Address) << i;
        EXPECT_EQ(x.Channel, y.Channel) << i;
        EXPECT_EQ(x.ChannelExtra, y.ChannelExtra) << i;
        EXPECT_EQ(x.BaudIndex, y.BaudIndex) << i;
        EXPECT_EQ(x.LineCodeA, y.LineCodeA) << i;
        EXPECT_EQ(x.LineCodeB, y.LineCodeB) << i;
        EXPECT_EQ(x.LineFlag, y.LineFlag) << i;
        EXPECT_EQ(x.Timeout, y.Timeout) << i;
        EXPECT_EQ(x.Attempts, y.Attempts) << i;
        EXPECT_EQ(x.Settings, y.Settings) << i;
        ASSERT_EQ(x.Count, y.Count) << i;
        for (int j = 0; j < x.Count; ++j)
            EXPECT_EQ(x.Parameters[static_cast<std::size_t>(j)].InBase,
                      y.Parameters[static_cast<std::size_t>(j)].InBase)
                << i << "/" << j;
    }
}

void expectSameConfiguration(const Eprom& a, const Eprom& b) {
    EXPECT_EQ(a.SerialNumber, b.SerialNumber);
    EXPECT_EQ(a.NetNumber, b.NetNumber);
    EXPECT_EQ(a.RamTop, b.RamTop);
    EXPECT_EQ(a.EpromTop, b.EpromTop);
    EXPECT_EQ(a.FlashTop, b.FlashTop);
    EXPECT_EQ(a.AuxTime, b.AuxTime);
    EXPECT_EQ(a.AuxCode, b.AuxCode);
    EXPECT_EQ(a.SpeedIndex, b.SpeedIndex);
    EXPECT_EQ(a.SpeedMode, b.SpeedMode);
    EXPECT_EQ(a.SpeedFlag, b.SpeedFlag);
    EXPECT_EQ(a.Line2Index, b.Line2Index);
    EXPECT_EQ(a.Line2Mode, b.Line2Mode);
    EXPECT_EQ(a.Line2Flag, b.Line2Flag);
    EXPECT_EQ(a.DealerIndex, b.DealerIndex);
    EXPECT_EQ(a.DealerMode, b.DealerMode);
    EXPECT_EQ(a.DealerFlag, b.DealerFlag);
    EXPECT_DOUBLE_EQ(a.SummerSwitch, b.SummerSwitch);
    EXPECT_DOUBLE_EQ(a.WinterSwitch, b.WinterSwitch);
    EXPECT_EQ(a.WatchDog, b.WatchDog);
    EXPECT_EQ(a.DailyRestart, b.DailyRestart);
    EXPECT_EQ(a.Schedule, b.Schedule);
    EXPECT_EQ(a.ScheduleMarks, b.ScheduleMarks);
    EXPECT_EQ(a.ScheduleCount, b.ScheduleCount);
    EXPECT_EQ(a.AdapterCount, b.AdapterCount);
    EXPECT_EQ(a.Bases, b.Bases);
    EXPECT_EQ(a.HasText, b.HasText);
    EXPECT_EQ(a.Text, b.Text);
    EXPECT_EQ(a.TextFlags, b.TextFlags);
    EXPECT_EQ(a.TextByte1, b.TextByte1);
    EXPECT_EQ(a.TextByte2, b.TextByte2);
    EXPECT_EQ(a.TextPeriod1, b.TextPeriod1);
    EXPECT_EQ(a.TextPeriod2, b.TextPeriod2);
    EXPECT_EQ(a.TextParam, b.TextParam);
    EXPECT_EQ(a.TextPeriod, b.TextPeriod);
    EXPECT_EQ(a.PasswordHex, b.PasswordHex);
    EXPECT_EQ(a.ClockCorrection, b.ClockCorrection);
    EXPECT_EQ(a.Programm, b.Programm);
    EXPECT_EQ(a.Sender, b.Sender);
    expectSameAdapters(a, b);
}

// A fixed seed makes the 40 rounds repeat between runs. Each round must parse back equal and
// rebuild to the same string.
TEST(Zereda44102RCEprom, RandomConfigurationsComeBackFromTheirImage) {
    RandomRCConfiguration random(44102);
    for (int round = 0; round < 40; ++round) {
        Eprom e;
        random.fill(e, random.pick(0, 20));
        const std::string image = built(e);
        Eprom back;
        const TResultCode r = back.ParseImage(image);
        ASSERT_TRUE(r.ok()) << "round " << round << ": " << r.Text;
        SCOPED_TRACE("round " + std::to_string(round));
        expectSameConfiguration(back, e);
        std::string again;
        ASSERT_TRUE(back.BuildImage(again).ok());
        ASSERT_EQ(again, image);
    }
}

TEST(Zereda44102RCEprom, AdapterChecksumFollowsTheLastDescriptor) {
    Eprom e;
    for (int i = 0; i < 3; ++i) addAdapter(e, 1, 10 + i);
    const std::string image = built(e);
    // Three descriptors end at 863, and checksum 2 over their 96 bytes sits at 864, giving 865
    // bytes.
    EXPECT_EQ(image.size(), 2u * 865);
    EXPECT_EQ(byteAt(image, 14), 3);
    EXPECT_EQ(byteAt(image, 864), ImageChecksum(image, 768, 96));
}

TEST(Zereda44102RCEprom, UsedLength) {
    struct Case {
        const char* name;
        std::function<void(Eprom&)> setUp;
        std::size_t bytes;
    };
    // The image ends where the furthest used area ends. That is the 768-byte header, the
    // descriptors plus checksum (801 with one adapter), kind 2 program code, or the 80-byte sender
    // area (3000 + 80 = 3080).
    const Case cases[] = {
        {"nothing but the header", [](Eprom&) {}, 768},
        {"one adapter", [](Eprom& e) { addAdapter(e, 1, 1); }, 801},
        {"a program in flash",
         [](Eprom& e) {
             // Per the case name this program is in flash, and it adds no bytes to the image.
             e.Programm.Kind = 1;
             e.Programm.Start = 30000;
             e.Programm.Length = 500;
         },
         768},
        {"program code after an adapter",
         [](Eprom& e) {
             addAdapter(e, 1, 1);
             e.Programm.Kind = 2;
             e.Programm.Start = 2000;
             e.Programm.Length = 10;
             e.Programm.Code = "00112233445566778899";
         },
         2010},
        {"sender beyond the program",
         [](Eprom& e) {
             e.Programm.Kind = 2;
             e.Programm.Start = 2000;
             e.Programm.Length = 5;
             e.Programm.Code = "0011223344";
             RandomRCConfiguration(1).fillSender(e.Sender, 3000);
             e.Sender.Lists = {};
         },
         3080},
        {"program beyond the sender",
         [](Eprom& e) {
             e.Programm.Kind = 2;
             e.Programm.Start = 5000;
             e.Programm.Length = 5;
             e.Programm.Code = "0011223344";
             // The sender at 800..879 ends before the code at 5000..5004, so the code sets the
             // length at 5005.
             RandomRCConfiguration(1).fillSender(e.Sender, 800);
             e.Sender.Lists = {};
         },
         5005},
    };
    for (const Case& c : cases) {
        Eprom e;
        c.setUp(e);
        EXPECT_EQ(built(e).size(), 2 * c.bytes) << c.name;
    }
}

TEST(Zereda44102RCEprom, UnusedBasesAreCompacted) {
    Eprom e;
    e.Bases[0].Kind = 1;
    e.Bases[0].RecordLength = 20;
    e.Bases[2].Kind = 3;
    e.Bases[2].RecordLength = 30;
    const std::string image = built(e);
    // Byte 9 counts the bases in use. The two used bases take slots 0 and 1, at 256 and 304, 48
    // bytes each.
    EXPECT_EQ(byteAt(image, 9), 2);
    EXPECT_EQ(byteAt(image, 256), 1);
    EXPECT_EQ(byteAt(image, 256 + 48), 3);
    // Slots 2..7 are written as unused, each with 255 in its last byte.
    for (int b = 2; b < 8; ++b) EXPECT_EQ(byteAt(image, 256 + 48 * b + 47), 255) << b;
    Eprom back;
    ASSERT_TRUE(back.ParseImage(image).ok());
    EXPECT_EQ(back.Bases[0].RecordLength, 20);
    // Reading back, the kind 3 base has moved from slot 2 to slot 1.
    EXPECT_EQ(back.Bases[1].Kind, 3);
    EXPECT_EQ(back.Bases[1].RecordLength, 30);
    EXPECT_FALSE(back.Bases[2].InUse());
}

TEST(Zereda44102RCEprom, HeaderValues) {
    std::string image = blankImage();
    put(image, 3, 0xFF);  // RAM top page 511
    put(image, 4, 0x01);
    put(image, 674, 0);
    put(image, 15, 0x06);
    put(image, 16, 0x30);
    put(image, 17, 0xFF);
    put(image, 18, 0xFF);
    put(image, 19, 0x12);
    put(image, 20, 0x05);
    put(image, 703, 0x40);
    put(image, 10, 0x35);  // AuxTime 3 x 800, AuxCode 5
    put(image, 11, 0x00);
    put(image, 13, 0xB4);  // second line: index 4, mode 3, flag 1
    seal(image);
    Eprom e;
    ASSERT_TRUE(e.ParseImage(image).ok());
    // RamTop is stored as RamTop * 4 - 1, so page 0x01FF = 511 reads as 128. The refusal case
    // 16385 gives 65539, which is too large for the field.
    EXPECT_EQ(e.RamTop, 128);
    EXPECT_EQ(e.EpromTop, 0);  // pages 0..2 of a blank image
    EXPECT_TRUE(e.DailyRestart);
    // The parsed time is 390 minutes in day units, plus the 1e-9 that EXPECT_DOUBLE_EQ needs in
    // the expectation.
    EXPECT_DOUBLE_EQ(e.Schedule[0], 390.0 / 1440 + 1e-9);
    // FF FF marks an empty entry, read as -1.
    EXPECT_EQ(e.Schedule[1], -1);
    EXPECT_EQ(e.Schedule[3], 0);  // 00 00
    // The 00 00 pair at 21..22 reads as 0 and is not counted. The rebuilt image writes FFFF there.
    EXPECT_EQ(e.ScheduleCount, 3);
    EXPECT_EQ(e.DealerIndex, 5);
    EXPECT_EQ(e.AuxTime, 2400);
    EXPECT_EQ(e.AuxCode, 5);
    EXPECT_EQ(e.Line2Index, 4);
    EXPECT_EQ(e.Line2Mode, 3);
    EXPECT_EQ(e.Line2Flag, 1);

    const std::string again = built(e);
    EXPECT_EQ(again.substr(2 * 3, 8), "FF010000");
    EXPECT_EQ(again.substr(2 * 15, 8), "0630FFFF");
    EXPECT_EQ(again.substr(2 * 19, 4), "1205");
    EXPECT_EQ(again.substr(2 * 21, 4), "FFFF");  // empty entries
    EXPECT_EQ(byteAt(again, 674), 0);
}

TEST(Zereda44102RCEprom, DescriptorBytesOfTheRadioChannelModel) {
    Eprom e;
    addAdapter(e, 1, 7);
    auto& a = *e.Adapters[0];
    a.Channel = 5;
    a.ChannelExtra = 0x60 | 0x11;
    a.BaudIndex = 9;
    a.LineCodeA = 2;
    a.LineCodeB = 3;
    a.Attempts = 17;
    a.LineFlag = 1;
    const std::string image = built(e);
    // Byte 770 holds Channel in its low 3 bits and the low 5 bits of ChannelExtra above them: 5 +
    // 8 * 0x11.
    EXPECT_EQ(byteAt(image, 770), 5 + 8 * 0x11);
    // Byte 771 packs BaudIndex in the low nibble, LineCodeA at bit 4 and LineCodeB at bit 6.
    EXPECT_EQ(byteAt(image, 771), 9 | 2 << 4 | 3 << 6);
    // Byte 773 packs Attempts in the low 5 bits, ChannelExtra's top bits 0x60 and LineFlag as
    // 0x80. Hence the refusal limits of 31 attempts and extra channel 127.
    EXPECT_EQ(byteAt(image, 773), 17 | 0x60 | 0x80);
    Eprom back;
    ASSERT_TRUE(back.ParseImage(image).ok());
    expectSameAdapters(back, e);
}

TEST(Zereda44102RCEprom, UnregisteredCodeKeepsItsPlaceAndItsMasks) {
    std::string image = blankImage();
    image.resize(2 * (768 + 3 * 32 + 1), '0');
    put(image, 14, 3);
    // Descriptor 0 has code 1 and address 4. Descriptor 1 at 800 has code 90 and patterned bytes
    // 22..31. Descriptor 2 at 832 has code 2 and address 6.
    put(image, 768, 1);
    put(image, 769, 4);
    put(image, 768 + 32, 90);
    put(image, 768 + 32 + 1, 5);
    for (int k = 22; k < 32; ++k) put(image, 768 + 32 + k, 0x5A + k);
    put(image, 768 + 64, 2);
    put(image, 768 + 64 + 1, 6);
    seal(image, 3);
    Eprom e;
    ASSERT_TRUE(e.ParseImage(image).ok());
    ASSERT_EQ(e.Adapters.size(), 3u);
    // The unknown adapter's caption carries no address, while its code stays 90.
    EXPECT_EQ(e.Adapters[1]->Attributes.Caption, "Неизвестный адаптер");
    EXPECT_EQ(e.Adapters[1]->Attributes.Code, 90);
    EXPECT_EQ(e.Adapters[2]->Attributes.Code, 2);
    EXPECT_EQ(e.Adapters[2]->Address, 6);
    EXPECT_NE(e.Adapters[0]->Attributes.Caption.find(" №4"), std::string::npos);
    std::string again;
    ASSERT_TRUE(e.BuildImage(again).ok());
    EXPECT_EQ(again.substr(2 * (768 + 32), 64), image.substr(2 * (768 + 32), 64));
    // Everything from 768 on, checksum 2 included, must come back identical.
    EXPECT_EQ(again.substr(2 * 768), image.substr(2 * 768));
}

TEST(Zereda44102RCEprom, ChecksumFailures) {
    struct Case {
        const char* name;
        int at;              // the byte changed
        bool resealBlock;    // checksum 3 made right again
        TResultCode result;  // what reading reports
        bool read;           // whether the configuration is read all the same
    };
    // A flipped bit in the header, a descriptor or the base block refuses the whole image and
    // leaves the object as it was, so SerialNumber stays 77. A bad checksum in base 1 alone, with
    // checksum 3 resealed, still reads everything else, and only that base comes back unused.
    const Case cases[] = {
        {"header", 100, false, {1, "Неверная контрольная сумма конфигурации"}, false},
        {"adapter list", 800, false, {1, "Неверная контрольная сумма списка адаптеров"}, false},
        {"base block", 660, false, {1, "Неверная контрольная сумма описателей баз"}, false},
        {"base 1", 256 + 48 + 5, true, {1, "Неверная контрольная сумма описателя базы №1"}, true},
    };
    Eprom source;
    addAdapter(source, 1, 9);
    // Bases 0..2 are in use, so the failing base 1 lies between two that read back.
    for (int b = 0; b < 3; ++b) source.Bases[static_cast<std::size_t>(b)].Kind = 1;
    source.SerialNumber = 1234;
    const std::string good = built(source);
    for (const Case& c : cases) {
        std::string image = good;
        put(image, c.at, byteAt(image, c.at) ^ 0x01);
        if (c.resealBlock) WriteImageChecksum(image, 256, 431, 687);
        Eprom e;
        e.SerialNumber = 77;
        EXPECT_EQ(e.ParseImage(image), c.result) << c.name;
        EXPECT_EQ(e.SerialNumber, c.read ? 1234 : 77) << c.name;
        EXPECT_EQ(e.Adapters.size(), c.read ? 1u : 0u) << c.name;
        if (c.read) {
            EXPECT_TRUE(e.Bases[0].InUse());
            EXPECT_FALSE(e.Bases[1].InUse());
            EXPECT_TRUE(e.Bases[2].InUse());
        }
    }
}

TEST(Zereda44102RCEprom, ShortImageReadsAsPaddedWithZeros) {
    Eprom source;
    source.SerialNumber = 4410;
    std::string image = built(source);
    ASSERT_EQ(image.size(), 2u * 768);
    Eprom e;
    // The first 700 bytes still include checksums 1 and 3, at 255 and 687; the missing bytes read
    // as zeros.
    ASSERT_TRUE(e.ParseImage(image.substr(0, 2 * 700)).ok());
    EXPECT_EQ(e.SerialNumber, 4410);
    // 'G' is not a hex digit.
    EXPECT_EQ(e.ParseImage("0G"), results::BadValueFormat);
}

TEST(Zereda44102RCEprom, ProgramDescriptor) {
    std::string image = blankImage();
    image.resize(2 * 2000, '0');
    put(image, 640, 2);
    put(image, 641, 0xE8);  // start 1000
    put(image, 642, 0x03);
    // Length is stored in units of 5 bytes, so 2 means 10; builds refuse lengths that are not
    // multiples of 5.
    put(image, 644, 2);  // 10 bytes
    put(image, 653, 0x10 | 0x05);
    put(image, 1000, 0xAB);
    put(image, 1009, 0xCD);
    seal(image);
    Eprom e;
    ASSERT_TRUE(e.ParseImage(image).ok());
    EXPECT_TRUE(e.HasProgram());
    EXPECT_EQ(e.Programm.Start, 1000);
    EXPECT_EQ(e.Programm.Length, 10);
    EXPECT_TRUE(e.Programm.MainFlag);
    EXPECT_TRUE(e.Programm.Flag1);
    EXPECT_FALSE(e.Programm.Flag2);
    EXPECT_TRUE(e.Programm.Flag3);
    // Code is the hex of bytes 1000..1009.
    EXPECT_EQ(e.Programm.Code, "AB0000000000000000CD");
    // The rebuilt flags byte is 0x95, bit 7 above the 0x15 that was read.
    EXPECT_EQ(byteAt(built(e), 653), 0x95);

    // Kind 3 makes ParseImage reset Programm to its default.
    put(image, 640, 3);
    seal(image);
    ASSERT_TRUE(e.ParseImage(image).ok());
    EXPECT_EQ(e.Programm, TProgrammDesc{});

    put(image, 640, 2);
    put(image, 641, 0xFF);  // start 18431: the code does not lie in the image
    put(image, 642, 0x47);
    seal(image);
    ASSERT_TRUE(e.ParseImage(image).ok());
    // GetImageSize is 18432, so ten bytes from 18431 cannot fit.
    EXPECT_EQ(e.Programm.Code, "");
}

TEST(Zereda44102RCEprom, SenderIsReadOnlyWhenEnabled) {
    Eprom source;
    RandomRCConfiguration(7).fillSender(source.Sender, 900);
    std::string image = built(source);
    Eprom e;
    ASSERT_TRUE(e.ParseImage(image).ok());
    EXPECT_EQ(e.Sender, source.Sender);
    // Zeroing byte 657 turns the sender off. Reading then leaves Sender at its defaults.
    put(image, 657, 0);
    seal(image);
    Eprom off;
    ASSERT_TRUE(off.ParseImage(image).ok());
    EXPECT_FALSE(off.HasSender());
    EXPECT_TRUE(off.Sender.Lists[0].empty());
}

TEST(Zereda44102RCEprom, RefusesWhatTheImageCannotHold) {
    struct Case {
        const char* name;
        std::function<void(Eprom&)> change;
        const char* text;
    };
    const Case cases[] = {
        {"negative clock correction", [](Eprom& e) { e.ClockCorrection = -5; },
         "коррекция часов -5: образ 4410.2RC хранит её без знака, 0..9999"},
        {"text longer than its block",
         [](Eprom& e) {
             e.HasText = true;
             e.Text = std::string(57, 'x');
         },
         "текст в 57 символов длиннее своего блока (помещается 56)"},
        {"too many adapters",
         [](Eprom& e) {
             // 256 adapters is one more than the image holds, though GetMaxAdapters reports 256.
             for (int i = 0; i < 256; ++i) addAdapter(e, 1, i % 256);
         },
         "256 адаптеров, а в образе помещается 255"},
        {"memory top beyond 16 MB", [](Eprom& e) { e.RamTop = 16385; },
         "значение 65539 не помещается в поле \"Старшие адреса RAM\""},
        {"second line index", [](Eprom& e) { e.Line2Index = 16; },
         "вторая линия: индекс 16, режим 0, флаг 0 не помещаются в байт"},
        {"aux time", [](Eprom& e) { e.AuxTime = 801; },
         "AuxTime 801 (кратное 800), AuxCode 0 (0..15) не помещаются в слово"},
        {"text period", [](Eprom& e) { e.TextPeriod1 = 75; },
         "период 1 текста 75 мс: нужно кратное 50 не больше 12750"},
        {"base memory nibble",
         [](Eprom& e) {
             e.Bases[3].Kind = 1;
             // 16 needs five bits, one more than its nibble.
             e.Bases[3].Memory = 16;
         },
         "база 3: память 16/0 не помещаются в полубайты"},
        {"base start address",
         [](Eprom& e) {
             e.Bases[0].Kind = 1;
             // 0x1000000 is one past the largest 24-bit value.
             e.Bases[0].StartAddress = 0x1000000;
         },
         "значение 16777216 не помещается в поле \"Начальный адрес\""},
        {"attempts",
         [](Eprom& e) {
             addAdapter(e, 1, 1);
             e.Adapters[0]->Attempts = 32;
         },
         "адаптер 0: попыток 32 (до 31), флаг линии 0, доп. канал 0 (до 127)"},
        {"program length",
         [](Eprom& e) {
             e.Programm.Kind = 1;
             e.Programm.Length = 7;
         },
         "длина кода программы 7 не кратна 5"},
        {"program code over the descriptors",
         [](Eprom& e) {
             addAdapter(e, 1, 1);
             e.Programm.Kind = 2;
             // One descriptor and its checksum occupy 768..800, which 790..794 overlaps.
             e.Programm.Start = 790;
             e.Programm.Length = 5;
             e.Programm.Code = "0102030405";
         },
         "код программы (байты 790..794) пересекают описатели адаптеров (байты 768..800)"},
        {"program code beyond the image",
         [](Eprom& e) {
             e.Programm.Kind = 2;
             // 18430..18434 runs past 18431, the last byte of the 18432-byte image.
             e.Programm.Start = 18430;
             e.Programm.Length = 5;
             e.Programm.Code = "0102030405";
         },
         "код программы (байты 18430..18434) выходят за пределы 768..18431"},
        {"program code missing",
         [](Eprom& e) {
             e.Programm.Kind = 2;
             e.Programm.Start = 1000;
             e.Programm.Length = 5;
         },
         "код программы должен быть 5 байтами в шестнадцатеричных цифрах"},
        {"sender over the program",
         [](Eprom& e) {
             e.Programm.Kind = 2;
             e.Programm.Start = 1000;
             e.Programm.Length = 5;
             e.Programm.Code = "0102030405";
             // The 80-byte sender area at 950..1029 overlaps the code at 1000..1004.
             RandomRCConfiguration(3).fillSender(e.Sender, 950);
             e.Sender.Lists = {};
         },
         "область рассылки (байты 950..1029) пересекают код программы (байты 1000..1004)"},
        {"sender value",
         [](Eprom& e) {
             RandomRCConfiguration(3).fillSender(e.Sender, 1000);
             e.Sender.Code36 = 10;
         },
         "Рассылка, Code36: значение 10 вне диапазона 64..127"},
    };
    for (const Case& c : cases) {
        Eprom e;
        c.change(e);
        std::string image = "stale";
        const TResultCode r = e.BuildImage(image);
        // Every refusal uses code 10, carries the exact text and clears the output string.
        EXPECT_EQ(r.Code, 10) << c.name;
        EXPECT_NE(r.Text.find(c.text), std::string::npos) << c.name << ": " << r.Text;
        EXPECT_TRUE(image.empty()) << c.name;
    }
}

TEST(Zereda44102RCEprom, RecordFormatComesFromTheCurrentBase) {
    Eprom e;
    // With no base in use, the capacity is 0.
    EXPECT_EQ(e.GetRecordCapacity(), 0);
    e.Bases[2] = {};
    e.Bases[2].Kind = 1;
    e.Bases[2].RecordLength = 16;
    e.Bases[2].MaxRecords = 1000;
    e.CurrentBase = 2;
    EXPECT_EQ(e.GetRecordLength(), 16);
    // Memory is RecordLength * MaxRecords of the current base: 16 * 1000.
    EXPECT_EQ(e.GetMemorySize(), 16000);
    EXPECT_EQ(e.GetRecordCapacity(), 1000);
    EXPECT_EQ(e.GetMaxAdapters(), 256);
    EXPECT_EQ(e.GetImageSize(), 18432);
}

TEST(Zereda44102RCEprom, AssignCopiesEverything) {
    RandomRCConfiguration random(11);
    Eprom source;
    random.fill(source, 5);
    Eprom copy;
    copy.Assign(source);
    expectSameConfiguration(copy, source);
    // Assign points the copied adapters' Owner at the copy, not at the source.
    EXPECT_EQ(copy.Adapters[0]->Owner, &copy);
}

}  // namespace
}  // namespace voz
