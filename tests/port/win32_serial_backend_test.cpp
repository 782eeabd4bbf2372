// The Win32 serial backend's own rules; its traffic is tested against the simulated modem in
// tests/modem/win32_port_e2e_test.cpp.
#include "port/win32_serial_backend.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "base/win32_error_text.h"
#include "port/port.h"
#include "port/system_thread_pool.h"

namespace voz {
namespace {

TEST(Win32DevicePath, PutsEveryPortNameInTheDeviceNamespace) {
    const struct {
        const char* name;
        const char* path;
    } cases[] = {
        {"COM1", R"(\\.\COM1)"},          {"COM9", R"(\\.\COM9)"},
        {"COM10", R"(\\.\COM10)"},        {"CNCA0", R"(\\.\CNCA0)"},
        {R"(\\.\COM12)", R"(\\.\COM12)"}, {R"(\\?\C:\dev\line)", R"(\\?\C:\dev\line)"},
    };
    for (const auto& c : cases) EXPECT_EQ(win32DevicePath(c.name), c.path) << c.name;
}

// The error keeps the Win32 code and the system message without a trailing newline; ERROR_SUCCESS
// does not count as failed, and a code with no system message is written as "error" and the code
// in decimal.
TEST(Win32PortError, CarriesTheCodeAndTheSystemsMessage) {
    const PortError error = portErrorFromWin32(ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(error.code, ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(error.text, win32ErrorText(ERROR_FILE_NOT_FOUND));
    EXPECT_FALSE(error.text.empty());
    EXPECT_NE(error.text.back(), '\n');
    EXPECT_FALSE(portErrorFromWin32(ERROR_SUCCESS).failed());
    EXPECT_EQ(win32ErrorText(0x2000FFFF), "error 536936447");
}

struct OpenFailureCase {
    const char* name;
    std::string portName;
};

class Win32OpenFailure : public testing::TestWithParam<OpenFailureCase> {};

// Which code the open fails with is not fixed; the stored text only has to match the system text
// for that code.
TEST_P(Win32OpenFailure, LeavesThePortClosedWithTheSystemsReason) {
    TPort port;
    port.Settings().setPortName(GetParam().portName);
    EXPECT_FALSE(port.Open());
    EXPECT_FALSE(port.Active());
    EXPECT_TRUE(port.LastError().failed());
    EXPECT_EQ(port.LastError().text, win32ErrorText(port.LastError().code));
}

std::string regularFile() {
    static const std::filesystem::path path = [] {
        const auto p = std::filesystem::temp_directory_path() / "voz_not_a_port.bin";
        std::ofstream(p) << "data";
        return p;
    }();
    return R"(\\?\)" + path.string();
}

INSTANTIATE_TEST_SUITE_P(Ports, Win32OpenFailure,
                         testing::Values(OpenFailureCase{"MissingPort", "COM250"},
                                         OpenFailureCase{"EmptyName", ""},
                                         OpenFailureCase{"RegularFile", regularFile()}),
                         [](const auto& info) { return std::string(info.param.name); });

// The worker records its thread id under the mutex; the wait predicate also covers a notify sent
// before the test thread started waiting, and the five-second limit keeps a lost task from hanging
// the run.
TEST(SystemThreadPool, RunsTheWorkOnAnotherThread) {
    std::mutex mutex;
    std::condition_variable done;
    std::optional<std::thread::id> worker;
    ASSERT_TRUE(runOnSystemThreadPool([&] {
        std::lock_guard lock(mutex);
        worker = std::this_thread::get_id();
        done.notify_all();
    }));
    std::unique_lock lock(mutex);
    ASSERT_TRUE(done.wait_for(lock, std::chrono::seconds(5), [&] { return worker.has_value(); }));
    EXPECT_NE(*worker, std::this_thread::get_id());
}

}  // namespace
}  // namespace voz
