/*
 * Drives the concentrator configuration page the way a user would, through its buttons, grids and
 * edit fields, and checks the status line, the out-of-range label and the configuration the
 * connection bar holds. ConfigurationPageTest runs each case for both models over a simulated port
 * whose concentrator starts with the sample configuration. That lets reads, verified writes, file
 * save and load, and adding and removing adapters be observed. ConfigurationEditTest has no port:
 * it loads the sample 4410.2RC configuration straight into the bar, announces the change itself,
 * then edits cells in place.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/bytes.h"
#include "base/code_page_1251.h"
#include "base/scripted_ui_services.h"
#include "base/virtual_event_loop.h"
#include "concentrator/adapter_columns.h"
#include "concentrator/configuration_page.h"
#include "concentrator/sample_configuration.h"
#include "terminal/concentrator_port.h"

namespace voz {
namespace {

using zereda::Model;

// Adapter table columns: index, caption, then the editable ones.
constexpr int AddressColumn = 2;
// Speed cells take either a listed speed by its name or a raw index; the edit test below covers
// both.
constexpr int SpeedColumn = 4;
// Attempts must fit five bits, 0..31; larger numbers are kept but named as out of range.
constexpr int AttemptsColumn = 7;

// The page on a concentrator of the model that holds the sample configuration; every EPROM
// write the concentrator takes is counted.
struct ConfigurationPageTest : ::testing::TestWithParam<Model> {
    // The simulated concentrator reports every memory write to the callback; only EPROM writes are
    // counted, and the last EPROM contents written are kept in eprom.
    ConfigurationPageTest() {
        port.behaviour =
            sim::ConcentratorBehaviour(test::SampleConcentrator(GetParam()),
                                       [this](zereda::MemoryKind kind, const Bytes& contents) {
                                           if (kind != zereda::MemoryKind::Eprom) return;
                                           ++epromWrites;
                                           eprom = contents;
                                       });
        // The model combo is set to match the simulated device, so the page reads a configuration
        // of the right kind: index 1 for the 4410.2RC, 0 for the 4410.2.
        bar.CB_Model.setItemIndex(GetParam() == Model::Zereda44102RC ? 1 : 0);
        // Counts each OnConfigurationChange. The subscription is emplaced once bar exists, and the
        // member is declared last, so it is destroyed before the bar it listens to.
        configurationChanges.emplace(bar.OnConfigurationChange, [this] { ++changes; });
    }

    std::string status() const { return bar.StatusLine.SimpleText(); }
    const StringGrid& adapters() const { return page.Adapters.SG_Adapters; }
    // The row of the general grid captioned so.
    int generalRow(std::string_view caption) const {
        for (int row = 1; row < page.General.Grid.RowCount(); ++row)
            if (page.General.Grid.Cells(0, row) == caption) return row;
        return -1;
    }

    VirtualEventLoop loop;
    ScriptedUiServices ui;
    test::ConcentratorPort port;
    LineUse line;
    // Member order matters: bar takes the loop, port and line, and page takes bar and ui, so each
    // is declared after what it uses.
    TConnectionBar bar{loop, &port, line};
    TConfigurationPage page{bar, ui};
    int epromWrites = 0;
    Bytes eprom;
    int changes = 0;
    std::optional<Subscription<>> configurationChanges;
};

TEST_P(ConfigurationPageTest, ReadingShowsTheAdaptersAndTheGeneralFields) {
    int progress = 0;
    // Keeps the highest position reached rather than the last one, so the check does not depend on
    // where the bar is left once reading ends.
    bar.Progress.subscribe([&] { progress = std::max(progress, bar.Progress.Position()); });
    page.ReadButton.click();
    EXPECT_GT(progress, 50);  // the blocks read, counted against those expected
    EXPECT_EQ(status(), "Конфигурация прочитана, адаптеров: 3");
    EXPECT_EQ(changes, 1);
    ASSERT_EQ(adapters().RowCount(), 4);
    for (int row = 1; row <= 3; ++row) {
        // Column 0 numbers the adapters from 0, while the address column shows the sample
        // addresses 1, 2 and 3.
        EXPECT_EQ(adapters().Cells(0, row), std::to_string(row - 1));
        EXPECT_EQ(adapters().Cells(AddressColumn, row), std::to_string(row));
        EXPECT_EQ(adapters().Cells(1, row),
                  bar.Configuration().Adapters[row - 1]->Attributes.Caption);
    }
    EXPECT_EQ(page.General.Grid.Cells(1, generalRow("Сетевой номер")), "9");
    EXPECT_EQ(page.General.Grid.Cells(1, generalRow("Серийный номер")), "4321");
    EXPECT_EQ(page.L_OutOfRange.Caption(), "");
    // The selected adapter's parameters, ticked as its selection mask says.
    page.Adapters.SG_Adapters.setRow(1);
    const auto& first = *bar.Configuration().Adapters[0];
    ASSERT_EQ(page.Adapters.CL_InBase.Items().size(), static_cast<std::size_t>(first.Count));
    EXPECT_EQ(page.Adapters.CL_InBase.Items()[0], first.Parameters[0].Name);
    EXPECT_TRUE(page.Adapters.CL_InBase.Checked(0));
    EXPECT_TRUE(page.Adapters.CL_InBase.Checked(1));
    EXPECT_FALSE(page.Adapters.CL_InBase.Checked(2));
}

TEST_P(ConfigurationPageTest, AnEditedAdapterIsWrittenVerifiedAndReadBack) {
    page.ReadButton.click();
    // Row 2 is adapter 1: its address becomes 17 and its parameter 3 is ticked into the base
    // before the write.
    page.Adapters.SG_Adapters.userEdit(AddressColumn, 2, "17");
    page.Adapters.SG_Adapters.setRow(2);
    page.Adapters.CL_InBase.userCheck(3, true);
    page.WriteButton.click();
    EXPECT_EQ(status(), TConfigurationPage::VerifiedText);
    EXPECT_GT(epromWrites, 0);
    // The configuration written stays the one shown.
    EXPECT_EQ(adapters().Cells(AddressColumn, 2), "17");

    // A second bar and page on the same port and line read what the simulated concentrator now
    // holds, apart from anything the first page shows.
    TConnectionBar otherBar{loop, &port, line};
    // Same model index, so the second page parses the EPROM as the same kind of configuration.
    otherBar.CB_Model.setItemIndex(bar.CB_Model.ItemIndex());
    TConfigurationPage other{otherBar, ui};
    other.ReadButton.click();
    EXPECT_EQ(other.Adapters.SG_Adapters.Cells(AddressColumn, 2), "17");
    EXPECT_EQ(otherBar.Configuration().Adapters[1]->Parameters[3].InBase, 1);
}

TEST_P(ConfigurationPageTest, AReadBackThatDiffersIsReportedAndTheEditStaysShown) {
    page.ReadButton.click();
    // Row 1 is adapter 0, whose sample address is 1.
    page.Adapters.SG_Adapters.userEdit(AddressColumn, 1, "23");
    // A concentrator that forgets the write before it is read back.
    Subscription<TDeviceDetailMode, const std::string&, int> forget(
        bar.OnDetail, [this](TDeviceDetailMode mode, const std::string& text, int) {
            // Once a reading step starts after at least one EPROM write, the port gets a fresh
            // sample concentrator with no write callback, so the verifying read finds address 1
            // where 23 was written.
            if (mode == TDeviceDetailMode::dmStart && epromWrites > 0 &&
                text.find("Чтение") != std::string::npos)
                port.behaviour = sim::ConcentratorBehaviour(test::SampleConcentrator(GetParam()));
        });
    page.WriteButton.click();
    EXPECT_EQ(status(), "1 " + std::string(TConfigurationPage::VerifyFailedText));
    // The failed verification leaves the edit in the grid and in the bar's configuration alike.
    EXPECT_EQ(adapters().Cells(AddressColumn, 1), "23");
    EXPECT_EQ(bar.Configuration().Adapters[0]->GetAddress(), 23);
}

TEST_P(ConfigurationPageTest, ARefusedBuildWritesNothingAndSaysWhy) {
    page.ReadButton.click();
    // Sixteen line speeds fit the descriptor's four bits; 300 does not.
    bar.Configuration().Adapters[0]->BaudIndex = 200;
    // Requests sent so far, so the refused write can be shown to send none.
    const std::size_t requests = port.requests.size();
    page.WriteButton.click();
    EXPECT_TRUE(status().find("Конфигурация не построена: адаптер 0") != std::string::npos)
        << status();
    EXPECT_EQ(port.requests.size(), requests);
    EXPECT_EQ(epromWrites, 0);

    const auto file = std::filesystem::temp_directory_path() / "voz_refused_configuration.cfg";
    // Removed first, so a file left by an earlier run cannot fail the check below.
    std::filesystem::remove(file);
    // Scripts the answer the next save dialog gives.
    ui.answerSave(file.string());
    page.SaveButton.click();
    EXPECT_TRUE(status().find("Конфигурация не построена: адаптер 0") != std::string::npos)
        << status();
    // Saving meets the same refusal and creates no file.
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_P(ConfigurationPageTest, ASavedFileLoadsBackIntoTheTable) {
    page.ReadButton.click();
    page.Adapters.SG_Adapters.userEdit(AddressColumn, 3, "42");
    // The model number is in the name, so the two parameterised runs each use their own file.
    const auto file =
        std::filesystem::temp_directory_path() /
        ("voz_configuration_" + std::to_string(static_cast<int>(GetParam())) + ".cfg");
    ui.answerSave(file.string());
    page.SaveButton.click();
    EXPECT_EQ(status(), "Конфигурация сохранена в " + file.string());
    EXPECT_EQ(ui.fileDialogs().back().filter, TConfigurationPage::FileFilter);

    // Changed to 5 after saving, so the load below has to restore 42 from the file.
    page.Adapters.SG_Adapters.userEdit(AddressColumn, 3, "5");
    // Reset so the load is seen to raise exactly one configuration change.
    changes = 0;
    ui.answerOpen(file.string());
    page.LoadButton.click();
    EXPECT_EQ(status(), "Конфигурация загружена из " + file.string());
    EXPECT_EQ(adapters().Cells(AddressColumn, 3), "42");
    EXPECT_EQ(changes, 1);
    std::filesystem::remove(file);

    // A file that does not exist: the status reports a read error and the table keeps the 42
    // loaded before.
    ui.answerOpen((file.parent_path() / "voz_no_such_configuration.cfg").string());
    page.LoadButton.click();
    EXPECT_EQ(status(), "1 Ошибка чтения файла!");
    EXPECT_EQ(adapters().Cells(AddressColumn, 3), "42");
}

TEST_P(ConfigurationPageTest, AddingAndRemovingAdaptersTellsThePagesThatListThem) {
    // The class combo counts only when it has a selection; with none the count is 0 and cannot
    // match the registry.
    const int count = page.Adapters.CB_AdapterClass.ItemIndex() >= 0
                          ? static_cast<int>(page.Adapters.CB_AdapterClass.Items().size())
                          : 0;
    EXPECT_EQ(count, AdapterRegistryCount(GetParam() == Model::Zereda44102RC
                                              ? TConcentratorModel::Zereda44102RC
                                              : TConcentratorModel::Zereda44102));
    // Nothing has been read, so the configuration starts with no adapters and each click adds one
    // of registry entry 0's class.
    page.Adapters.CB_AdapterClass.setItemIndex(0);
    page.Adapters.AddAdapterButton.click();
    page.Adapters.AddAdapterButton.click();
    EXPECT_EQ(changes, 2);
    ASSERT_EQ(bar.Configuration().Adapters.size(), 2u);
    EXPECT_EQ(adapters().RowCount(), 3);
    EXPECT_EQ(adapters().Row(), 2);  // the one added is selected
    EXPECT_EQ(
        bar.Configuration().Adapters[1]->Attributes.Code,
        AdapterRegistryEntry(GetParam() == Model::Zereda44102RC ? TConcentratorModel::Zereda44102RC
                                                                : TConcentratorModel::Zereda44102,
                             0)
            .Code);
    // Removing row 1 drops adapter 0, which raises a third change and leaves one adapter and one
    // table row.
    page.Adapters.SG_Adapters.setRow(1);
    page.Adapters.RemoveAdapterButton.click();
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(bar.Configuration().Adapters.size(), 1u);
    EXPECT_EQ(adapters().RowCount(), 2);
}

// Runs every ConfigurationPageTest case for both models; the generator appends "plain" or "rc" to
// each test name.
INSTANTIATE_TEST_SUITE_P(Models, ConfigurationPageTest,
                         ::testing::Values(Model::Zereda44102, Model::Zereda44102RC),
                         [](const auto& info) {
                             return info.param == Model::Zereda44102RC ? "rc" : "plain";
                         });

// Cell edits of the page on a 4410.2RC configuration, without a line.
struct ConfigurationEditTest : ::testing::Test {
    ConfigurationEditTest() {
        // Assign copies the sample into the bar's configuration; with no port nothing else
        // announces it, so OnConfigurationChange is raised by hand for the page to fill its grids.
        bar.Configuration().Assign(*test::SampleConfiguration(Model::Zereda44102RC));
        bar.OnConfigurationChange();
    }
    std::string status() const { return bar.StatusLine.SimpleText(); }

    VirtualEventLoop loop;
    ScriptedUiServices ui;
    LineUse line;
    // No port, so these tests only edit and never read or write a device.
    TConnectionBar bar{loop, nullptr, line};
    TConfigurationPage page{bar, ui};
};

TEST_F(ConfigurationEditTest, NumbersOutsideTheirRangeAreKeptAndNamedTextsAreRefused) {
    struct Case {
        const char* name;
        int column;
        const char* typed;
        const char* shown;      // the cell afterwards
        const char* statusHas;  // part of the status line; "" for none
        bool outOfRange;        // named in L_OutOfRange afterwards
    };
    // Typed 14 is taken as index 14, shown as typed and flagged; 999 does not fit a byte and is
    // refused; the text is refused and the cell keeps the sample's 4 attempts; "$1F" is read as
    // hexadecimal 31.
    const Case cases[] = {
        {"a listed speed is taken by its name", SpeedColumn, "9600", "9600", "", false},
        {"any other number is the index", SpeedColumn, "14", "14", "Вне диапазона", true},
        {"an index past the byte is refused", SpeedColumn, "999", "9600", "не помещается", false},
        {"attempts within the five bits", AttemptsColumn, "31", "31", "", false},
        {"attempts past them are kept", AttemptsColumn, "40", "40",
         "Попыток = 40 (допустимо 0..31)", true},
        {"a text is no number", AttemptsColumn, "много", "4", "не целое число", false},
        {"hexadecimal is a number", AddressColumn, "$1F", "31", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh sample with BaudIndex 5, so earlier cases leave nothing
        // behind; index 5 shows as "9600", which is what the refused 999 leaves in the cell.
        bar.Configuration().Assign(*test::SampleConfiguration(Model::Zereda44102RC));
        bar.Configuration().Adapters[0]->BaudIndex = 5;
        bar.OnConfigurationChange();
        page.Adapters.SG_Adapters.userEdit(c.column, 1, c.typed);
        EXPECT_EQ(page.Adapters.SG_Adapters.Cells(c.column, 1), c.shown);
        // find("") returns 0, so a case expecting no text passes here and is checked by the exact
        // comparison just below.
        EXPECT_TRUE(status().find(c.statusHas) != std::string::npos) << status();
        if (*c.statusHas == '\0') {
            EXPECT_EQ(status(), "");
        }
        // Only the cases that keep an out-of-range value name adapter 0 in the label.
        EXPECT_EQ(page.L_OutOfRange.Caption().find("адаптер 0") != std::string::npos, c.outOfRange)
            << page.L_OutOfRange.Caption();
    }
}

TEST_F(ConfigurationEditTest, GeneralFieldsFollowTheModelAndKeepOutOfRangeValues) {
    auto rowOf = [&](std::string_view caption) {
        for (int row = 1; row < page.General.Grid.RowCount(); ++row)
            if (page.General.Grid.Cells(0, row) == caption) return row;
        return -1;
    };
    // The 4410.2RC general grid has a current-base row but no polls-per-hour row.
    ASSERT_GT(rowOf("Текущая база"), 0);
    EXPECT_EQ(rowOf("Опросов в час (0: по расписанию)"), -1);
    const int base = rowOf("Текущая база");
    // 9 is past the range 0..7, yet it is stored and shown, and the label names it.
    page.General.Grid.userEdit(1, base, "9");
    EXPECT_EQ(page.General.Grid.Cells(1, base), "9");
    EXPECT_EQ(dynamic_cast<TZereda44102RCEprom&>(bar.Configuration()).CurrentBase, 9);
    EXPECT_EQ(page.L_OutOfRange.Caption(), "Вне диапазона: Текущая база = 9 (допустимо 0..7)");
    // Text that is no integer is refused: the cell keeps 9 and the status says why.
    page.General.Grid.userEdit(1, base, "nine");
    EXPECT_EQ(page.General.Grid.Cells(1, base), "9");
    EXPECT_EQ(status(), "Текущая база: \"nine\" — не целое число");

    const int net = rowOf("Сетевой номер");
    page.General.Grid.userEdit(1, net, "256");  // one byte holds no more
    // Unlike the current base, 256 is refused outright and the sample's 9 stays.
    EXPECT_EQ(page.General.Grid.Cells(1, net), "9");
    EXPECT_EQ(bar.Configuration().NetNumber, 9);

    // The sender page is made active first, so switching the model must also move the selection
    // off a page that becomes hidden.
    page.Sections.setActivePageIndex(TConfigurationPage::SenderSection);
    bar.CB_Model.setItemIndex(0);  // a 4410.2, with a configuration of its own
    for (int section : {TConfigurationPage::BasesSection, TConfigurationPage::ProgrammSection,
                        TConfigurationPage::SenderSection})
        EXPECT_FALSE(page.Sections.PageVisible(section)) << section;
    EXPECT_EQ(page.Sections.ActivePageIndex(), 0);
    EXPECT_GT(rowOf("Опросов в час (0: по расписанию)"), 0);
    EXPECT_EQ(rowOf("Текущая база"), -1);
    // The bases and program grids are cut back to their header row, and the label that named the
    // current base is cleared.
    EXPECT_EQ(page.Bases.SG_Bases.RowCount(), 1);
    EXPECT_EQ(page.Programm.Grid.RowCount(), 1);
    EXPECT_EQ(page.L_OutOfRange.Caption(), "");
}

TEST_F(ConfigurationEditTest, ScheduleSwitchDatesTextAndBasesAreEditedInPlace) {
    StringGrid& schedule = page.Schedule.SG_Schedule;
    schedule.userEdit(1, 1, "06:30");
    schedule.userEdit(2, 1, "1");
    EXPECT_EQ(schedule.Cells(1, 1), "06:30");
    EXPECT_TRUE(bar.Configuration().ScheduleMarks[0]);
    // 25:00 is no valid time, so the cell is left empty and the status names the row and the
    // format wanted.
    schedule.userEdit(1, 2, "25:00");
    EXPECT_EQ(schedule.Cells(1, 2), "");
    EXPECT_EQ(status(), "Расписание, строка 2: \"25:00\" — нужно время ЧЧ:ММ");
    // Building the image and parsing it into a fresh RC configuration shows the edited time
    // reached the stored form.
    std::string image;
    ASSERT_TRUE(bar.Configuration().BuildImage(image).ok());
    TZereda44102RCEprom back;
    ASSERT_TRUE(back.ParseImage(image).ok());
    EXPECT_EQ(TScheduleEditor::TimeText(back.Schedule[0]), "06:30");

    page.Schedule.SG_Switch.userEdit(1, 1, "28.03 02");
    EXPECT_EQ(page.Schedule.SG_Switch.Cells(1, 1), "28.03 02");
    page.Schedule.SG_Switch.userEdit(1, 2, "31.02 03");
    EXPECT_EQ(status(), "На зимнее время: \"31.02 03\" — нужна дата ДД.ММ ЧЧ");
    // Clearing the cell resets the winter switch to 0.
    page.Schedule.SG_Switch.userEdit(1, 2, "");
    EXPECT_EQ(bar.Configuration().WinterSwitch, 0);

    // Text is stored in code page 1251; the length label counts characters, 6 here.
    page.Text.E_Text.setText("Привет");
    EXPECT_EQ(bar.Configuration().Text, Utf8ToCp1251("Привет"));
    EXPECT_EQ(page.Text.L_TextLength.Caption(), "Символов: 6");
    // The smiley has no code page 1251 form, so the whole edit is refused and the previous text
    // stays.
    page.Text.E_Text.setText("Привет ☺");
    EXPECT_EQ(bar.Configuration().Text, Utf8ToCp1251("Привет"));
    EXPECT_EQ(status(), "Текст: символа нет в кодовой странице 1251");

    StringGrid& bases = page.Bases.SG_Bases;
    // Header row plus eight base rows.
    ASSERT_EQ(bases.RowCount(), 9);
    EXPECT_EQ(bases.Cells(1, 1), "Периодическая");
    // The last column lists the adapters in a base; the sample's bits 0b111 show as "0, 1, 2".
    EXPECT_EQ(bases.Cells(bases.ColCount() - 1, 1), "0, 1, 2");
    bases.userEdit(1, 2, "Журнал");
    // "2, 0" sets bits 2 and 0, giving 0b101, and the kind name typed above is stored as 3.
    bases.userEdit(bases.ColCount() - 1, 2, "2, 0");
    auto& rc = dynamic_cast<TZereda44102RCEprom&>(bar.Configuration());
    EXPECT_EQ(rc.Bases[1].Kind, 3);
    EXPECT_EQ(rc.Bases[1].AdapterBits[0], 0b101);
    // A list holding a non-number is refused, and the cell is rewritten from the stored bits in
    // ascending order, "0, 2".
    bases.userEdit(bases.ColCount() - 1, 2, "2, x");
    EXPECT_EQ(bases.Cells(bases.ColCount() - 1, 2), "0, 2");
}

TEST_F(ConfigurationEditTest, ThePasswordTakesSevenCharactersOnly) {
    EXPECT_EQ(page.Password.E_ConfigPassword.Text(), "1734952");  // the factory password
    page.Password.E_ConfigPassword.setText("7654321");
    // Each character is stored as its code in hex: '7' is 0x37, so "7654321" gives 37 36 35 34 33
    // 32 31.
    EXPECT_EQ(bar.Configuration().PasswordHex, "37363534333231");
    // Five characters are refused and the previous password stays.
    page.Password.E_ConfigPassword.setText("76543");
    EXPECT_EQ(bar.Configuration().PasswordHex, "37363534333231");
    EXPECT_EQ(status(),
              "Пароль в конфигурации: нужно 7 символов кодовой страницы 1251; остаётся прежний");
    // Each Cyrillic letter is one code page 1251 byte, so this seven-character text is taken.
    page.Password.E_ConfigPassword.setText("Пароль1");
    EXPECT_EQ(bar.Configuration().PasswordHex, toHex(Utf8ToCp1251("Пароль1")));
}

TEST_F(ConfigurationEditTest, TheSenderShowsItsFramesAndEditsItsWindowsAndSlots) {
    // A reference into the bar's configuration, so the fields set here and the slot code checked
    // later are the page's own.
    auto& sender = dynamic_cast<TZereda44102RCEprom&>(bar.Configuration()).Sender;
    sender.Enabled = 1;
    sender.Code16 = sender.Code20 = sender.Code36 = 64;
    sender.AreaStart = 2048;
    sender.AreaSize = 80;
    sender.Lists[0] = {{.Value1 = 7, .Data = "0102", .Data2 = ""}};
    sender.Lists[2] = {{.Value2 = 9, .Data = "", .Data2 = ""},
                       {.Byte5 = 3, .Data = "", .Data2 = "FF"}};
    // Raised by hand so the page rebuilds its sender grids from the values set above.
    bar.OnConfigurationChange();
    const StringGrid& frames = page.Sender.SG_Frames;
    // Header row plus three frames in list order: row 1 from list 0, rows 2 and 3 from list 2.
    ASSERT_EQ(frames.RowCount(), 4);
    EXPECT_EQ(frames.Cells(0, 1), "1");
    EXPECT_EQ(frames.Cells(2, 1), "7");
    EXPECT_EQ(frames.Cells(7, 1), "0102");
    EXPECT_EQ(frames.Cells(0, 3), "3");
    // Column 0 numbers the frames across the lists, and column 1 holds the list a frame comes
    // from, 2 for the last one.
    EXPECT_EQ(frames.Cells(1, 3), "2");
    EXPECT_EQ(frames.Cells(8, 3), "FF");
    EXPECT_EQ(page.L_OutOfRange.Caption(), "");

    StringGrid& windows = page.Sender.SG_Windows;
    windows.userEdit(3, 2, "07:45");
    EXPECT_EQ(windows.Cells(3, 2), "07:45");
    // "7.45" is no HH:MM time, so column 4 of window 2 keeps 00:00.
    windows.userEdit(4, 2, "7.45");
    EXPECT_EQ(windows.Cells(4, 2), "00:00");
    EXPECT_EQ(status(), "окно 2: \"7.45\" — нужно время ЧЧ:ММ");
    // 70 is past the slot code range 0..63, yet it is stored and named in the label.
    page.Sender.SG_Slots.userEdit(2, 1, "70");
    EXPECT_EQ(sender.Slots[0].SlotCode, 70);
    EXPECT_EQ(page.L_OutOfRange.Caption(),
              "Вне диапазона: слот 1, Код (0: свободен) = 70 (допустимо 0..63)");
    std::string image;
    // A value kept out of range for editing still stops the image from being built.
    EXPECT_FALSE(bar.Configuration().BuildImage(image).ok());
}

}  // namespace
}  // namespace voz
