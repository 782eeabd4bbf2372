/*
 * Checks how the terminal stores its settings, and how the dump form saves files and persists its
 * controls. IniFileSettingsStore is run against a real file in a temporary folder and compared
 * byte for byte. SettingsFilePath is checked for choosing between the program's folder and a user
 * folder. TDumpForm is driven through its controls to check the whole-area tick, the saved keys,
 * the save dialog and the behaviour with no port.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/memory_settings_store.h"
#include "base/scripted_ui_services.h"
#include "base/virtual_event_loop.h"
#include "terminal/dump_form.h"
#include "terminal/ini_file_store.h"
#include "terminal/settings_file_path.h"

namespace voz {
namespace {

namespace fs = std::filesystem;

// Creates a uniquely named folder from the pattern and removes it recursively when the test ends.
class TempFolder {
  public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "voz-terminal-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~TempFolder() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

// Reads the whole file in binary mode, so CR LF line ends reach the comparison unchanged.
std::string fileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(IniFileSettingsStore, WritesSectionsAndReadsThemBack) {
    TempFolder folder;
    const fs::path file = folder.path() / "vozconf.settings2";
    {
        IniFileSettingsStore store(file.string());
        store.writeString("TermForm", "NormPos", "1,2,3,4");
        store.writeInteger("TermForm", "Flags", 0);
        store.writeString("TermForm", "3", " text with  blanks ");
        store.writeString("Other", "x", "y");
        store.writeString("TermForm", "Flags", "2");
        std::string error;
        ASSERT_TRUE(store.Save(error)) << error;
    }
    EXPECT_EQ(fileText(file),
              "[TermForm]\r\nNormPos=1,2,3,4\r\nFlags=2\r\n3= text with  blanks \r\n\r\n"
              "[Other]\r\nx=y\r\n");
    const IniFileSettingsStore again(file.string());
    EXPECT_EQ(again.readString("TermForm", "3", ""), " text with  blanks ");
    EXPECT_EQ(again.readInteger("TermForm", "Flags", -1), 2);
    EXPECT_EQ(again.readInteger("TermForm", "NormPos", -1), -1);  // not a number
    EXPECT_EQ(again.readString("Missing", "x", "fallback"), "fallback");
}

TEST(IniFileSettingsStore, MissingFileStartsEmptyAndAFailedSaveSaysWhy) {
    // A file that cannot be read gives an empty store that answers with the defaults. Save then
    // reports failure through the error text.
    const IniFileSettingsStore store("/nonexistent-folder/x.settings3");
    EXPECT_EQ(store.readString("DumpForm", "AllCheckBox_Checked", "d"), "d");
    std::string error;
    EXPECT_FALSE(store.Save(error));
    EXPECT_FALSE(error.empty());
}

TEST(SettingsFilePath, BesideTheProgramOrInTheUserFolder) {
    TempFolder folder;
    // A writable program folder gets the file, with the extension replacing any existing one, so
    // vozconf.exe gives vozconf.settings3. Otherwise the user folder passed last is used.
    EXPECT_EQ(SettingsFilePath(folder.path() / "vozconf", ".settings2", "/home/u/.config"),
              folder.path() / "vozconf.settings2");
    EXPECT_EQ(SettingsFilePath(folder.path() / "vozconf.exe", ".settings3", "/cfg"),
              folder.path() / "vozconf.settings3");
    if (access("/proc", W_OK) != 0) {  // a folder nobody may write to
        EXPECT_EQ(SettingsFilePath("/proc/vozconf", ".settings2", "/home/u/.config/vozconf"),
                  fs::path("/home/u/.config/vozconf/vozconf.settings2"));
    }
}

// When the program sits in a read-only folder, SettingsFilePath creates the user folder, nested
// levels included, and returns the path inside it.
TEST(SettingsFilePath, AnInstalledProgramCreatesTheMissingUserFolder) {
    // Even root may not write to these; which one is read-only depends on the machine.
    const char* installed = nullptr;
    for (const char* folder : {"/proc", "/proc/sys"}) {
        if (access(folder, W_OK) != 0) {
            installed = folder;
            break;
        }
    }
    // GTEST_SKIP marks the test as skipped instead of failed when neither folder is read-only.
    if (!installed) GTEST_SKIP() << "no read-only folder on this machine";
    TempFolder home;
    const fs::path userFolder = home.path() / ".config" / "vozconf";
    EXPECT_EQ(SettingsFilePath(fs::path(installed) / "vozconf", ".settings3", userFolder),
              userFolder / "vozconf.settings3");
    EXPECT_TRUE(fs::is_directory(userFolder));
}

class DumpFormTest : public ::testing::Test {
  protected:
    VirtualEventLoop loop;
    ScriptedUiServices ui;
    TDumpForm form{loop, ui};
};

// A fresh form starts on the used configuration, which forces the whole-area tick and disables
// address and size. Choosing it again re-ticks the box, while choosing another area leaves the
// tick alone.
TEST_F(DumpFormTest, UsedConfigurationTicksWholeAreaAndLocksAddressAndSize) {
    EXPECT_EQ(form.CB_MemType.ItemIndex(), 0);
    EXPECT_TRUE(form.AllCheckBox.Checked());
    EXPECT_FALSE(form.AddrRxSpinEdit.Enabled());
    EXPECT_FALSE(form.SizeRxSpinEdit.Enabled());
    form.AllCheckBox.setChecked(false);
    EXPECT_TRUE(form.AddrRxSpinEdit.Enabled());
    EXPECT_TRUE(form.SizeRxSpinEdit.Enabled());
    form.CB_MemType.setItemIndex(2);
    form.AllCheckBox.setChecked(false);
    form.CB_MemType.setItemIndex(0);
    EXPECT_TRUE(form.AllCheckBox.Checked());
    EXPECT_FALSE(form.AddrRxSpinEdit.Enabled());
    form.CB_MemType.setItemIndex(5);  // another area keeps the tick as it is
    EXPECT_TRUE(form.AllCheckBox.Checked());
    form.AllCheckBox.setChecked(false);
    EXPECT_TRUE(form.SizeRxSpinEdit.Enabled());
}

// Values are saved as text under TDumpForm::Section: booleans as True/False and numbers in
// decimal, so 0x100 becomes 256. Loading into a second form restores the unticked box, and with it
// the enabled address field.
TEST_F(DumpFormTest, DefaultsAndPersistence) {
    EXPECT_EQ(form.AddrRxSpinEdit.Value(), 0);
    EXPECT_EQ(form.SizeRxSpinEdit.Value(), 0x80);
    EXPECT_EQ(form.AddrRxSpinEdit.Increment(), 0x10);
    form.CB_MemType.setItemIndex(3);
    form.AllCheckBox.setChecked(false);
    form.AddrRxSpinEdit.setValue(0x100);
    form.setSaveDialogInitialDir("/tmp");
    MemorySettingsStore store;
    form.SaveSettings(store, FormPlacement{});
    const std::string s(TDumpForm::Section);
    EXPECT_EQ(store.readString(s, "AddrRxSpinEdit_Value", ""), "256");
    EXPECT_EQ(store.readString(s, "SizeRxSpinEdit_Value", ""), "128");
    EXPECT_EQ(store.readString(s, "AllCheckBox_Checked", ""), "False");
    EXPECT_EQ(store.readString(s, "CB_MemType_ItemIndex", ""), "3");
    EXPECT_EQ(store.readString(s, "SaveDialog_InitialDir", ""), "/tmp");

    ScriptedUiServices otherUi;
    TDumpForm restored(loop, otherUi);
    restored.LoadSettings(store);
    EXPECT_EQ(restored.CB_MemType.ItemIndex(), 3);
    EXPECT_FALSE(restored.AllCheckBox.Checked());
    EXPECT_TRUE(restored.AddrRxSpinEdit.Enabled());
    EXPECT_EQ(restored.AddrRxSpinEdit.Value(), 0x100);
    EXPECT_EQ(restored.SaveDialogInitialDir(), "/tmp");
}

// The remembered folder is deleted before saving. The dialog then gets an empty initial name, the
// file holds the bytes as given, zero byte included, and the chosen file's folder is remembered
// instead.
TEST_F(DumpFormTest, SaveWritesTheDumpAndForgetsADeletedFolder) {
    TempFolder folder;
    const fs::path gone = folder.path() / "gone";
    fs::create_directory(gone);
    form.setSaveDialogInitialDir(gone.string());
    fs::remove(gone);
    form.DumpView.Assign(std::string("\x00\x01\xFF", 3));
    const fs::path target = folder.path() / "dump.map";
    ui.answerSave(target.string());
    form.SaveButton.click();
    ASSERT_EQ(ui.fileDialogs().size(), 1u);
    EXPECT_EQ(ui.fileDialogs()[0].initialName, "");  // the dialog's own default folder
    EXPECT_EQ(ui.fileDialogs()[0].defaultExt, "map");
    EXPECT_EQ(fileText(target), std::string("\x00\x01\xFF", 3));
    EXPECT_EQ(form.SaveDialogInitialDir(), folder.path().string());

    // A cancelled dialog still opens at the remembered folder, passed with a trailing separator.
    ui.answerSave(std::nullopt);
    form.SaveButton.click();
    EXPECT_EQ(ui.fileDialogs()[1].initialName, (folder.path() / "").string());
}

// With no port set, Read and Erase only empty DumpView.
TEST_F(DumpFormTest, WithoutAPortReadAndEraseOnlyClearTheDump) {
    form.DumpView.Assign("abc");
    form.ReadButton.click();
    EXPECT_EQ(form.DumpView.Size(), 0u);
    form.DumpView.Assign("abc");
    form.EraseButton.click();
    EXPECT_EQ(form.DumpView.Size(), 0u);
}

}  // namespace
}  // namespace voz
