/*
 * Tests TZeredaSender, which reads a sender configuration out of a memory image and writes it
 * back. The image is hex text with two digits per byte. A fixed header at byte 656 carries the
 * mode, the switch, the flags, the codes and the start and size of a separate area. That area
 * holds 8-byte time windows and then frame lists, which are reached through word offsets. Read
 * checks the header against what the concentrator accepts and clears HasSender when it fails;
 * Write checks every field first and returns code 10 without touching the image on any refusal.
 */
#include "adapters/zereda_sender.h"

#include <gtest/gtest.h>

#include <functional>

#include "adapters/random_rc_configuration.h"
#include "adapters/value_codec.h"

namespace voz {
namespace {

constexpr int ImageBytes = 18432;
constexpr int Area = 1000;

// A memory of `bytes` bytes is twice as many hex characters, and all-'0' text is zeroed memory.
std::string blankImage(int bytes = ImageBytes) {
    return std::string(2 * static_cast<std::size_t>(bytes), '0');
}

int byteAt(const std::string& image, int at) {
    return static_cast<int>(ReadHexValue(image, static_cast<std::size_t>(at), vcUnsigned, 1));
}

// Offsets are byte offsets into the memory, not character offsets. A word is read low byte first,
// as the header test shows with 1000 stored as E803.
int wordAt(const std::string& image, int at) {
    return static_cast<int>(ReadHexValue(image, static_cast<std::size_t>(at), vcUnsigned, 2));
}

// ASSERT_TRUE inside a void helper only returns from put, so a failed write marks the test failed
// but the caller goes on.
void put(std::string& image, int at, int size, int value) {
    ASSERT_TRUE(WriteHexValue(image, static_cast<std::size_t>(at), vcUnsigned, size, value));
}

// TDateTime keeps the time of day as a fraction of a day: hm(6, 30) is 390 / 1440, about 0.2708.
TDateTime hm(int hour, int minute) {
    return (60.0 * hour + minute) / 1440.0;
}

// An enabled sender the concentrator accepts, with its area at `Area`.
TZeredaSender validSender() {
    TZeredaSender s;
    s.Mode = 2;
    s.Enabled = 1;
    // Each of the three codes must lie in 64..127, and Mode 2 is among the modes Write takes.
    s.Code16 = 64;
    s.Code20 = 100;
    s.Code36 = 127;
    s.AreaStart = Area;
    return s;
}

// A header the concentrator accepts, written byte by byte.
std::string imageWithHeader() {
    // Header bytes are 656 mode, 657 switch, 661 Code36, 662 Code16, 663 Code20, the area start
    // word at 664 and the area size word at 666. 80 is the smallest area size the case table
    // accepts.
    std::string image = blankImage();
    put(image, 656, 1, 1);
    put(image, 657, 1, 1);
    put(image, 661, 1, 64);
    put(image, 662, 1, 64);
    put(image, 663, 1, 64);
    put(image, 664, 2, Area);
    put(image, 666, 2, 80);
    return image;
}

TEST(ZeredaSender, DisabledHeaderReadsOnlyTheSwitch) {
    TZeredaSender s = validSender();
    s.Lists[0].push_back({1, 2, 3, 4, 5, "AA", "BB"});
    std::string image = imageWithHeader();
    // Only the switch goes to zero, so Read must leave every other field, the frame list included,
    // as it was before the call.
    put(image, 657, 1, 0);
    s.Read(image);
    EXPECT_EQ(s.Enabled, 0);
    TZeredaSender expected = validSender();
    expected.Enabled = 0;
    expected.Lists[0].push_back({1, 2, 3, 4, 5, "AA", "BB"});
    EXPECT_EQ(s, expected);
}

TEST(ZeredaSender, HeaderOutsideWhatTheConcentratorAcceptsDisablesIt) {
    struct Case {
        const char* name;
        int at;
        int size;
        int value;
        bool enabled;
    };
    // The edge values show the accepted ranges: modes 1 and 6 pass while 3 and 8 fail, area start
    // 768..32768, area size 80..8192, and codes 64..127.
    const Case cases[] = {
        {"accepted header", 656, 1, 1, true},
        {"mode 3", 656, 1, 3, false},
        {"mode 6", 656, 1, 6, true},
        {"mode 8", 656, 1, 8, false},
        {"area start 767", 664, 2, 767, false},
        {"area start 32768", 664, 2, 32768, true},
        {"area start 32769", 664, 2, 32769, false},
        {"area size 79", 666, 2, 79, false},
        {"area size 8192", 666, 2, 8192, true},
        {"area size 8193", 666, 2, 8193, false},
        {"code 36 of 63", 661, 1, 63, false},
        {"code 16 of 128", 662, 1, 128, false},
        {"code 20 of 127", 663, 1, 127, true},
    };
    for (const Case& c : cases) {
        std::string image = imageWithHeader();
        put(image, c.at, c.size, c.value);
        // A fresh sender for each case, so HasSender reflects this image alone.
        TZeredaSender s;
        s.Read(image);
        EXPECT_EQ(s.HasSender(), c.enabled) << c.name;
    }
}

TEST(ZeredaSender, ReadsFlagsAndSlots) {
    std::string image = imageWithHeader();
    // Byte 659 holds the flags, and 0xC1 sets bits 0, 6 and 7. Each slot byte from 675 packs a
    // kind into its top two bits and a value into the low six: 0xC5 is 3 * 64 + 5.
    put(image, 659, 1, 0xC1);
    put(image, 675, 1, 0x3F);
    put(image, 676, 1, 0xC5);
    TZeredaSender s;
    s.Read(image);
    EXPECT_EQ(s.Flag0, 1);
    EXPECT_TRUE(s.Flag6);
    EXPECT_TRUE(s.Flag7);
    EXPECT_EQ(s.Slots[0], (TZeredaSenderSlot{0, 63}));
    EXPECT_EQ(s.Slots[1], (TZeredaSenderSlot{3, 5}));
    EXPECT_EQ(s.Slots[2], (TZeredaSenderSlot{0, 0}));
}

TEST(ZeredaSender, WindowTimesThatAreNoTimeOfDayReadAsZero) {
    struct Case {
        const char* name;
        int hour;
        int minute;
        TDateTime time;
    };
    // A start time is two BCD bytes, hour then minute. An hour past 23, a minute past 59 or a
    // nibble above 9 reads as time zero rather than as an error.
    const Case cases[] = {
        {"06:30", 0x06, 0x30, hm(6, 30)}, {"23:59", 0x23, 0x59, hm(23, 59)},
        {"24:00", 0x24, 0x00, 0},         {"12:60", 0x12, 0x60, 0},
        {"not BCD", 0x1A, 0x10, 0},
    };
    for (const Case& c : cases) {
        std::string image = imageWithHeader();
        // Windows take 8 bytes each from the area start, so Windows[1] begins at Area + 8 and its
        // start hour and minute sit at offsets 4 and 5.
        put(image, Area + 8 + 4, 1, c.hour);
        put(image, Area + 8 + 5, 1, c.minute);
        TZeredaSender s;
        s.Read(image);
        EXPECT_DOUBLE_EQ(s.Windows[1].StartTime, c.time) << c.name;
    }
}

TEST(ZeredaSender, ThreeFramesInTheFirstList) {
    TZeredaSender s = validSender();
    // The area holds 64 bytes of windows, list 0's frame count at Area + 64, and four list-table
    // words at Area + 68..74. List 0's table of three words follows at Area + 76 and its frames at
    // Area + 82. A frame is an 8-byte head ending in the Data length, then the Data bytes, a Data2
    // length byte and the Data2 bytes: 11, 10 and 9 bytes here, so AreaSize is 82 + 30 = 112.
    s.Lists[0] = {{1, 2, 3, 4, 5, "0102", ""}, {6, 7, 8, 9, 10, "", "FF"}, {0, 0, 0, 0, 0, "", ""}};
    std::string image = blankImage();
    ASSERT_TRUE(s.Write(image).ok());
    EXPECT_EQ(byteAt(image, Area + 64), 3);
    // An empty list gets a zero table offset and no table.
    EXPECT_EQ(wordAt(image, Area + 68), Area + 76);
    EXPECT_EQ(wordAt(image, Area + 70), 0);
    EXPECT_EQ(wordAt(image, Area + 72), 0);
    EXPECT_EQ(wordAt(image, Area + 74), 0);
    EXPECT_EQ(wordAt(image, Area + 76), Area + 82);
    EXPECT_EQ(wordAt(image, Area + 78), Area + 82 + 11);
    EXPECT_EQ(wordAt(image, Area + 80), Area + 82 + 11 + 10);
    EXPECT_EQ(wordAt(image, Area + 82), 1);
    EXPECT_EQ(byteAt(image, Area + 82 + 4), 3);
    EXPECT_EQ(byteAt(image, Area + 82 + 5), 5);  // Byte5 lies before Byte6
    EXPECT_EQ(byteAt(image, Area + 82 + 6), 4);
    EXPECT_EQ(byteAt(image, Area + 82 + 7), 2);
    EXPECT_EQ(image.substr(2 * (Area + 82 + 8), 4), "0102");
    EXPECT_EQ(s.AreaSize, 82 + 11 + 10 + 9);
    EXPECT_EQ(wordAt(image, 666), s.AreaSize);

    TZeredaSender back;
    back.Read(image);
    EXPECT_EQ(back, s);
}

TEST(ZeredaSender, LongDataIsCutToWhatTheRecordHolds) {
    TZeredaSender s = validSender();
    // Data holds at most 128 bytes and Data2 at most 64, and longer text is cut on write.
    // Lowercase hex reads back in upper case, so 600 'a' come back as 256 'A'.
    s.Lists[2] = {{0, 0, 0, 0, 0, std::string(600, 'a'), std::string(200, 'B')}};
    std::string image = blankImage();
    ASSERT_TRUE(s.Write(image).ok());
    // The word at Area + 72 is list 2's table offset, and the first word of that table is the
    // offset h of its only frame.
    const int h = wordAt(image, wordAt(image, Area + 72));
    EXPECT_EQ(byteAt(image, h + 7), 128);
    EXPECT_EQ(byteAt(image, h + 8 + 128), 64);
    TZeredaSender back;
    back.Read(image);
    EXPECT_EQ(back.Lists[2][0].Data, std::string(256, 'A'));
    EXPECT_EQ(back.Lists[2][0].Data2, std::string(128, 'B'));
    // 76 bytes of windows, counts and offsets, a 2-byte table, then 8 + 128 + 1 + 64 bytes of
    // frame make 279.
    EXPECT_EQ(back.AreaSize, 76 + 2 + 9 + 128 + 64);
}

TEST(ZeredaSender, FreeSlotIsWrittenAsZeroWhateverItsKind) {
    TZeredaSender s = validSender();
    // A slot with value 0 is written as a zero byte even with kind 3; any other slot byte is kind
    // * 64 + value, so 2 * 64 + 17 = 145.
    s.Slots[0] = {3, 0};
    s.Slots[1] = {2, 17};
    std::string image = blankImage();
    ASSERT_TRUE(s.Write(image).ok());
    EXPECT_EQ(byteAt(image, 675), 0);
    EXPECT_EQ(byteAt(image, 676), 2 * 64 + 17);
}

TEST(ZeredaSender, HeaderBytes) {
    TZeredaSender s = validSender();
    s.Flag0 = 1;
    s.Flag6 = true;
    s.Param8 = 0x12;
    s.Param32 = 0x34;
    s.Param48 = 0x5678;
    s.Param52 = 0x9ABC;
    std::string image = blankImage();
    ASSERT_TRUE(s.Write(image).ok());
    // From 656 come mode 02, switch 01, Param8 12, flags 41 (Flag0 and Flag6), Param32 34, and the
    // codes 7F 40 64 for Code36, Code16 and Code20. Then come area start 1000, area size 80,
    // Param48 and Param52, each a word with its low byte first.
    EXPECT_EQ(image.substr(2 * 656, 2 * 16),
              "0201124134"
              "7F4064"
              "E803"
              "5000"
              "7856"
              "BC9A");
}

TEST(ZeredaSender, AreaWithoutFramesTakesTheSmallestSizeTheConcentratorAccepts) {
    TZeredaSender s = validSender();
    // One window and no frames need only 76 bytes, below the smallest accepted size, so Write
    // raises AreaSize to MinAreaSize and Read still takes the header.
    s.Windows[7] = {0xFFFF, 1, hm(0, 1), hm(23, 59)};
    std::string image = blankImage();
    ASSERT_TRUE(s.Write(image).ok());
    EXPECT_EQ(s.AreaSize, TZeredaSender::MinAreaSize);
    TZeredaSender back;
    back.Read(image);
    EXPECT_TRUE(back.HasSender());
    EXPECT_EQ(back, s);
}

TEST(ZeredaSender, DisabledSenderWritesNothing) {
    TZeredaSender s = validSender();
    s.Enabled = 0;
    std::string image = blankImage();
    // A switched-off sender is no error, and Write does not even write its switch byte.
    EXPECT_TRUE(s.Write(image).ok());
    EXPECT_EQ(image, blankImage());
}

TEST(ZeredaSender, AreaBeyondTheImageReadsAsEmptyMemory) {
    std::string image = imageWithHeader();
    // An area start of 30000 is within the accepted range but far past the 700 bytes handed to
    // Read.
    put(image, 664, 2, 30000);
    TZeredaSender s;
    // Values set before Read show that it resets windows and lists when the area lies out of
    // reach, while the header alone keeps HasSender true.
    s.Windows[0].Value1 = 5;
    s.Lists[1].resize(3);
    s.Read(image.substr(0, 2 * 700));
    EXPECT_TRUE(s.HasSender());
    EXPECT_EQ(s.Windows[0], TZeredaSenderWindow{});
    for (const TZeredaSenderFrames& list : s.Lists) EXPECT_TRUE(list.empty());
}

TEST(ZeredaSender, RefusesValuesItsFieldsCannotHold) {
    struct Case {
        const char* name;
        std::function<void(TZeredaSender&)> change;
        const char* text;
    };
    // Slots, lists and frames are counted from 0 in the messages but windows from 1, so Windows[2]
    // is window 3. An EndTime of 1.0 is a whole day and so no time of day.
    const Case cases[] = {
        {"mode", [](TZeredaSender& s) { s.Mode = 3; },
         "Рассылка, Mode: значение 3 не из 0, 1, 2, 6, 7"},
        {"switch", [](TZeredaSender& s) { s.Enabled = 256; },
         "Рассылка, Enabled: значение 256 вне диапазона 0..255"},
        {"flag", [](TZeredaSender& s) { s.Flag0 = 2; },
         "Рассылка, Flag0: значение 2 вне диапазона 0..1"},
        {"code", [](TZeredaSender& s) { s.Code20 = 200; },
         "Рассылка, Code20: значение 200 вне диапазона 64..127"},
        {"area start", [](TZeredaSender& s) { s.AreaStart = 100; },
         "Рассылка, AreaStart: значение 100 вне диапазона 768..32768"},
        {"word", [](TZeredaSender& s) { s.Param52 = -1; },
         "Рассылка, Param52: значение -1 вне диапазона 0..65535"},
        {"slot", [](TZeredaSender& s) { s.Slots[4].SlotKind = 4; },
         "Рассылка, слот 4, SlotKind: значение 4 вне диапазона 0..3"},
        {"window time", [](TZeredaSender& s) { s.Windows[2].EndTime = 1.0; },
         "Рассылка, окно 3, EndTime: время суток вне 00:00..23:59"},
        {"frame byte",
         [](TZeredaSender& s) {
             // The fifth frame field is Byte5 and holds a single byte.
             s.Lists[3] = {{0, 0, 0, 0, 256, "", ""}};
         },
         "Рассылка, список 3, кадр 0, Byte5: значение 256 вне диапазона 0..255"},
        {"frame data",
         [](TZeredaSender& s) {
             // Three digits make no whole number of bytes.
             s.Lists[0] = {{0, 0, 0, 0, 0, "ABC", ""}};
         },
         "Рассылка, список 0, кадр 0, Data: не шестнадцатеричные байты"},
        {"frame data2",
         [](TZeredaSender& s) {
             s.Lists[0] = {{0, 0, 0, 0, 0, "", "0G"}};
         },
         "Рассылка, список 0, кадр 0, Data2: не шестнадцатеричные байты"},
        {"too many frames", [](TZeredaSender& s) { s.Lists[1].resize(256); },
         "Рассылка, кадров в списке 1: значение 256 вне диапазона 0..255"},
        {"area too large",
         [](TZeredaSender& s) {
             // 41 frames of 8 + 128 + 1 + 64 = 201 bytes, plus a 2-byte table entry each, give 76
             // + 82 + 8241 = 8399, over the 8192 limit.
             s.Lists[0].assign(41, {0, 0, 0, 0, 0, std::string(256, '1'), std::string(128, '2')});
         },
         "Рассылка, размер области: значение 8399 вне диапазона 80..8192"},
        {"area beyond the image", [](TZeredaSender& s) { s.AreaStart = 18400; },
         "Рассылка, область: байты 18400..18479 не помещаются в образ из 18432 байт"},
    };
    // AreaStart 18400 is an accepted start, but the smallest area of 80 bytes ends at 18479, past
    // the 18432-byte image. Each refusal must leave the image equal to a fresh blank one.
    for (const Case& c : cases) {
        TZeredaSender s = validSender();
        c.change(s);
        std::string image = blankImage();
        const TResultCode r = s.Write(image);
        EXPECT_EQ(r, (TResultCode{10, std::string("Конфигурация не построена: ") + c.text}))
            << c.name;
        EXPECT_EQ(image, blankImage()) << c.name;
    }
}

TEST(ZeredaSender, RandomSendersComeBackFromTheirImage) {
    RandomRCConfiguration random(4410);
    for (int round = 0; round < 100; ++round) {
        TZeredaSender s;
        random.fillSender(s, random.pick(768, 9000));
        std::string image = blankImage();
        ASSERT_TRUE(s.Write(image).ok()) << "round " << round;
        TZeredaSender back;
        back.Read(image);
        ASSERT_EQ(back, s) << "round " << round;
        // Writing the read-back sender onto a fresh blank image must give the same text, so Read
        // keeps everything Write stores.
        std::string again = blankImage();
        ASSERT_TRUE(back.Write(again).ok());
        ASSERT_EQ(again, image) << "round " << round;
    }
}

}  // namespace
}  // namespace voz
