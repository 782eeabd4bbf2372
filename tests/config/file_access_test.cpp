// Whole-file reads and atomic replacement through the platform's file API, on any platform.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "config/fe_stream.h"

namespace voz {
namespace {

namespace fs = std::filesystem;

// Each test gets its own randomly named folder, removed when the fixture is destroyed, with errors
// ignored.
class FileAccess : public testing::Test {
  protected:
    FileAccess() {
        std::random_device random;
        dir = fs::temp_directory_path() / ("voz_files_" + std::to_string(random()));
        fs::create_directory(dir);
    }
    ~FileAccess() override {
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
    std::string path(const char* name) const { return (dir / name).string(); }
    // Reads in binary through raw iterators, so the check does not depend on ReadWholeFile.
    std::string contents(const char* name) const {
        std::ifstream in(dir / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Counting entries shows whether a temporary or backup file was left beside the target.
    std::size_t entries() const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
    }

    fs::path dir;
    std::string error;
};

TEST_F(FileAccess, WrittenFileReadsBackByteForByte) {
    // The explicit length keeps the leading NUL byte, and the CR/LF pair checks that nothing is
    // translated as text.
    const std::string data("\0\x01\xFF\r\n text", 10);
    ASSERT_TRUE(WriteFileAtomically(path("a.voz"), data, error)) << error;
    EXPECT_EQ(contents("a.voz"), data);
    Bytes read;
    ASSERT_TRUE(ReadWholeFile(path("a.voz"), read, error)) << error;
    EXPECT_EQ(read, data);
}

TEST_F(FileAccess, ReplacingLeavesOnlyTheNewFile) {
    ASSERT_TRUE(WriteFileAtomically(path("a.voz"), "old contents, longer", error)) << error;
    ASSERT_TRUE(WriteFileAtomically(path("a.voz"), "new", error)) << error;
    EXPECT_EQ(contents("a.voz"), "new");
    // One entry: replacing the file leaves neither a temporary nor the old file.
    EXPECT_EQ(entries(), 1u);
}

TEST_F(FileAccess, RefusalsKeepTheOldFileAndLeaveNoTemporary) {
    ASSERT_TRUE(WriteFileAtomically(path("a.voz"), "kept", error)) << error;
    fs::create_directory(dir / "folder");
    // Each target must fail both the check and the write, and the reason must appear in the
    // message.
    const struct {
        const char* name;
        std::string target;
        const char* reason;
    } cases[] = {
        {"EmptyName", "", "no output file name given"},
        {"Folder", path("folder"), "folder"},
        {"MissingFolder", path("missing/a.voz"), "does not exist"},
    };
    for (const auto& c : cases) {
        error.clear();
        EXPECT_FALSE(CheckOutputFile(c.target, error)) << c.name;
        EXPECT_FALSE(WriteFileAtomically(c.target, "new", error)) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
    EXPECT_EQ(contents("a.voz"), "kept");
    // Two entries, the first file and the folder made above: no refusal created anything.
    EXPECT_EQ(entries(), 2u);
}

TEST_F(FileAccess, ReadsRefuseMissingFoldersAndLargeFiles) {
    Bytes data = "untouched";
    EXPECT_FALSE(ReadWholeFile(path("missing.voz"), data, error));
    EXPECT_NE(error.find("missing.voz"), std::string::npos) << error;
    EXPECT_FALSE(ReadWholeFile(dir.string(), data, error));
    EXPECT_NE(error.find("folder"), std::string::npos) << error;
    ASSERT_TRUE(WriteFileAtomically(path("big"), std::string(100, 'x'), error)) << error;
    // The last argument is the size limit. The 100-byte file fails at 99 and passes at 100, so a
    // file exactly at the limit is accepted.
    EXPECT_FALSE(ReadWholeFile(path("big"), data, error, 99));
    EXPECT_NE(error.find("too large"), std::string::npos) << error;
    // None of the failed reads changed data.
    EXPECT_EQ(data, "untouched");
    EXPECT_TRUE(ReadWholeFile(path("big"), data, error, 100)) << error;
}

}  // namespace
}  // namespace voz
