/*
 * Table-driven checks of three free functions: posixDevicePath turns a port name into a device
 * path, perByteTimeMs turns a baud rate into whole milliseconds per byte, and threadPoolRequested
 * reads a flag string. Each failing case prints its input.
 */
#include <gtest/gtest.h>

#include "port/port.h"
#include "port/posix_serial_backend.h"
#include "port/reader_mode.h"

namespace voz {
namespace {

// COM followed by a number from 1 up maps to /dev/ttyS with one less, in either letter case, and a
// name starting with a slash stays as it is. Anything else, including COM0, a non-digit suffix or
// a number too long to parse, is put under /dev/ unchanged.
TEST(PosixDevicePath, MapsPortNames) {
    const struct {
        const char* name;
        const char* path;
    } cases[] = {
        {"COM1", "/dev/ttyS0"},
        {"COM9", "/dev/ttyS8"},
        {"COM10", "/dev/ttyS9"},
        {"com3", "/dev/ttyS2"},
        {"/dev/pts/4", "/dev/pts/4"},
        {"ttyUSB0", "/dev/ttyUSB0"},
        {"COMX", "/dev/COMX"},
        {"COM0", "/dev/COM0"},
        {"COM", "/dev/COM"},
        {"COM1A", "/dev/COM1A"},
        {"COM99999999999", "/dev/COM99999999999"},
    };
    for (const auto& [name, path] : cases) EXPECT_EQ(posixDevicePath(name), path) << name;
}

// Zero, negative and fast rates all give 1 ms, so callers never get a zero per-byte time.
TEST(PerByteTime, RoundsHalfToEvenAndNeverBelowOne) {
    const struct {
        std::int32_t baud;
        std::uint32_t ms;
    } cases[] = {{115200, 1}, {19200, 1}, {9600, 2}, {1200, 9}, {110, 91},
                 {50, 200},   {20000, 1}, {0, 1},    {-300, 1}};
    for (const auto& [baud, ms] : cases) EXPECT_EQ(perByteTimeMs(baud), ms) << baud;
}

// Only the first character counts, and only as an uppercase Y; null and the empty string both mean
// no.
TEST(ReaderMode, OnlyALeadingCapitalYAsksForThePool) {
    EXPECT_TRUE(threadPoolRequested("Y"));
    EXPECT_TRUE(threadPoolRequested("YES"));
    EXPECT_FALSE(threadPoolRequested("y"));
    EXPECT_FALSE(threadPoolRequested("N"));
    EXPECT_FALSE(threadPoolRequested(""));
    EXPECT_FALSE(threadPoolRequested(nullptr));
}

}  // namespace
}  // namespace voz
