#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "base/realtime_event_loop.h"
#include "devices/zereda.h"
#include "port/port.h"

namespace CLI {
class App;
}

namespace voz::cli {

inline constexpr int Failed = 1;
inline constexpr int ExitBadInput = 2;

// Prints the reason on stderr and ends the command with `code`.
[[noreturn]] void fail(const std::string& reason, int code = Failed);
// "CODE TEXT" of a device result, exit 1.
[[noreturn]] void failResult(const TResultCode& r);

extern const std::map<std::string, zereda::Model> ConcentratorModels;

// The options every concentrator command takes.
struct ConnectionOptions {
    std::string port;
    int baud = 9600;
    zereda::Model model = zereda::Model::Zereda44102RC;
    unsigned id = 255;
    unsigned sender = 0;
    std::string framing = "ascii";
    std::string password;
    std::optional<std::uint32_t> timeoutMs;
    std::optional<unsigned> attempts;
};

void addConnectionOptions(CLI::App& cmd, ConnectionOptions& o);

// A concentrator on an open port, on the real-time loop, with its progress on stderr.
class ConcentratorSession {
  public:
    explicit ConcentratorSession(const ConnectionOptions& o);
    ~ConcentratorSession();

    TZereda& device() { return *device_; }
    // Ends the command when the model is not the radio-channel one.
    TZereda44102RC& rc();
    // Exits 1 with the device's result unless it is OK.
    void check();

  private:
    RealTimeEventLoop loop_;
    TPort port_;
    std::unique_ptr<TZereda> device_;
};

}  // namespace voz::cli
