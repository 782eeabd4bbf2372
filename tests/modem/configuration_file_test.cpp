/*
 * Tests saving and loading the configuration file through the form, with ScriptedUiServices
 * answering the file dialogs and recording message boxes. Each test works in a temporary directory
 * named after the test's line, which SetUp and TearDown wipe. On save, a failed build, an
 * unwritable path or a write cut short by a file size limit leaves the old file as it was, with no
 * temporary beside it. Loading refuses bytes that hold no configuration and keeps the fields,
 * while a partial image loads with defaults and a warning that names the missing parts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include "config/fe_root_section.h"
#include "form_fixture.h"

namespace voz {
namespace {

namespace fs = std::filesystem;

struct ConfigurationFileTest : FormTest {
    // The test's line number makes each directory distinct.
    fs::path dir =
        fs::temp_directory_path() /
        ("voz_file_test_" +
         std::to_string(::testing::UnitTest::GetInstance()->current_test_info()->line()));
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    static Bytes contentOf(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        // Reads the whole file as bytes, and a missing file yields an empty result.
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void write(const fs::path& path, const Bytes& bytes) {
        // The temporary stream is flushed and closed at the end of the statement.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // The message names the reason after the fixed text.
    void expectFileAccessMessage(std::string_view reason = {}) {
        ASSERT_EQ(ui.messages().size(), 1u);
        const std::string& text = ui.messages()[0].text;
        // rfind at position 0 checks only for the prefix.
        EXPECT_EQ(text.rfind("Ошибка доступа к файлу: ", 0), 0u) << text;
        // Something must follow the prefix even when no reason is given.
        EXPECT_GT(text.size(), std::string_view("Ошибка доступа к файлу: ").size()) << text;
        // An empty reason is found at position 0, so only a reason that is given is really
        // checked.
        EXPECT_NE(text.find(reason), std::string::npos) << text;
        EXPECT_EQ(ui.messages()[0].caption, "DO-Dir Ireroridid");
    }
};

TEST_F(ConfigurationFileTest, SavedFileHoldsExactlyTheImageAndLoadsBack) {
    // The preset sets SE_Freq to 868.000, which is checked again after loading.
    form.ApplyVillagePreset();
    form.E_RadioNetID.setText("12");
    form.SE_PathCount.setValue(2);
    // The extra blanks in this cell are expected back as a single blank.
    form.SG.setCell(1, 2, "3   7");
    const fs::path file = dir / "a.voz";
    ui.answerSave(file.string());
    // ToolButton7 saves through the save dialog whose answer was scripted just above.
    form.ToolButton7.click();
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(contentOf(file), form.BuildImage());
    ASSERT_EQ(ui.fileDialogs().size(), 1u);
    EXPECT_EQ(ui.fileDialogs()[0].filter, "VOZ|*.Voz");
    EXPECT_EQ(ui.fileDialogs()[0].defaultExt, "voz");

    // A second form sharing the same services loads the file through ToolButton8.
    TForm1 other(loop, ui);
    ui.answerOpen(file.string());
    other.ToolButton8.click();
    EXPECT_EQ(other.BuildImage(), form.BuildImage());
    EXPECT_EQ(other.SG.Cells(1, 2), "3 7");
    EXPECT_EQ(other.E_RadioNetID.Text(), "12");
    EXPECT_EQ(other.SE_Freq.Text(), "868.000");
    // The directory's only entry is the saved file.
    EXPECT_EQ(fs::directory_iterator(dir)->path(), file);  // no temporary left beside it
}

TEST_F(ConfigurationFileTest, CancelledDialogsChangeNothing) {
    // No answers are scripted, so both dialogs end up cancelled.
    form.SaveConfiguration();
    form.E_IntfNetID.setText("9");
    // The cancelled load leaves the changed field as it is.
    form.LoadConfiguration();
    EXPECT_EQ(form.E_IntfNetID.Text(), "9");
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_TRUE(fs::is_empty(dir));
}

TEST_F(ConfigurationFileTest, FailedBuildShowsTheMessageAndKeepsTheOldFile) {
    const fs::path file = dir / "old.voz";
    write(file, "old content");
    // A terminal speed of 0 makes the build fail with division by zero before the file is touched.
    form.CB_TerminalBR.setText("0");
    ui.answerSave(file.string());
    form.SaveConfiguration();
    expectFileAccessMessage("Division by zero");
    EXPECT_EQ(contentOf(file), "old content");
}

TEST_F(ConfigurationFileTest, UnwritablePlaceShowsTheMessageAndLeavesWhatWasThere) {
    // A directory cannot be replaced by a file, and a missing directory cannot take one.
    fs::create_directories(dir / "taken.voz" / "inside");
    // The target path is a directory with something inside it, and that content must survive.
    ui.answerSave((dir / "taken.voz").string());
    form.SaveConfiguration();
    expectFileAccessMessage();
    EXPECT_TRUE(fs::exists(dir / "taken.voz" / "inside"));

    // A path whose parent directory does not exist fails as well, which adds a second message.
    ui.answerSave((dir / "missing" / "b.voz").string());
    form.SaveConfiguration();
    EXPECT_EQ(ui.messages().size(), 2u);
    // Only taken.voz is in the directory, so nothing was created for the missing path.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 1);
}

TEST_F(ConfigurationFileTest, WriteFailingHalfwayKeepsTheOldFileWhole) {
    const fs::path file = dir / "old.voz";
    write(file, "old content");
    // The file size limit lets the first bytes through and refuses the rest.
    rlimit saved{};
    // The current limit is saved so it can be restored once the save is done.
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going over RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. Ignoring the
    // signal makes the write fail with an error instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tight = saved;
    // A 16-byte limit lets the start of the image through and refuses the rest.
    tight.rlim_cur = 16;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
    ui.answerSave(file.string());
    // The limit and the handler are restored right after the save and before any ASSERT, because a
    // failing ASSERT returns early and would leave them in place.
    form.SaveConfiguration();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    expectFileAccessMessage();
    EXPECT_EQ(contentOf(file), "old content");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 1);  // no temporary left
}

TEST_F(ConfigurationFileTest, UnreadableFileShowsTheMessageAndKeepsTheFields) {
    form.E_IntfNetID.setText("9");
    // This file does not exist.
    ui.answerOpen((dir / "none.voz").string());
    form.LoadConfiguration();
    expectFileAccessMessage();
    EXPECT_EQ(form.E_IntfNetID.Text(), "9");
}

// The image with the last byte of its root block (its checksum) changed.
Bytes spoiltRoot(Bytes image) {
    // The first two bytes hold the root block's length, low byte first, and the block follows
    // them. For example, a length of 16 puts the block's last byte at index 17.
    const std::size_t rootEnd = 2 + (byteAt(image, 0) | byteAt(image, 1) << 8);
    // Inverting every bit guarantees the byte changes.
    image[rootEnd - 1] = static_cast<char>(~image[rootEnd - 1]);
    return image;
}

// Bytes that hold no configuration image never reach the fields.
TEST_F(ConfigurationFileTest, FilesThatAreNoConfigurationAreRefused) {
    TForm1 source(loop, ui);
    const Bytes image = source.BuildImage();
    const struct {
        const char* name;
        Bytes content;
    } cases[] = {
        {"empty", ""},
        {"text", "root:x:0:0:root:/root:/bin/bash\n"},
        {"cut inside the root block", image.substr(0, 5)},
        {"root checksum spoilt", spoiltRoot(image)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        write(dir / "f.voz", c.content);
        // Each case gets its own services and form, so each sees exactly one message and a freshly
        // set field.
        ScriptedUiServices dialogs;
        TForm1 target(loop, dialogs);
        target.E_IntfNetID.setText("9");
        dialogs.answerOpen((dir / "f.voz").string());
        target.LoadConfiguration();
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_EQ(dialogs.messages()[0].text,
                  "Ошибка доступа к файлу: файл не содержит конфигурацию модема");
        EXPECT_EQ(target.E_IntfNetID.Text(), "9");
    }
}

TEST_F(ConfigurationFileTest, FileLackingSectionsLoadsWithAWarningNamingThem) {
    // A root holding only the terminal section: what is missing takes its default.
    const auto root = NewRootSection();
    // Byte slot 2 of section 1 is what E_IntfNetID shows.
    root->GetSection(1, true)->SetByte(2, 33);
    write(dir / "part.voz", root->SaveToBytes().image);
    ui.answerOpen((dir / "part.voz").string());
    form.LoadConfiguration();
    EXPECT_EQ(form.E_IntfNetID.Text(), "33");
    // The radio address is missing from the file, so it takes its default of 254.
    EXPECT_EQ(form.E_RadioNetID.Text(), "254");
    ASSERT_EQ(ui.messages().size(), 1u);
    // Missing parts bring a warning instead of a failure.
    EXPECT_EQ(ui.messages()[0].kind, UiServices::MessageKind::Warning);
    EXPECT_NE(ui.messages()[0].text.find("радио, маршруты, режимы, тайм-ауты"), std::string::npos)
        << ui.messages()[0].text;
}

}  // namespace
}  // namespace voz
