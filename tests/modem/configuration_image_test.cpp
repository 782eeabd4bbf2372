/*
 * Tests how the form turns its fields into a configuration image and back. BuildImage writes
 * sections and slots that OpenRootSection reads, ApplyImage fills the fields from an image, and
 * configuration() gives the same values as a ModemConfiguration. shownFields captures every
 * carried field as text keyed by its name, so a mismatch names the field. setUnusualFields gives
 * each field a value the defaults and preset lack, so any field that is not carried shows up. The
 * tests cover the slot layout, terminal speed divisors, low-byte truncation, route entries,
 * defaults for broken images, out-of-range values and conversion errors.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "base/number_text.h"
#include "config/fe_root_section.h"
#include "form_fixture.h"

namespace voz {
namespace {

using ConfigurationImageTest = FormTest;

// Every field that the image carries, as the window shows it.
std::map<std::string, std::string> shownFields(const TForm1& f) {
    std::map<std::string, std::string> shown{
        {"CB_TerminalBR", f.CB_TerminalBR.Text()},
        {"E_IntfNetID", f.E_IntfNetID.Text()},
        {"E_RadioNetID", f.E_RadioNetID.Text()},
        {"Edit5", f.Edit5.Text()},
        {"SE_PathCount", f.SE_PathCount.Text()},
        {"RG_BAND", std::to_string(f.RG_BAND.ItemIndex())},
        {"SE_Freq", FloatToStrF(f.SE_Freq.Value(), 6)},
        {"RG_BandWidth", std::to_string(f.RG_BandWidth.ItemIndex())},
        {"RG_Stair", std::to_string(f.RG_Stair.ItemIndex())},
        {"CB_TransmitPreFilter", std::to_string(f.CB_TransmitPreFilter.Checked())},
        {"CB_Modulation", std::to_string(f.CB_Modulation.Checked())},
        {"CB_IQ_Amplify", std::to_string(f.CB_IQ_Amplify.Checked())},
        {"CB_FreqDeviation", f.CB_FreqDeviation.Text()},
        {"CB_RadioBR", f.CB_RadioBR.Text()},
        {"CB_OutPower", f.CB_OutPower.Text()},
        {"RG_ReceiveMode", std::to_string(f.RG_ReceiveMode.ItemIndex())},
        {"CB_BBFilter_Regulation", std::to_string(f.CB_BBFilter_Regulation.Checked())},
        {"RG_BBRegulation_Duration", std::to_string(f.RG_BBRegulation_Duration.ItemIndex())},
        {"SE_AutoHeres", f.SE_AutoHeres.Text()},
        {"RzSpinEdit1", f.RzSpinEdit1.Text()},
        {"RzSpinEdit2", f.RzSpinEdit2.Text()},
        {"RzSpinEdit3", f.RzSpinEdit3.Text()},
        {"RzSpinEdit4", f.RzSpinEdit4.Text()},
        {"RzSpinEdit6", f.RzSpinEdit6.Text()},
        {"RzSpinEdit8", f.RzSpinEdit8.Text()},
        {"RG_ModemMode", std::to_string(f.RG_ModemMode.ItemIndex())},
        {"SE_EEPROM", f.SE_EEPROM.Text()},
        {"RG_TermMode", std::to_string(f.RG_TermMode.ItemIndex())},
    };
    // Row 0 is the header. Each row records its label and route joined by '|', and the row count
    // decides how many entries appear.
    for (int row = 0; row < f.SG.RowCount(); ++row)
        shown["SG" + std::to_string(row)] = f.SG.Cells(0, row) + "|" + f.SG.Cells(1, row);
    return shown;
}

// Sets every field to a value that neither the start-up defaults nor the preset have.
void setUnusualFields(TForm1& f) {
    // 38400 is stored as divisor 17, which section 1 is checked for below.
    f.CB_TerminalBR.setText("38400");
    f.E_IntfNetID.setText("17");
    // 23 is 0x17, which appears as the own address in each route entry below.
    f.E_RadioNetID.setText("23");
    f.Edit5.setText("9");
    f.SE_PathCount.setValue(3);
    // The extra blanks test route normalising; row 2 stays empty and row 3 holds a single address.
    f.SG.setCell(1, 1, " 3  7 12 ");
    f.SG.setCell(1, 2, "");
    f.SG.setCell(1, 3, "200");
    f.RG_BAND.setItemIndex(1);
    f.SE_Freq.setValue(869.5);
    f.RG_BandWidth.setItemIndex(0);
    f.RG_Stair.setItemIndex(1);
    f.CB_TransmitPreFilter.setChecked(false);
    f.CB_Modulation.setChecked(false);
    f.CB_IQ_Amplify.setChecked(false);
    f.CB_FreqDeviation.setText("55");
    f.CB_RadioBR.setItemIndex(2);
    f.CB_OutPower.setItemIndex(1);
    f.RG_ReceiveMode.setItemIndex(0);
    f.CB_BBFilter_Regulation.setChecked(true);
    f.RG_BBRegulation_Duration.setItemIndex(1);
    f.SE_AutoHeres.setValue(200);
    f.RzSpinEdit1.setValue(11);
    f.RzSpinEdit2.setValue(12);
    f.RzSpinEdit3.setValue(13);
    f.RzSpinEdit4.setValue(14);
    f.RzSpinEdit6.setValue(16);
    f.RzSpinEdit8.setValue(18);
    f.RG_ModemMode.setItemIndex(2);
    f.SE_EEPROM.setValue(4);
    f.RG_TermMode.setItemIndex(0);
}

TEST_F(ConfigurationImageTest, EveryFieldSurvivesBuildAndApply) {
    setUnusualFields(form);
    const Bytes image = form.BuildImage();

    TForm1 other(loop, ui);
    // The target starts from other values so every field has to be overwritten, including the
    // grid, which goes from 5 routes back to 3.
    other.ApplyVillagePreset();
    other.SE_PathCount.setValue(5);
    other.ApplyImage(image);

    auto expected = shownFields(form);
    // Row 1's label is [0], and the blanks in its route collapse to one.
    expected["SG1"] = "[0]|3 7 12";  // shown back with single blanks
    EXPECT_EQ(shownFields(other), expected);
}

TEST_F(ConfigurationImageTest, ImageHoldsTheDocumentedSlots) {
    setUnusualFields(form);
    const auto root = OpenRootSection(form.BuildImage());
    const auto s1 = root->GetSection(1, false), s2 = root->GetSection(2, false),
               s3 = root->GetSection(3, false), s4 = root->GetSection(4, false),
               s5 = root->GetSection(5, false);
    ASSERT_TRUE(s1 && s2 && s3 && s4 && s5);
    // Section 1 holds the terminal divisor as a word in slot 1 (38400 gives 17) and the interface
    // address in slot 2.
    EXPECT_EQ(s1->GetParamIndexes(), (FESlots{1, 2}));
    EXPECT_EQ(s1->GetParam(1, false, 0)->GetType(), feWord);
    EXPECT_EQ(s1->GetWord(1, 0), 17);
    EXPECT_EQ(s2->GetParamIndexes(), (FESlots{1, 2, 3, 4, 6}));
    EXPECT_EQ(s2->GetParam(1, false, 0)->GetType(), feDWord);
    EXPECT_EQ(s2->GetInteger(1, 0), 6358528);
    EXPECT_EQ(s2->GetParam(4, false, 0)->GetType(), feDWord);
    // Slot 3 is the radio block, whose size is fixed at RadioBlockSize.
    EXPECT_EQ(s2->GetString(3, {}).size(), RadioBlockSize);
    EXPECT_EQ(s2->GetWord(6, 0), 143);  // 4800 bit/s
    EXPECT_EQ(s3->GetParamIndexes(), (FESlots{0, 1, 2}));
    // Each route entry is the address count minus one, then the radio address 0x17, then the
    // addresses. So 3 7 12 gives 02 17 03 07 0C, the empty row gives FF 17, and 200 gives 00 17
    // C8.
    EXPECT_EQ(toHex(s3->GetString(0, {})), "021703070C");
    EXPECT_EQ(toHex(s3->GetString(1, {})), "FF17");
    EXPECT_EQ(toHex(s3->GetString(2, {})), "0017C8");
    EXPECT_EQ(s4->GetParamIndexes(), (FESlots{1, 2, 3, 4, 5}));
    EXPECT_EQ(s4->GetByte(2, 0), 173);
    EXPECT_EQ(s5->GetParamIndexes(), (FESlots{1, 2, 3, 4, 6, 8}));
    // The image holds exactly sections 1 to 5.
    EXPECT_EQ(root->GetSectionIndexes(), (FESlots{1, 2, 3, 4, 5}));
}

TEST_F(ConfigurationImageTest, TerminalSpeedIsStoredAsTheModemsDivisor) {
    const struct {
        const char* typed;
        int divisor;
        const char* shown;
    } cases[] = {
        {"300", 2303, "300"},    {"600", 1151, "600"},    {"1200", 575, "1200"},
        {"2400", 287, "2400"},   {"4800", 143, "4800"},   {"9600", 71, "9600"},
        {"19200", 35, "19200"},  {"38400", 17, "38400"},  {"57600", 11, "57600"},
        {"115200", 5, "115200"}, {"100000", 5, "115200"}, {"1000000", 0, "691200"},
    };
    // Each shown speed is 691200 divided by (divisor + 1); for example, 9600 gives 71.
    // 691200/100000 is 6.912, taken as 6, so the divisor is 5 and the speed shows as 115200.
    // 1000000 falls to 0 and shows as 691200.
    for (const auto& c : cases) {
        form.CB_TerminalBR.setText(c.typed);
        const Bytes image = form.BuildImage();
        EXPECT_EQ(OpenRootSection(image)->GetSection(1, true)->GetWord(1, 0), c.divisor);
        // Resetting the field to 1200 first means the shown value must come from the image.
        form.CB_TerminalBR.setText("1200");
        form.ApplyImage(image);
        EXPECT_EQ(form.CB_TerminalBR.Text(), c.shown) << c.typed;
    }
}

TEST_F(ConfigurationImageTest, NumbersAreStoredAsTheirLowByte) {
    form.E_IntfNetID.setText("300");
    form.E_RadioNetID.setText("-1");
    form.Edit5.setText("300");
    const Bytes image = form.BuildImage();
    const auto root = OpenRootSection(image);
    // 300 keeps its low byte, 44 (300 - 256), and -1 becomes 255.
    EXPECT_EQ(root->GetSection(1, true)->GetByte(2, 0), 44);
    EXPECT_EQ(root->GetSection(2, true)->GetByte(2, 0), 255);
    // Edit5's slot holds 300 whole, yet the field is shown back as 44.
    EXPECT_EQ(root->GetSection(2, true)->GetInteger(4, 0), 300);
    form.ApplyImage(image);
    EXPECT_EQ(form.E_IntfNetID.Text(), "44");
    EXPECT_EQ(form.Edit5.Text(), "44");
}

TEST_F(ConfigurationImageTest, RouteTextsBecomeEntriesWithTheOwnAddress) {
    const struct {
        const char* text;
        const char* entry;
        const char* shownBack;
    } cases[] = {
        {"3 7 12", "020103070C", "3 7 12"}, {"5", "000105", "5"},           {"", "FF01", ""},
        {"3,7;12", "020103070C", "3 7 12"}, {"  4\t9 ", "01010409", "4 9"}, {"260", "000104", "4"},
    };
    // An entry is the address count minus one, then the form's radio address (1 at start-up), then
    // one byte per address. Commas, semicolons and tabs separate addresses like blanks, an empty
    // text gives count FF, and 260 keeps its low byte, 4.
    for (const auto& c : cases) {
        form.SG.setCell(1, 1, c.text);
        const Bytes image = form.BuildImage();
        EXPECT_EQ(toHex(OpenRootSection(image)->GetSection(3, true)->GetString(0, {})), c.entry)
            << c.text;
        // ApplyImage overwrites the x, so the cell shows what the image holds.
        form.SG.setCell(1, 1, "x");
        form.ApplyImage(image);
        EXPECT_EQ(form.SG.Cells(1, 1), c.shownBack) << c.text;
    }
}

// An image with the given route entries in section 3 and nothing else.
Bytes imageWithRoutes(const std::vector<Bytes>& entries) {
    const auto root = NewRootSection();
    const auto routes = root->GetSection(3, true);
    // Entry i goes to slot i, and no other section is written.
    for (std::size_t i = 0; i < entries.size(); ++i)
        routes->SetString(static_cast<std::uint8_t>(i), entries[i]);
    return root->SaveToBytes().image;
}

TEST_F(ConfigurationImageTest, ShortOrEmptyRouteEntriesShowWhatTheyHold) {
    // 050103 claims more addresses than it holds and shows the one it has. The empty and one-byte
    // entries show nothing, and FD0105 shows nothing even though it carries an address byte.
    form.ApplyImage(imageWithRoutes({hex("050103"), hex(""), hex("00"), hex("FD0105")}));
    EXPECT_EQ(form.SE_PathCount.IntValue(), 4);
    EXPECT_EQ(form.SG.Cells(1, 1), "3");
    EXPECT_EQ(form.SG.Cells(1, 2), "");
    EXPECT_EQ(form.SG.Cells(1, 3), "");
    EXPECT_EQ(form.SG.Cells(1, 4), "");
    // Row labels run one below the row number, so row 4 is labelled 3.
    EXPECT_EQ(form.SG.Cells(0, 4), "3");
}

TEST_F(ConfigurationImageTest, RoutesBeyondTheGridAreKeptAndWrittenBack) {
    // 140 entries exceed the grid's MaxRoutes rows. Only the last entry differs, and it claims two
    // addresses but holds only 09.
    std::vector<Bytes> entries(140, hex("000107"));
    entries.back() = hex("010109");
    form.ApplyImage(imageWithRoutes(entries));
    EXPECT_EQ(form.SE_PathCount.IntValue(), TForm1::MaxRoutes);
    EXPECT_EQ(form.SG.RowCount(), TForm1::MaxRoutes + 1);
    // Row MaxRoutes shows the 128th entry, whose address is 7.
    EXPECT_EQ(form.SG.Cells(1, TForm1::MaxRoutes), "7");
    EXPECT_EQ(form.StatusBar1.SimpleText(),
              "Маршрутов 140: в таблице первые 128, остальные сохраняются");
    const auto routes = OpenRootSection(form.BuildImage())->GetSection(3, true);
    EXPECT_EQ(routes->GetParamIndexes().size(), 140u);
    // The kept entry is rewritten: its count becomes 00 for the one address it holds, and its own
    // address becomes FE (254). That is the radio address default, because the image has no
    // section 2.
    EXPECT_EQ(toHex(routes->GetString(139, {})), "00FE09");  // with the form's own address
}

TEST_F(ConfigurationImageTest, RouteLongerThanAnEntryHoldsIsRefused) {
    std::string text;
    // This builds 254 addresses, one more than an entry holds.
    for (int i = 0; i < 254; ++i) text += "7 ";
    form.SG.setCell(1, 1, text);
    EXPECT_THROW(form.BuildImage(), std::runtime_error);
    text.resize(text.size() - 2);  // 253 addresses fit
    form.SG.setCell(1, 1, text);
    EXPECT_NO_THROW(form.BuildImage());
}

TEST_F(ConfigurationImageTest, ImageWithoutRoutesKeepsTheGrid) {
    form.SE_PathCount.setValue(2);
    form.SG.setCell(1, 2, "8 9");
    const auto root = NewRootSection();
    // Only section 1 is present, holding interface address 77.
    root->GetSection(1, true)->SetByte(2, 77);
    form.ApplyImage(root->SaveToBytes().image);
    EXPECT_EQ(form.E_IntfNetID.Text(), "77");
    // With no section 3, the grid keeps its count and its cells.
    EXPECT_EQ(form.SE_PathCount.IntValue(), 2);
    EXPECT_EQ(form.SG.Cells(1, 1), "2");
    EXPECT_EQ(form.SG.Cells(1, 2), "8 9");
}

TEST_F(ConfigurationImageTest, EmptyOrGarbageImagesShowEveryDefault) {
    // An empty buffer, some text and 600 bytes of FF all fall back to the same defaults.
    for (const Bytes& image : {Bytes(), Bytes("garbage, not an image"), Bytes(600, '\xFF')}) {
        setUnusualFields(form);
        form.ApplyImage(image);
        TForm1 expected(loop, ui);
        setUnusualFields(expected);  // the grid keeps its content
        // These defaults for missing data differ from the start-up ones; both addresses become 254
        // rather than 1.
        expected.E_IntfNetID.setText("254");
        expected.E_RadioNetID.setText("254");
        expected.CB_TerminalBR.setText("19200");
        expected.Edit5.setText("5");
        // An empty radio block decodes to the radio fields' defaults.
        expected.DecodeRadioBlock({});
        expected.SE_AutoHeres.setValue(0);
        expected.RzSpinEdit1.setValue(10);
        expected.RzSpinEdit2.setValue(7);
        expected.RzSpinEdit3.setValue(63);
        expected.RzSpinEdit4.setValue(1);
        expected.RzSpinEdit6.setValue(10);
        expected.RzSpinEdit8.setValue(10);
        expected.RG_ModemMode.setItemIndex(0);
        expected.SE_EEPROM.setValue(0);
        expected.RG_TermMode.setItemIndex(1);
        EXPECT_EQ(shownFields(form), shownFields(expected)) << image.size();
    }
}

TEST_F(ConfigurationImageTest, OutOfRangeModesShowTheirFallbackItem) {
    const struct {
        int modemMode, termMode;
        int shownModem, shownTerm;
    } cases[] = {{2, 0, 2, 0}, {3, 2, 0, 1}, {255, 1, 0, 1}};
    // Modem mode 3 or 255 falls back to item 0, and term mode 2 falls back to item 1. Modem mode 2
    // and term modes 0 and 1 are in range and shown as they are.
    for (const auto& c : cases) {
        const auto root = NewRootSection();
        root->GetSection(4, true)->SetByte(3, static_cast<std::uint8_t>(c.modemMode));
        root->GetSection(4, true)->SetByte(5, static_cast<std::uint8_t>(c.termMode));
        form.ApplyImage(root->SaveToBytes().image);
        EXPECT_EQ(form.RG_ModemMode.ItemIndex(), c.shownModem) << c.modemMode;
        EXPECT_EQ(form.RG_TermMode.ItemIndex(), c.shownTerm) << c.termMode;
    }
}

// A value its field cannot hold is shown as it is, named in the status bar, and written
// back unchanged; a change by the user is written as the user made it.
TEST_F(ConfigurationImageTest, ValuesOutsideTheirFieldsRangeSurviveLoadAndSave) {
    struct Case {
        const char* name;
        std::function<void(ModemConfiguration&)> set;
        const char* field;
        std::function<void(TForm1&)> change;  // what the user then does
        std::function<bool(const ModemConfiguration&)> changed;
    };
    // Each case stores a value its field cannot show and loads it. It checks that the status bar
    // names the field and value and that a rebuild gives back the same bytes. Then it changes the
    // field and checks the change reaches configuration().
    const Case cases[] = {
        {"frequency below the band's field",
         [](ModemConfiguration& c) {
             c.radio.band = 1;
             c.radio.offsetHalfKhz = -6001;  // 865.99950 MHz, in half kilohertz
         },
         "SE_Freq 865.9995", [](TForm1& f) { f.SE_Freq.setValue(868.5); },
         [](const ModemConfiguration& c) { return c.radio.frequencyMhz() == 868.5; }},
        {"unknown modem mode", [](ModemConfiguration& c) { c.modemMode = 5; }, "RG_ModemMode 5",
         [](TForm1& f) { f.RG_ModemMode.setItemIndex(1); },
         [](const ModemConfiguration& c) { return c.modemMode == 1; }},
        {"unknown term mode", [](ModemConfiguration& c) { c.termMode = 7; }, "RG_TermMode 7",
         [](TForm1& f) { f.RG_TermMode.setItemIndex(0); },
         [](const ModemConfiguration& c) { return c.termMode == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModemConfiguration stored;
        c.set(stored);
        const Bytes image = encodeImage(stored);
        TForm1 target(loop, ui);
        target.ApplyImage(image);
        EXPECT_NE(target.StatusBar1.SimpleText().find(c.field), std::string::npos)
            << target.StatusBar1.SimpleText();
        // Left untouched, the out-of-range value is written back byte for byte.
        EXPECT_EQ(target.BuildImage(), image);
        c.change(target);
        EXPECT_TRUE(c.changed(target.configuration()));
    }
}

TEST_F(ConfigurationImageTest, FieldsThatAreNoNumbersStopTheBuild) {
    const struct {
        // A pointer to the Edit member lets one loop body set each field on a fresh form.
        Edit TForm1::*field;
        const char* text;
        const char* message;
    } cases[] = {
        {&TForm1::E_IntfNetID, "abc", "'abc' is not a valid integer value"},
        {&TForm1::E_RadioNetID, "", "'' is not a valid integer value"},
        {&TForm1::Edit5, "5x", "'5x' is not a valid integer value"},
    };
    for (const auto& c : cases) {
        TForm1 f(loop, ui);
        (f.*c.field).setText(c.text);
        try {
            f.BuildImage();
            // Reaching this line means BuildImage accepted the text.
            ADD_FAILURE() << c.text;
        } catch (const ConversionError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    form.CB_TerminalBR.setText("0");
    // A speed of 0 fails as a runtime_error, while a non-numeric speed fails as a ConversionError.
    EXPECT_THROW(form.BuildImage(), std::runtime_error);
    form.CB_TerminalBR.setText("fast");
    EXPECT_THROW(form.BuildImage(), ConversionError);
    form.CB_TerminalBR.setText("9600");
    // 99999999999 is too large to convert, unlike 260, which is cut to its low byte.
    form.SG.setCell(1, 1, "3 99999999999");
    EXPECT_THROW(form.BuildImage(), ConversionError);
}

TEST_F(ConfigurationImageTest, GuardedActionShowsTheConversionMessageAndStops) {
    form.Edit5.setText("many");
    bool built = false;
    // runGuarded stops the action at the ConversionError, shows it as an Error message and returns
    // false.
    EXPECT_FALSE(form.runGuarded([&] {
        form.BuildImage();
        built = true;
    }));
    EXPECT_FALSE(built);
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].text, "'many' is not a valid integer value");
    EXPECT_EQ(ui.messages()[0].kind, UiServices::MessageKind::Error);
}

TEST_F(ConfigurationImageTest, PathCountResizesAndRenumbersTheGrid) {
    // Four routes make rows 1 to 4, labelled [0], 1, 2 and 3.
    form.SE_PathCount.setValue(4);
    form.SG.setCell(1, 4, "9");
    EXPECT_EQ(form.SG.Cells(0, 1), "[0]");
    EXPECT_EQ(form.SG.Cells(0, 2), "1");
    EXPECT_EQ(form.SG.Cells(0, 4), "3");
    // Shrinking keeps the header row plus two route rows, along with their cells.
    form.SE_PathCount.setValue(2);
    EXPECT_EQ(form.SG.RowCount(), 3);
    EXPECT_EQ(form.SG.Cells(1, 1), "2");
    EXPECT_EQ(form.SG.Cells(1, 0), "Маршрут");
}

TEST_F(ConfigurationImageTest, StartUpShowsTheResourceAndCreationDefaults) {
    // At start-up the grid has the header and one route row.
    EXPECT_EQ(form.SG.RowCount(), 2);
    EXPECT_EQ(form.SG.Cells(0, 1), "[0]");
    EXPECT_EQ(form.SG.Cells(1, 1), "2");
    EXPECT_EQ(form.SG.ColWidth(0), 30);
    EXPECT_EQ(form.SG.ColWidth(1), 100);
    EXPECT_EQ(form.SG.Hint(),
              "Ближайшая точка ретрансляции\r\nСледующая точка\r\n.......\r\nОконечный "
              "радиомодем\r\n(ВВодятся сетевые адреса в радиоканале через пробелы)");
    EXPECT_EQ(form.E_customPath1.Hint(), form.E_CustomPath.Hint());
    EXPECT_EQ(form.CB_TerminalBR.Text(), "19200");
    EXPECT_EQ(form.E_IntfNetID.Text(), "1");
    EXPECT_EQ(form.E_RadioNetID.Text(), "1");
    EXPECT_EQ(form.Edit5.Text(), "5");
    EXPECT_EQ(form.SE_AutoHeres.IntValue(), 32);
    EXPECT_EQ(form.RG_ModemMode.ItemIndex(), 0);
    EXPECT_EQ(form.RG_TermMode.ItemIndex(), 1);
    EXPECT_EQ(form.L_Unit1.Caption(), "x 1.0 мc");
    EXPECT_EQ(form.E_CustomPath.Text(), "2");
    EXPECT_EQ(form.SE_SearchTO.IntValue(), 16);
    EXPECT_EQ(form.PageControl1.ActivePageIndex(), 1);
    // findControl looks a control up by name and gives nullptr for an unknown name.
    EXPECT_EQ(form.findControl("RzSpinEdit8"), &form.RzSpinEdit8);
    EXPECT_EQ(form.findControl("nothing"), nullptr);
}

// The command line writes the default value where the window would save its start-up fields.
TEST_F(ConfigurationImageTest, StartUpFieldsAreTheDefaultConfiguration) {
    // An empty radio block decodes to the default RadioSettings.
    EXPECT_EQ(RadioSettings{}, decodeRadioBlock({}));
    // configuration() reads the fields into a ModemConfiguration, and at start-up it equals the
    // default one.
    EXPECT_EQ(form.configuration(), ModemConfiguration{});
    form.ApplyVillagePreset();
    // The form after the preset matches villagePreset applied to a default configuration.
    EXPECT_EQ(form.configuration(), villagePreset({}));
}

TEST_F(ConfigurationImageTest, VillagePresetSetsItsFieldsAndLeavesAddressesAndTimeOuts) {
    // These fields are set first to show that the preset leaves them alone.
    form.E_RadioNetID.setText("7");
    form.RzSpinEdit2.setValue(99);
    form.SE_PathCount.setValue(3);
    form.ApplyVillagePreset();
    EXPECT_EQ(form.RG_BAND.ItemIndex(), 1);
    EXPECT_EQ(form.SE_Freq.Text(), "868.000");
    // The preset also limits the frequency field to at most 870.
    EXPECT_EQ(form.SE_Freq.MaxValue(), 870);
    EXPECT_EQ(form.RG_BandWidth.ItemIndex(), 0);
    EXPECT_EQ(form.RG_Stair.ItemIndex(), 1);
    EXPECT_EQ(form.CB_FreqDeviation.Text(), "80");
    EXPECT_EQ(form.CB_TerminalBR.Text(), "9600");
    EXPECT_EQ(form.RG_ReceiveMode.ItemIndex(), 0);
    EXPECT_TRUE(form.CB_BBFilter_Regulation.Checked());
    EXPECT_EQ(form.RG_BBRegulation_Duration.ItemIndex(), 1);
    EXPECT_EQ(form.SE_AutoHeres.IntValue(), 60);
    // The preset cuts the routes down to one, whose cell holds 1.
    EXPECT_EQ(form.SE_PathCount.IntValue(), 1);
    EXPECT_EQ(form.SG.RowCount(), 2);
    EXPECT_EQ(form.SG.Cells(1, 1), "1");
    EXPECT_EQ(form.E_RadioNetID.Text(), "7");
    EXPECT_EQ(form.RzSpinEdit2.IntValue(), 99);
}

}  // namespace
}  // namespace voz
