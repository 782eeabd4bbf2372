#pragma once

#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <thread>

namespace voz::bench {

// The far side of a serial line: `bytesPerSecond` written in 64-byte slices, each on time,
// for `duration`. Returns the bytes written.
inline std::size_t StreamPaced(int fd, double bytesPerSecond, std::chrono::milliseconds duration) {
    const auto start = std::chrono::steady_clock::now();
    const auto end = start + duration;
    char slice[64];
    for (int i = 0; i < 64; ++i) slice[i] = static_cast<char>(i * 7);
    std::size_t sent = 0;
    while (std::chrono::steady_clock::now() < end) {
        const double due = static_cast<double>(sent) / bytesPerSecond;
        std::this_thread::sleep_until(start +
                                      std::chrono::microseconds(static_cast<long long>(due * 1e6)));
        if (write(fd, slice, sizeof slice) > 0) sent += sizeof slice;
    }
    return sent;
}

}  // namespace voz::bench
