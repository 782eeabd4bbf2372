// Why a real device path fails to open, as TPort reports it.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "port/port.h"
#include "support/pty_pair.h"
#include "support/temp_dir.h"

namespace voz {
namespace {

constexpr uid_t NobodyUid = 65534;

// The reason an open of `path` fails, with the port's own backend.
std::string openFailure(const std::string& path) {
    TPort port;
    port.Settings().setPortName(path);
    if (port.Open()) return "opened";
    return port.LastError().text;
}

// Root opens any file, so the permission check is made by a child that gave up root.
std::string openFailureAsNobody(const std::string& path) {
    const pid_t child = fork();
    if (child == 0) {
        if (setgid(NobodyUid) != 0 || setuid(NobodyUid) != 0) _exit(2);
        _exit(openFailure(path) == "permission denied" ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status)) return "child crashed";
    if (WEXITSTATUS(status) == 2) return "cannot drop root";
    return WEXITSTATUS(status) == 0 ? "permission denied" : "another reason";
}

class PortOpenErrors : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.ok());
        ASSERT_TRUE(pty.ok());
        std::ofstream(dir.file("plain")) << "not a tty";
        std::ofstream(dir.file("locked")) << "";
        ASSERT_EQ(chmod(dir.file("locked").c_str(), 0), 0);
        // Everyone may pass through the folder; only the file is closed.
        ASSERT_EQ(chmod(dir.path().c_str(), 0755), 0);
    }

    test::TempDir dir;
    test::PtyPair pty;
};

TEST_F(PortOpenErrors, EachFailureNamesItsReason) {
    TPort holder;
    holder.Settings().setPortName(pty.path());
    ASSERT_TRUE(holder.Open());

    const struct {
        const char* name;
        std::function<std::string()> open;
        const char* reason;
    } cases[] = {
        {"missing path", [&] { return openFailure(dir.file("ttyNone")); }, "no such device"},
        {"missing name in /dev", [] { return openFailure("ttyVozNone"); }, "no such device"},
        {"file without permission",
         [&] {
             const std::string path = dir.file("locked");
             return geteuid() == 0 ? openFailureAsNobody(path) : openFailure(path);
         },
         "permission denied"},
        {"regular file", [&] { return openFailure(dir.file("plain")); }, "not a serial device"},
        {"folder", [&] { return openFailure(dir.path().string()); }, "not a serial device"},
        {"port held by another", [&] { return openFailure(pty.path()); }, "busy"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.open(), c.reason) << c.name;
}

TEST_F(PortOpenErrors, ThePortOpensOnceTheHolderLetsGo) {
    TPort holder;
    holder.Settings().setPortName(pty.path());
    ASSERT_TRUE(holder.Open());
    EXPECT_EQ(openFailure(pty.path()), "busy");
    holder.Close();
    EXPECT_EQ(openFailure(pty.path()), "opened");
}

}  // namespace
}  // namespace voz
