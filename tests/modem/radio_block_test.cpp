/*
 * Tests the form's 23-byte radio settings block: DecodeRadioBlock spreads a block over the radio
 * controls, and EncodeRadioBlock rebuilds it from them with the derived rate words. Fields share
 * bytes with fixed template bits, so encoding keeps the template bits of each byte and sets only
 * the field bits. Bytes 7 and 8 hold the frequency offset, and the low two bits of byte 2 hold the
 * band.
 */
#include <gtest/gtest.h>

#include "form_fixture.h"
#include "modem/radio_block.h"

namespace voz {
namespace {

using RadioBlockTest = FormTest;

Bytes frequencyBytes(const Bytes& block) {
    // Bytes 7 and 8 together hold the frequency offset.
    return block.substr(7, 2);
}

TEST_F(RadioBlockTest, ConstantBlocksAreTheKnownBytes) {
    // The two blocks differ only in byte 6 (B8 against 38) and byte 13 (FC against 00). Those are
    // the bits encoding sets beyond the decoded defaults.
    EXPECT_EQ(toHex(RadioBlockTemplate, " "),
              "00 AC 57 C8 07 00 B8 00 00 38 00 00 00 FC 80 00 00 80 00 69 A0 67 69");
    EXPECT_EQ(toHex(RadioBlockDefaults, " "),
              "00 AC 57 C8 07 00 38 00 00 38 00 00 00 00 80 00 00 80 00 69 A0 67 69");
}

TEST_F(RadioBlockTest, DefaultsShowTheDocumentedSettingsAndEncodeToTheTemplate) {
    // Button1Click shows the defaults block, yet encoding it gives the template, not the defaults
    // bytes.
    form.Button1Click();
    EXPECT_EQ(form.RG_BandWidth.Items()[form.RG_BandWidth.ItemIndex()], "600 Khz");
    EXPECT_EQ(form.RG_Stair.ItemIndex(), 0);
    EXPECT_TRUE(form.CB_TransmitPreFilter.Checked());
    EXPECT_TRUE(form.CB_Modulation.Checked());
    EXPECT_TRUE(form.CB_IQ_Amplify.Checked());
    EXPECT_EQ(form.RG_BAND.ItemIndex(), 2);
    EXPECT_EQ(form.SE_Freq.Text(), "915.000");
    EXPECT_EQ(form.CB_FreqDeviation.Text(), "200");
    EXPECT_EQ(form.CB_RadioBR.Text(), "19200");
    EXPECT_EQ(form.CB_OutPower.Text(), "15");
    EXPECT_EQ(form.RG_ReceiveMode.ItemIndex(), 1);
    EXPECT_FALSE(form.CB_BBFilter_Regulation.Checked());
    EXPECT_EQ(form.RG_BBRegulation_Duration.ItemIndex(), 0);

    const auto encoded = form.EncodeRadioBlock();
    EXPECT_EQ(toHex(encoded.block), toHex(RadioBlockTemplate));
    // These are the rate values for 19200 bit/s.
    EXPECT_EQ(encoded.rate.RadioRateWord, 35);
    EXPECT_EQ(encoded.rate.TimeBase, 43);
}

TEST_F(RadioBlockTest, FrequencyIsStoredAsHalfKilohertzOffsetFromTheBandBase) {
    const struct {
        int band;
        double mhz;
        const char* bytes;
    } cases[] = {
        {2, 915.000, "0000"},  {2, 902.000, "9A70"},  {2, 928.000, "6590"}, {0, 433.000, "F830"},
        {1, 868.0004, "F830"}, {1, 868.0006, "F832"}, {1, 870.000, "07D0"},
    };
    // Band 2 is based at 915 MHz: 902 is -13 MHz, or -26000 half-kHz, which as 16-bit two's
    // complement is 39536 = 9A70. 928 is +26000 = 6590. Band 0 is based at 434, so 433 is -2000 =
    // F830.
    for (const auto& c : cases) {
        form.RG_BAND.setItemIndex(c.band);
        form.SE_Freq.setValue(c.mhz);
        EXPECT_EQ(toHex(frequencyBytes(form.EncodeRadioBlock().block)), c.bytes) << c.mhz;
    }
}

TEST_F(RadioBlockTest, DecodedOffsetIsAddedToTheBandBase) {
    const struct {
        const char* bytes7and8;
        int bandBits;
        double mhz;
    } cases[] = {
        {"F830", 1, 433.0},
        {"0001", 3, 915.0005},
        {"9A70", 3, 902.0},
        {"07D0", 2, 870.0},
    };
    for (const auto& c : cases) {
        Bytes block(RadioBlockDefaults);
        block.replace(7, 2, hex(c.bytes7and8));
        // The band is written into the low two bits of byte 2 as the list index plus one.
        block[2] = static_cast<char>((byteAt(block, 2) & 0xFC) | c.bandBits);
        form.DecodeRadioBlock(block);
        EXPECT_EQ(form.RG_BAND.ItemIndex(), c.bandBits - 1);
        // Band bits 3 with offset 0001 give 915 plus one half-kilohertz step.
        EXPECT_NEAR(form.SE_Freq.Value(), c.mhz, 1e-9) << c.bytes7and8;
    }
}

TEST_F(RadioBlockTest, DeviationTextIsReadAsAByteWithFortyForGarbage) {
    const struct {
        const char* text;
        int stored;
    } cases[] = {{"abc", 40}, {"300", 255}, {"-5", 0}, {"80", 80}, {"", 40}};
    // A number is clamped to 0..255. Text that does not read as a number, including empty text,
    // stores 40.
    for (const auto& c : cases) {
        form.CB_FreqDeviation.setText(c.text);
        EXPECT_EQ(byteAt(form.EncodeRadioBlock().block, 3), c.stored) << c.text;
    }
}

TEST_F(RadioBlockTest, BitRateCodeIgnoresBitSevenAndUnknownCodesKeepTheSelection) {
    Bytes block(RadioBlockDefaults);
    form.CB_RadioBR.setItemIndex(0);
    // 0x87 with bit 7 ignored is code 7, which matches 19200.
    block[4] = '\x87';
    form.DecodeRadioBlock(block);
    EXPECT_EQ(form.CB_RadioBR.Text(), "19200");
    form.CB_RadioBR.setItemIndex(1);
    // Code 5 matches no item, so the previous choice of 2400 is kept.
    block[4] = '\x05';
    form.DecodeRadioBlock(block);
    EXPECT_EQ(form.CB_RadioBR.Text(), "2400");
}

TEST_F(RadioBlockTest, EncodingKeepsTheTemplateBitsOfAByteAndSetsTheFieldBits) {
    form.RG_BandWidth.setItemIndex(0);
    form.RG_Stair.setItemIndex(1);
    form.CB_TransmitPreFilter.setChecked(false);
    form.CB_Modulation.setChecked(false);
    form.CB_IQ_Amplify.setChecked(false);
    form.RG_BAND.setItemIndex(0);
    form.CB_RadioBR.setItemIndex(0);
    form.CB_OutPower.setItemIndex(1);
    form.RG_ReceiveMode.setItemIndex(0);
    form.CB_BBFilter_Regulation.setChecked(true);
    form.RG_BBRegulation_Duration.setItemIndex(1);
    const auto encoded = form.EncodeRadioBlock();
    const Bytes& b = encoded.block;
    // Byte 1 drops 0x04 from the template's AC. Byte 2 keeps its fixed bits and carries band bits
    // 01, which is index 0 plus one.
    EXPECT_EQ(byteAt(b, 1), 0xA8);
    EXPECT_EQ(byteAt(b, 2), 0x80 | 0x20 | 0x04 | 0x01);
    EXPECT_EQ(byteAt(b, 4), 0x7E);
    EXPECT_EQ(byteAt(b, 6), 0x80 | 0x10);
    EXPECT_EQ(byteAt(b, 14), 0x81);
    EXPECT_EQ(byteAt(b, 15), 0x80);
    // 572 is the rate word for the first bit-rate item, against 35 for 19200.
    EXPECT_EQ(encoded.rate.RadioRateWord, 572);

    // A fresh form shows exactly what was encoded.
    TForm1 other(loop, ui);
    // Decoding the encoded bytes on a fresh form and re-encoding must give the same bytes back.
    other.DecodeRadioBlock(b);
    EXPECT_EQ(other.EncodeRadioBlock().block, b);
}

TEST_F(RadioBlockTest, MissingSelectionsBecomeTheFirstItem) {
    form.CB_RadioBR.setItemIndex(-1);
    form.CB_OutPower.setItemIndex(-1);
    const Bytes block = form.EncodeRadioBlock().block;
    // Encoding writes the fallback choice back to the controls, so the form shows what was sent.
    EXPECT_EQ(form.CB_RadioBR.ItemIndex(), 0);
    EXPECT_EQ(form.CB_OutPower.ItemIndex(), 0);
    // 0x7E is the same code as the first bit-rate item in the test above.
    EXPECT_EQ(byteAt(block, 4), 0x7E);
    EXPECT_EQ(byteAt(block, 6) & 0x30, 0);
}

TEST_F(RadioBlockTest, BlockWithoutBandIsShownButCannotBeBuilt) {
    Bytes block(RadioBlockDefaults);
    block[2] = static_cast<char>(byteAt(block, 2) & 0xFC);
    form.DecodeRadioBlock(block);
    // Band bits 00 mean no band, which clears the band selection.
    EXPECT_EQ(form.RG_BAND.ItemIndex(), -1);
    // Without a band there is no base frequency, so encoding throws instead of guessing.
    EXPECT_THROW(form.EncodeRadioBlock(), std::runtime_error);
}

TEST_F(RadioBlockTest, BlocksOfAnotherLengthShowTheDefaults) {
    for (std::size_t size : {22u, 24u, 0u}) {
        // The preset first moves the form off its defaults, so the check shows that decoding a
        // 22-, 24- or 0-byte block resets the radio fields.
        form.ApplyVillagePreset();
        form.DecodeRadioBlock(Bytes(size, '\x55'));
        EXPECT_EQ(form.EncodeRadioBlock().block, Bytes(RadioBlockTemplate)) << size;
    }
}

TEST_F(RadioBlockTest, LoadDefaultsLeavesTheOtherFieldsAlone) {
    form.RzSpinEdit3.setValue(99);
    form.RG_ModemMode.setItemIndex(2);
    form.E_RadioNetID.setText("9");
    form.SG.setCell(1, 1, "3 4");
    form.SE_AutoHeres.setValue(5);
    // Button1 touches only the radio block fields.
    form.Button1.click();
    EXPECT_EQ(form.RzSpinEdit3.IntValue(), 99);
    EXPECT_EQ(form.RG_ModemMode.ItemIndex(), 2);
    EXPECT_EQ(form.E_RadioNetID.Text(), "9");
    EXPECT_EQ(form.SG.Cells(1, 1), "3 4");
    EXPECT_EQ(form.SE_AutoHeres.IntValue(), 5);
}

TEST_F(RadioBlockTest, ChoosingABandSetsTheFrequencyRangeAndValue) {
    const struct {
        int band;
        double min, max, value;
    } cases[] = {{0, 433, 435, 433}, {1, 868, 870, 868}, {2, 902, 928, 915}};
    for (const auto& c : cases) {
        form.RG_BAND.setItemIndex(c.band);
        EXPECT_EQ(form.SE_Freq.MinValue(), c.min);
        EXPECT_EQ(form.SE_Freq.MaxValue(), c.max);
        EXPECT_EQ(form.SE_Freq.Value(), c.value);
    }
    // With no band selected the value returns to 915.
    form.RG_BAND.setItemIndex(-1);
    EXPECT_EQ(form.SE_Freq.Value(), 915);
}

TEST_F(RadioBlockTest, TimeUnitLabelsFollowTheBitRate) {
    // The multiplier follows the bit-rate index. Auto-heres is shown in minutes and every other
    // time-out row in milliseconds.
    const char* units[] = {"5.9", "5.9", "4.0", "2.0", "1.0", "1.0", "1.0"};
    for (int i = 0; i < 7; ++i) {
        form.CB_RadioBR.setItemIndex(i);
        EXPECT_EQ(form.L_AutoHeresUnit.Caption(), std::string("x ") + units[i] + " мин");
        for (const auto& row : form.timeOutRows()) {
            if (&row.field == &form.SE_AutoHeres) continue;
            EXPECT_EQ(row.unit.Caption(), std::string("x ") + units[i] + " мc");
        }
    }
    form.CB_RadioBR.setItemIndex(-1);
    // With no bit rate selected the multiplier reads 0.0.
    EXPECT_EQ(form.L_Unit8.Caption(), "x 0.0 мc");
}

}  // namespace
}  // namespace voz
