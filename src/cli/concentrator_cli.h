#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "base/bytes.h"
#include "base/realtime_event_loop.h"
#include "devices/zereda.h"
#include "port/port.h"

namespace CLI {
class App;
}

namespace voz::cli {

// What the concentrator commands share: exit codes, failing, the connection options and a
// concentrator on an open port.

inline constexpr int Failed = 1;
inline constexpr int ExitBadInput = 2;

// Prints the reason on stderr and ends the command with the exit code.
[[noreturn]] void fail(const std::string& reason, int code = Failed);
// Fails with the device's result: its code and text.
[[noreturn]] void failResult(const TResultCode& r);

extern const std::map<std::string, zereda::Model> Models;
// The transit channels by the names the command line uses: 0, 1, 2, main, aux.
const std::map<std::string, std::uint8_t>& TransitChannelCodes();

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
// The --model option alone, for the commands that need no port.
void addModelOption(CLI::App& cmd, zereda::Model& model);

// A concentrator on an open port, on the real-time loop, with its progress on stderr.
class ConcentratorSession {
  public:
    explicit ConcentratorSession(const ConnectionOptions& o);
    ~ConcentratorSession();

    TZereda& device() { return *device_; }
    TZereda44102RC& rc();
    // Exits 1 with the device's result unless it is OK.
    void check();

  private:
    RealTimeEventLoop loop_;
    TPort port_;
    std::unique_ptr<TZereda> device_;
};

Bytes readFileOrFail(const std::string& path);
// "conc config ...": the configuration image of a concentrator.
void addConcentratorConfigCommands(CLI::App& conc);
// "conc archive-info|find-record|read-record|poll": the archive and the adapters' values.
void addArchiveCommands(CLI::App& conc);
void writeFileOrFail(const std::string& path, const Bytes& data);

}  // namespace voz::cli
