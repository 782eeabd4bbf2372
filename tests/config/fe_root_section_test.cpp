/*
 * Tests how a root section is tied to a stream. Loading and saving start at the stream's current
 * position, a bound root replaces the stream's content with its image when destroyed, an owning
 * root also deletes the stream, and an unbound root leaves the stream untouched. WatchedStream
 * records its own destruction so that ownership can be seen. The file tests check that the disk
 * file gets the image with no leftover files, that writes follow symbolic links, that new files
 * follow the umask while replaced files keep their mode, and that oversized files are refused.
 */
#include "config/fe_root_section.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

namespace voz {
namespace {

// An image that loads with the byte 5 in slot 1, as LoadsFromTheStreamPosition shows.
const Bytes oneByteImage("\x08\x00\x00\x00\x01\x01\x01\x05\x00\x04", 10);

// Notes its own destruction, to see who frees a bound stream.
class WatchedStream : public FEMemoryStream {
  public:
    // The flag is held by reference, so it must outlive the stream.
    WatchedStream(Bytes data, bool& destroyed)
        : FEMemoryStream(std::move(data)), Destroyed(destroyed) {}
    ~WatchedStream() override { Destroyed = true; }

  private:
    bool& Destroyed;
};

TEST(RootSectionTest, LoadsFromTheStreamPosition) {
    FEMemoryStream stream(Bytes("junk") + oneByteImage);
    // Position 4 skips the four junk bytes, so loading must begin at the current position and not
    // at offset 0.
    stream.SetPosition(4);
    EXPECT_EQ(OpenRootSection(&stream, false, false)->GetByte(1, 0), 5);
    // A null stream gives an empty root instead of an error.
    EXPECT_TRUE(OpenRootSection(nullptr, false, false)->GetItems().empty());
}

TEST(RootSectionTest, SaveWritesAtTheStreamPosition) {
    FEMemoryStream stream(Bytes("ab"));
    stream.SetPosition(2);
    ASSERT_TRUE(NewRootSection()->SaveToStream(stream));
    // The two-byte prefix stays in place and the root's image follows at offset 2, growing the
    // stream to hold it.
    EXPECT_EQ(stream.GetData(), Bytes("ab\x04\x00\x00\x00\x00\x00", 8));
}

TEST(RootSectionTest, BoundRootReplacesTheStreamContentWhenDestroyed) {
    bool destroyed = false;
    WatchedStream stream(Bytes("junk") + oneByteImage + "tail", destroyed);
    stream.SetPosition(4);
    // The root is bound but does not own the stream, so it writes back on destruction yet must not
    // delete this stack object.
    auto root = OpenRootSection(&stream, true, false);
    root->SetByte(1, 6);
    root.reset();
    EXPECT_FALSE(destroyed);
    // The content is replaced as a whole rather than patched at position 4: the junk and the tail
    // are gone, and only the new image remains.
    EXPECT_EQ(stream.GetData(), Bytes("\x08\x00\x00\x00\x01\x01\x01\x06\x00\x07", 10));
}

TEST(RootSectionTest, UnboundRootForgetsTheStream) {
    FEMemoryStream stream(oneByteImage);
    // Unbound, so the change to slot 1 is never written back.
    auto root = OpenRootSection(&stream, false, true);
    root->SetByte(1, 6);
    root.reset();
    EXPECT_EQ(stream.GetData(), oneByteImage);
}

TEST(RootSectionTest, OwningRootFreesTheStream) {
    bool destroyed = false;
    // The root takes the heap stream and deletes it when the root is destroyed.
    auto root = OpenRootSection(new WatchedStream(oneByteImage, destroyed), true, true);
    root.reset();
    EXPECT_TRUE(destroyed);
}

TEST(RootSectionTest, UnwritableTreeLeavesTheBoundStreamAlone) {
    FEMemoryStream stream(oneByteImage);
    auto root = OpenRootSection(&stream, true, false);
    root->GetParam(2, true, feDWord);  // a 4-byte value without its bytes
    // The tree cannot be saved, so destruction writes nothing and the stream keeps its first
    // image.
    root.reset();
    EXPECT_EQ(stream.GetData(), oneByteImage);
}

TEST(RootSectionTest, RootOfAnItemIsTheTopRoot) {
    auto root = NewRootSection();
    auto param = root->GetParamByPath({1, 2}, true, feByte);
    EXPECT_EQ(param->GetRoot(), root);
    EXPECT_EQ(root->GetRoot(), root);
    // Removing slot 1 detaches the section that holds the parameter, so the parameter's parent
    // chain no longer reaches a root and GetRoot throws.
    root->Remove(1);
    EXPECT_THROW(param->GetRoot(), EFEInterfaceNotSupported);
}

class FileStreamTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps concurrent test runs out of each other's folders.
        dir = std::filesystem::temp_directory_path() /
              ("fe_stream_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::filesystem::path dir;
};

TEST_F(FileStreamTest, BoundFileGetsTheImageOfTheTree) {
    const std::string path = dir / "a.voz";
    std::string error;
    auto stream = FEFileStream::Open(path, error);
    ASSERT_TRUE(stream) << error;
    // release hands the file stream over to the root, which owns it from here on.
    auto root = OpenRootSection(stream.release(), true, true);
    EXPECT_TRUE(root->GetItems().empty());  // a missing file opens empty
    root->SetByte(1, 5);
    root.reset();
    Bytes written;
    ASSERT_TRUE(ReadWholeFile(path, written, error)) << error;
    EXPECT_EQ(written, Bytes("\x08\x00\x00\x00\x01\x01\x01\x05\x00\x04", 10));
    // A single entry shows that no temporary file was left beside the target.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);
}

TEST_F(FileStreamTest, FailedWriteLeavesNoFile) {
    const std::string path = dir / "missing" / "a.voz";
    std::string error;
    // The parent folder is missing, so the write fails, names the path in its error, and creates
    // nothing.
    EXPECT_FALSE(WriteFileAtomically(path, "data", error));
    EXPECT_NE(error.find(path), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(FEFileStream::Open(dir.string(), error));  // a directory cannot be read
}

TEST_F(FileStreamTest, SavingThroughALinkReplacesTheFileItNames) {
    const auto target = dir / "real.voz";
    const auto link = dir / "link.voz";
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(target.string(), "old", error)) << error;
    std::filesystem::create_symlink(target, link);
    // The target's content is replaced and the link stays a link. Two entries mean no temporary is
    // left.
    ASSERT_TRUE(WriteFileAtomically(link.string(), "new", error)) << error;
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    Bytes written;
    ASSERT_TRUE(ReadWholeFile(target.string(), written, error)) << error;
    EXPECT_EQ(written, "new");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 2);
}

TEST_F(FileStreamTest, NewFilesFollowTheUmaskAndReplacedFilesKeepTheirMode) {
    namespace fs = std::filesystem;
    const auto path = dir / "a.voz";
    std::string error;
    // A umask of 077 strips the group and other bits, so the new file gets only owner read and
    // write. The old mask is restored before the assertion, which could return early.
    const mode_t old = ::umask(077);
    const bool created = WriteFileAtomically(path.string(), "x", error);
    ::umask(old);
    ASSERT_TRUE(created) << error;
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // The replaced file keeps the group-read bit set above instead of taking a mode from the
    // umask.
    ASSERT_TRUE(WriteFileAtomically(path.string(), "y", error)) << error;
    EXPECT_EQ(fs::status(path).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(FileStreamTest, OversizedFilesAreRefused) {
    const auto path = dir / "big.voz";
    std::ofstream(path).put('x');
    // One byte past MaxFileSize is enough to be refused, and the failed read leaves data as it
    // was.
    std::filesystem::resize_file(path, MaxFileSize + 1);  // sparse: costs no disk
    Bytes data = "kept";
    std::string error;
    EXPECT_FALSE(ReadWholeFile(path.string(), data, error));
    EXPECT_NE(error.find("too large"), std::string::npos);
    EXPECT_EQ(data, "kept");
}

}  // namespace
}  // namespace voz
