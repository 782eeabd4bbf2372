/*
 * Tests the base series adapter on a hand-built table and on catalogue classes. Answers and
 * records are parsed into value blocks, and values are converted to each parameter's type.
 * Settings are read and written through parameter rows, and defaults, captions, request-mask
 * storage and Assign are also checked.
 */
#include <gtest/gtest.h>

#include "catalogue_fixture.h"

#include "adapters/adapter_registry.h"
#include "adapters/catalogue_adapter.h"
#include "adapters/value_codec.h"

namespace voz {
namespace {

// A series adapter with four parameters of sizes 4, 2, 2 and 1 packed from byte 0.
class SeriesFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        const struct {
            const char* name;
            std::uint8_t codec;
            int offset;
            std::uint8_t size;
            int varType;
        } rows[] = {{"Счетчик", vcUnsigned, 0, 4, vtInt32},
                    {"Статус", vcUnsigned, 4, 2, vtInt32},
                    {"Мощность", vcSigned, 6, 2, vtDouble},
                    {"Час", vcBcd, 8, 1, vtInt32}};
        // Count is set before the rows are filled; the four rows are packed back to back at
        // offsets 0, 4, 6 and 8, ending at byte 9.
        adapter.Count = 4;
        for (int i = 0; i < 4; ++i) {
            InitParameter(rows[i].name, "", vkInstant, rows[i].codec, rows[i].offset, rows[i].size,
                          1, 0, 0, 0, 0, rows[i].varType, 1.0, 0.0, adapter.Parameters[i]);
        }
    }
    TZereda44102SeriesAdapter adapter{nullptr};
};

TEST_F(SeriesFixture, ParseAnswerReadsEveryParameterAtItsOffset) {
    TResultCode result = results::Ok;
    // Multi-byte values are read low byte first: 78563412 is 0x12345678, FEFF as a signed 2-byte
    // value is -2, and 23 through the BCD codec is 23. The trailing 00 is the status byte.
    const auto block = adapter.ParseAnswer(
        "78563412"
        "0100"
        "FEFF"
        "23"
        "00",
        result);
    ASSERT_NE(block, nullptr);
    EXPECT_TRUE(result.ok());
    ASSERT_EQ(block->Values.size(), 4u);
    EXPECT_EQ(block->Status, 0u);
    EXPECT_EQ(block->Values[0].Value, TVariant(std::int32_t{0x12345678}));
    EXPECT_EQ(block->Values[0].Text, "Счетчик");
    EXPECT_EQ(block->Values[1].Value, TVariant(std::int32_t{1}));
    EXPECT_EQ(block->Values[2].Value, TVariant(-2.0));
    EXPECT_EQ(block->Values[3].Value, TVariant(std::int32_t{23}));
    // Parsing also stores each value back into its parameter.
    EXPECT_EQ(adapter.Parameters[2].Value, TVariant(-2.0));
}

TEST_F(SeriesFixture, ParseAnswerReportsDeviceWithoutAnswer) {
    struct Case {
        const char* name;
        const char* answer;
        TResultCode before;
        TResultCode after;
    };
    // A non-zero status byte or a missing status byte gives nullptr and NoAdapterAnswer; an error
    // already in result is kept, and still no block is returned.
    const Case cases[] = {
        {"status byte set", "7856341201000000FEFF2301", results::Ok, results::NoAdapterAnswer},
        {"no status byte", "", results::Ok, results::NoAdapterAnswer},
        {"earlier error kept", "00", results::ChecksumError, results::ChecksumError},
    };
    for (const Case& c : cases) {
        TResultCode result = c.before;
        EXPECT_EQ(adapter.ParseAnswer(c.answer, result), nullptr) << c.name;
        EXPECT_EQ(result, c.after) << c.name;
    }
}

TEST_F(SeriesFixture, ShortAnswerGivesNoValueInsteadOfReadingPastIt) {
    TResultCode result = results::Ok;
    // Only two data bytes come before the status byte, so the 4-byte first parameter runs past the
    // answer; the test expects the value below instead of bytes from beyond it.
    const auto block = adapter.ParseAnswer("785600", result);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->Values[0].Value, TVariant(std::int32_t{-1300000}));
}

TEST_F(SeriesFixture, ParseRecordPacksInBaseParametersWithoutGaps) {
    adapter.Parameters[0].InBase = 1;
    adapter.Parameters[2].InBase = 1;
    adapter.Parameters[3].InBase = 1;
    TResultCode result = results::Ok;
    // Only parameters 0, 2 and 3 are in base, and they are packed in order without their answer
    // offsets: 4 + 2 + 1 = 7 bytes, so 0500 lands on parameter 2.
    const auto block = adapter.ParseRecord(
        "01000000"
        "0500"
        "07",
        result);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->Values[0].Value, TVariant(std::int32_t{1}));
    EXPECT_TRUE(block->Values[1].Value.isNull());
    EXPECT_EQ(block->Values[2].Value, TVariant(5.0));
    EXPECT_EQ(block->Values[3].Value, TVariant(std::int32_t{7}));
    EXPECT_EQ(adapter.GetDataSize(true), 7);
    // The record size counts only in-base rows, while the answer size spans all rows.
    EXPECT_EQ(adapter.GetDataSize(false), 9);
    adapter.ClearInBase();
    EXPECT_EQ(adapter.GetDataSize(true), 0);
}

TEST_F(SeriesFixture, SetValueConvertsToTheParameterType) {
    struct Case {
        const char* name;
        int varType;
        TVariant in;
        TVariant out;
    };
    const Case cases[] = {
        {"int32 overflow keeps low 32 bits", vtInt32, TVariant(std::int64_t{4294967295}),
         TVariant(std::int32_t{-1})},
        {"int32 rounds half to even", vtInt32, TVariant(2.5), TVariant(std::int32_t{2})},
        {"uint32 from negative", vtUInt32, TVariant(std::int64_t{-1}),
         TVariant(std::uint32_t{4294967295u})},
        {"int64 keeps every digit", vtInt64, TVariant(std::int64_t{9007199254740993}),
         TVariant(std::int64_t{9007199254740993})},
        {"double", vtDouble, TVariant(std::int64_t{7}), TVariant(7.0)},
        {"date", vtDate, TVariant(std::int64_t{45000}), TVariant::Date(45000)},
        {"null", vtInt32, TVariant::Null(), TVariant::Null()},
        {"too large keeps the previous value", vtInt32, TVariant(1e30), TVariant(std::int32_t{9})},
    };
    for (const Case& c : cases) {
        adapter.Parameters[0].VarType = c.varType;
        // Resetting to 9 before each case lets the overflow case show that the previous value was
        // kept.
        adapter.Parameters[0].Value = TVariant(std::int32_t{9});
        TDataValue out;
        adapter.SetValue(0, c.in, out);
        EXPECT_EQ(adapter.Parameters[0].Value, c.out) << c.name;
        EXPECT_EQ(out.Value, c.out) << c.name;
        // SetValue fills the output with the parameter's name as well as its value.
        EXPECT_EQ(out.Text, "Счетчик") << c.name;
    }
}

TEST_F(SeriesFixture, SettingsAccessNeedsSizeAndFlag) {
    // Parameter 0 sits at offset 0 with size 4, so the value is written as four bytes, low byte
    // first, into characters 0..7.
    adapter.SetSetting(0, 0x01020304);
    EXPECT_EQ(adapter.Settings.substr(0, 8), "04030201");
    EXPECT_EQ(adapter.GetSetting(0), 0x01020304);
    // With SettingFlag cleared, parameter 1's setting is neither written nor read: its bytes 4..5
    // stay 0000, and GetSetting gives -1, as it does for an index out of range.
    adapter.Parameters[1].SettingFlag = 0;
    adapter.SetSetting(1, 5);
    EXPECT_EQ(adapter.GetSetting(1), -1);
    EXPECT_EQ(adapter.Settings.substr(8, 4), "0000");
    EXPECT_EQ(adapter.GetSetting(-1), -1);
    EXPECT_EQ(adapter.GetSetting(100), -1);
}

TEST_F(SeriesFixture, FindParameterBySizeAndOffset) {
    // Lookup is by offset, then size: parameter 1 is at offset 4 with size 2, so offset 4 with
    // size 4 matches nothing.
    EXPECT_EQ(adapter.FindParameter(4, 2), 1);
    EXPECT_EQ(adapter.FindParameter(4, 4), -1);
    adapter.Parameters[3].Size = 0;
    adapter.Parameters[3].Offset = 20;
    // A zero-size row is not found, even at its own offset.
    EXPECT_EQ(adapter.FindParameter(20, 0), -1);
}

TEST(SeriesAdapter, DefaultsAndCaption) {
    TZereda44102SeriesAdapter a(nullptr);
    EXPECT_EQ(a.Attributes.Caption, "Неизвестный адаптер");
    EXPECT_EQ(a.Count, 0);
    EXPECT_EQ(a.Attempts, 4);
    EXPECT_EQ(a.Address, 1);
    EXPECT_EQ(a.LineCodeB, 2);
    EXPECT_EQ(a.Settings, std::string(42, '0'));
    // With no parameters, every mask bit is ignored and the answer time is just the 200 ms base.
    EXPECT_EQ(a.GetRequestMask(~0ULL), "0000000000");
    EXPECT_EQ(a.GetAnswerTime(-1, -1), 200);
    EXPECT_EQ(a.ArchiveMode(), 0);
    EXPECT_EQ(a.FindParameter(0, 1), -1);
    EXPECT_EQ(a.GetDataSize(false), 0);
}

TEST(SeriesAdapter, UpdateCaptionReplacesTheNumber) {
    auto a = createAdapter("TPSC3_4Adapter");
    a->SetAddress(12);
    EXPECT_EQ(a->Attributes.Caption, "Эл. сч. ПСЧ-3/4 №12");
    // The number after № is replaced, not appended.
    a->SetAddress(7);
    EXPECT_EQ(a->Attributes.Caption, "Эл. сч. ПСЧ-3/4 №7");
}

TEST(SeriesAdapter, StoreRequestMaskKeepsTheFlagBit) {
    auto a = createAdapter("TMercury230");
    // Characters 40..41 are the last settings byte; 80 sets its top bit, which StoreRequestMask
    // must keep while writing the mask into the bytes before it.
    a->Settings.replace(40, 2, "80");
    a->Parameters[5].InBase = 1;
    a->Parameters[39].InBase = 1;  // group 18: bit 2 of the third byte
    a->StoreRequestMask();
    EXPECT_EQ(a->Settings.substr(32, 10), "2000040080");
    // The first 16 bytes, including the class's presets, stay as they were.
    EXPECT_EQ(a->Settings.substr(0, 32), "00000000030507020406000000000000");
}

TEST(SeriesAdapter, AssignCopiesEveryLevel) {
    auto source = createAdapter("TMercury230");
    source->SetAddress(33);
    source->Channel = 5;
    source->Timeout = 77;
    source->LineFlag = 1;
    source->ChannelExtra = 0x18;
    source->Parameters[3].InBase = 1;
    TZereda44102SeriesAdapter target(nullptr);
    // Assign copies a catalogue adapter into a plain series adapter, including the caption, the
    // line and channel fields, Count, each parameter's InBase and the Settings.
    target.Assign(*source);
    EXPECT_EQ(target.Attributes.Caption, "Эл. сч. Меркурий 230AR №33");
    EXPECT_EQ(target.Channel, 5);
    EXPECT_EQ(target.Timeout, 77);
    EXPECT_EQ(target.Address, 33);
    EXPECT_EQ(target.LineFlag, 1);
    EXPECT_EQ(target.ChannelExtra, 0x18);
    EXPECT_EQ(target.Count, 40);
    EXPECT_EQ(target.Parameters[3].InBase, 1);
    EXPECT_EQ(target.Settings, source->Settings);
}

}  // namespace
}  // namespace voz
