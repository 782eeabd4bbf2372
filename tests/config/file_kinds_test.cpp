// Which kinds of file the configuration files may be read from and written to.
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "config/fe_stream.h"
#include "support/temp_dir.h"

namespace voz {
namespace {

namespace fs = std::filesystem;

// Setup uses an ordinary stream, so it does not depend on the code under test.
void makeFile(const std::string& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

// On failure, the returned text carries the error, so a failed comparison shows why the file could
// not be read.
std::string contentOf(const std::string& path) {
    Bytes data;
    std::string error;
    return ReadWholeFile(path, data, error) ? data : "unreadable: " + error;
}

// Binding leaves a socket file at path after the descriptor is closed. The path is cut to fit
// sun_path with room for its terminator. Returns false when bind fails, and the case is then
// skipped.
bool makeSocket(const std::string& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

// Names of the files in a folder that the writer left behind as temporaries.
std::vector<std::string> temporariesIn(const fs::path& dir) {
    std::vector<std::string> found;
    // Only names beginning with .~ count as the writer's temporaries.
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().starts_with(".~"))
            found.push_back(entry.path().filename().string());
    return found;
}

// One kind of target for the write table: how to make it, whether the write is refused, and what
// must still hold afterwards.
struct WriteCase {
    const char* name;
    // Prepares the folder; returns the path to write, or nothing when the kind cannot be
    // made here.
    std::function<std::optional<std::string>(const test::TempDir&)> prepare;
    const char* refusal;  // part of the message, or nullptr when the write succeeds
    // What must hold afterwards, besides the outcome.
    std::function<void(const test::TempDir&)> check = [](const test::TempDir&) {};
};

TEST(WriteFileKinds, OnlyRegularFilesAreWrittenAndTheCheckAgrees) {
    // Kinds the system will not make here, such as a device node without root, make prepare return
    // nothing, and they are skipped rather than failed.
    const WriteCase cases[] = {
        {"regular file",
         [](const test::TempDir& d) {
             makeFile(d.file("a.voz"), "old");
             return d.file("a.voz");
         },
         nullptr, [](const test::TempDir& d) { EXPECT_EQ(contentOf(d.file("a.voz")), "new"); }},
        {"absent file", [](const test::TempDir& d) { return d.file("a.voz"); }, nullptr,
         [](const test::TempDir& d) { EXPECT_EQ(contentOf(d.file("a.voz")), "new"); }},
        {"FIFO",
         [](const test::TempDir& d) {
             ::mkfifo(d.file("pipe").c_str(), 0600);
             // A FIFO must be refused and must still be a FIFO afterwards, so it was not replaced.
             return d.file("pipe");
         },
         "is a FIFO, not a regular file",
         [](const test::TempDir& d) { EXPECT_TRUE(fs::is_fifo(d.file("pipe"))); }},
        {"device node",
         [](const test::TempDir& d) {
             // The null device's numbers; only root may make the node.
             const bool made = ::mknod(d.file("null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
             return made ? std::optional(d.file("null")) : std::nullopt;
         },
         "is a device, not a regular file",
         [](const test::TempDir& d) { EXPECT_TRUE(fs::is_character_file(d.file("null"))); }},
        {"folder",
         [](const test::TempDir& d) {
             fs::create_directory(d.file("sub"));
             return d.file("sub");
         },
         "is a folder, not a regular file",
         [](const test::TempDir& d) { EXPECT_TRUE(fs::is_directory(d.file("sub"))); }},
        {"socket",
         [](const test::TempDir& d) {
             return makeSocket(d.file("sock")) ? std::optional(d.file("sock")) : std::nullopt;
         },
         "is a socket, not a regular file",
         [](const test::TempDir& d) { EXPECT_TRUE(fs::is_socket(d.file("sock"))); }},
        {"link to a FIFO",
         [](const test::TempDir& d) {
             ::mkfifo(d.file("pipe").c_str(), 0600);
             // The link target is relative and resolves inside the link's own folder.
             fs::create_symlink("pipe", d.file("link"));
             return d.file("link");
         },
         "is a FIFO, not a regular file",
         [](const test::TempDir& d) {
             EXPECT_TRUE(fs::is_symlink(d.file("link")));
             EXPECT_TRUE(fs::is_fifo(d.file("pipe")));
         }},
        {"dangling link",
         [](const test::TempDir& d) {
             fs::create_directory(d.file("sub"));
             // The write follows the dangling link, creating sub/made.voz, and must leave no
             // temporary inside sub either.
             fs::create_symlink("sub/made.voz", d.file("link"));
             return d.file("link");
         },
         nullptr,
         [](const test::TempDir& d) {
             EXPECT_TRUE(fs::is_symlink(d.file("link")));
             EXPECT_EQ(contentOf(d.file("sub/made.voz")), "new");
             EXPECT_TRUE(temporariesIn(d.file("sub")).empty());
         }},
        {"link loop",
         [](const test::TempDir& d) {
             // Two links that point at each other make resolution end in a loop error.
             fs::create_symlink("b", d.file("a"));
             fs::create_symlink("a", d.file("b"));
             return d.file("a");
         },
         "symbolic links form a loop",
         [](const test::TempDir& d) { EXPECT_TRUE(fs::is_symlink(d.file("a"))); }},
        {"empty name", [](const test::TempDir&) { return std::optional<std::string>(""); },
         "no output file name",
         [](const test::TempDir& d) { EXPECT_TRUE(fs::is_empty(d.path())); }},
        {"name of 255 characters",
         [](const test::TempDir& d) { return d.file(std::string(251, 'n') + ".voz"); }, nullptr,
         [](const test::TempDir& d) {
             // 251 characters plus .voz make a 255-character name, which is accepted. The
             // 256-character case fails with the system's own message.
             EXPECT_EQ(contentOf(d.file(std::string(251, 'n') + ".voz")), "new");
         }},
        {"name of 256 characters",
         [](const test::TempDir& d) { return d.file(std::string(252, 'n') + ".voz"); },
         "File name too long"},
        {"missing folder", [](const test::TempDir& d) { return d.file("none/a.voz"); },
         "does not exist"},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh folder for each case keeps cases from seeing each other's files.
        test::TempDir dir;
        ASSERT_TRUE(dir.ok());
        const std::optional<std::string> prepared = c.prepare(dir);
        if (!prepared) {
            std::cout << "[ SKIPPED  ] " << c.name << ": cannot be made here\n";
            continue;
        }
        const std::string& path = *prepared;
        std::string checkError;
        // CheckOutputFile must predict the write's outcome, and on refusal both messages must
        // contain the same reason.
        EXPECT_EQ(CheckOutputFile(path, checkError), c.refusal == nullptr) << checkError;
        std::string error;
        const bool written = WriteFileAtomically(path, "new", error);
        if (c.refusal == nullptr) {
            EXPECT_TRUE(written) << error;
        } else {
            EXPECT_FALSE(written);
            EXPECT_NE(error.find(c.refusal), std::string::npos) << error;
            EXPECT_NE(checkError.find(c.refusal), std::string::npos) << checkError;
        }
        // Whatever the outcome, no temporary may remain in the top folder.
        EXPECT_TRUE(temporariesIn(dir.path()).empty());
        c.check(dir);
    }
}

TEST(ReadFileKinds, OnlyRegularFilesWithinTheLimitAreRead) {
    test::TempDir dir;
    ASSERT_TRUE(dir.ok());
    // Ten and eleven bytes, to test a limit of 10 from both sides.
    makeFile(dir.file("ten"), "0123456789");
    makeFile(dir.file("eleven"), "0123456789A");
    ::mkfifo(dir.file("pipe").c_str(), 0600);
    // A plain open for reading blocks on a FIFO with no writer, so the FIFO case ends only if that
    // kind is refused first. The eleven-byte file over a limit of 10 must name the limit in its
    // message.
    const struct {
        const char* name;
        std::string path;
        std::size_t limit;
        const char* refusal;
    } cases[] = {
        {"regular file", dir.file("ten"), MaxFileSize, nullptr},
        {"regular file at the limit", dir.file("ten"), 10, nullptr},
        {"FIFO without a writer", dir.file("pipe"), MaxFileSize, "is a FIFO, not a regular file"},
        {"folder", dir.path().string(), MaxFileSize, "is a folder, not a regular file"},
        {"device", "/dev/null", MaxFileSize, "is a device, not a regular file"},
        {"over the limit", dir.file("eleven"), 10, "too large (over 10 bytes)"},
        {"missing", dir.file("none"), MaxFileSize, "No such file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each refusal must leave data as it was.
        Bytes data = "kept";
        std::string error;
        const bool read = ReadWholeFile(c.path, data, error, c.limit);
        if (c.refusal == nullptr) {
            EXPECT_TRUE(read) << error;
            EXPECT_EQ(data, "0123456789");
        } else {
            EXPECT_FALSE(read);
            EXPECT_EQ(data, "kept");
            EXPECT_NE(error.find(c.refusal), std::string::npos) << error;
        }
    }
}

TEST(WriteFileKinds, AFileSizeLimitFailsTheWriteAndKeepsTheOldFile) {
    test::TempDir dir;
    ASSERT_TRUE(dir.ok());
    const std::string path = dir.file("a.voz");
    makeFile(path, "old");
    // The limit is set in a child, so the test program keeps its own.
    const pid_t child = fork();
    if (child == 0) {
        // A limit of 100 bytes, both soft and hard, so writing 1000 bytes goes over it.
        const rlimit small{100, 100};
        if (setrlimit(RLIMIT_FSIZE, &small) != 0) _exit(3);
        std::string error;
        const bool written = WriteFileAtomically(path, std::string(1000, 'x'), error);
        // Exit 0 means the write failed with the expected file-too-large message, 1 that it
        // succeeded, and 2 that it failed for another reason. Exit 3 above means the limit could
        // not be set.
        _exit(written ? 1 : error.find("File too large") != std::string::npos ? 0 : 2);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The child must end by exiting, not by a signal, for its exit code to count.
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // The old content is still in place and no temporary remains, so the failed write left the
    // target untouched.
    EXPECT_EQ(contentOf(path), "old");
    EXPECT_TRUE(temporariesIn(dir.path()).empty());
}

}  // namespace
}  // namespace voz
