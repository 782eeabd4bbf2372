/*
 * Adds the meter subcommands, each sending one request to a meter over a serial port and printing
 * the answer. Both subcommands share the line options and runRequest. runRequest opens the port,
 * builds the device on a real-time event loop and applies the subcommand's settings. It then runs
 * the request and reports the result code and text on stderr. Option values live in a shared_ptr
 * captured by each callback, so the references CLI11 holds to their fields stay valid until
 * parsing runs the callback. Bad arguments exit with 2, and port or request failures exit with 1.
 */
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "base/code_page_1251.h"
#include "base/realtime_event_loop.h"
#include "cli/commands.h"
#include "devices/psc3_4.h"
#include "devices/set4tm.h"
#include "port/port.h"

namespace voz::cli {
namespace {

// Exit code for port and request failures. ExitBadInput, 2, is for arguments that fail the
// callbacks' own checks.
constexpr int Failed = 1;
constexpr int ExitBadInput = 2;

// Prints the reason and throws CLI::RuntimeError carrying the code, which CLI11_PARSE in main
// returns as the process's exit status.
[[noreturn]] void fail(const std::string& reason, int code = Failed) {
    std::cerr << reason << '\n';
    throw CLI::RuntimeError(code);
}

// timeoutMs and attempts stay empty unless given, and runRequest only overrides the device's own
// values for the ones that are set.
struct LineOptions {
    std::string port;
    int baud = 9600;
    std::optional<std::uint32_t> timeoutMs;
    std::optional<unsigned> attempts;
};

// The ranges keep the later casts lossless: attempts is 1..255, so it fits the uint8_t
// Transactions field.
void addLineOptions(CLI::App& cmd, LineOptions& o) {
    cmd.add_option("-p,--port", o.port, "serial port")->required();
    cmd.add_option("-b,--baud", o.baud, "line speed (bit/s)")
        ->capture_default_str()
        ->check(CLI::Range(1, 4000000));
    cmd.add_option("--timeout", o.timeoutMs, "time-out of one attempt in ms (default 5000)")
        ->check(CLI::Range(1u, 3600000u));
    cmd.add_option("--attempts", o.attempts, "attempts per request (default 20)")
        ->check(CLI::Range(1u, 255u));
}

// Runs one request on a meter device of type D on the port, prints the answer's data (as
// `print` shows it) and the result; exits 1 unless the result is OK.
template <class D>
void runRequest(const LineOptions& o, const std::function<void(D&)>& setUp,
                const std::string& payload, const std::function<void(const D&)>& print) {
    RealTimeEventLoop loop;
    TPort port;
    port.Settings().setPortName(o.port);
    port.Settings().setBaudRate(o.baud);
    // The port is opened before any device exists, so a port that cannot be opened exits 1 without
    // building one.
    if (!port.Open()) fail(o.port + ": cannot open the port");
    TResultCode result;
    {
        // The inner block ends the device's lifetime before the port is closed, because the device
        // was handed a pointer to the port.
        D device(loop);
        // setUp runs first, so --timeout and --attempts override anything it sets. The port is
        // attached last, just before the request.
        setUp(device);
        if (o.timeoutMs) device.TimeOutMs = *o.timeoutMs;
        if (o.attempts) device.Transactions = static_cast<std::uint8_t>(*o.attempts);
        device.setPort(&port);
        // The attempt count passed in is the field itself, so it is the --attempts value when
        // given and the device's default otherwise.
        result = device.ExecuteRequest(payload, 1, device.Transactions);
        // An answer with an error status still carries data worth seeing.
        if (result.Code != results::NoAnswer.Code) print(device);
    }
    port.Close();
    // The code and text go to stderr on every outcome, which keeps stdout for the answer data
    // alone.
    std::cerr << result.Code << ' ' << result.Text << '\n';
    // Anything that is not ok exits 1, even when answer data was printed above.
    if (!result.ok()) throw CLI::RuntimeError(Failed);
}

void addSet4tm(CLI::App& meter) {
    struct Options {
        LineOptions line;
        unsigned address = 0;
        std::string hex;
        std::uint32_t answerLength = 0;
        bool crc = false;
        bool gsm = false;
    };
    auto o = std::make_shared<Options>();
    auto* cmd = meter.add_subcommand("set4tm", "One request to a СЭТ-4ТМ meter");
    addLineOptions(*cmd, o->line);
    // The range 0..255 matches the uint8_t DeviceId the address is cast to.
    cmd->add_option("--addr", o->address, "meter address")->required()->check(CLI::Range(0u, 255u));
    cmd->add_option("--hex", o->hex, "request payload as hex bytes (request code first)")
        ->required();
    cmd->add_option("--answer-length", o->answerLength,
                    "answer length in bytes, counting the address and a one-byte check")
        ->required()
        ->check(CLI::Range(2u, 4096u));
    cmd->add_flag("--crc", o->crc, "two-byte CRC check instead of the one-byte check");
    cmd->add_flag("--gsm", o->gsm, "the meter is reached through a GSM communicator");
    cmd->callback([o] {
        const auto payload = fromHex(o->hex);
        // Text that does not parse and an empty payload both exit 2 before the port is touched.
        if (!payload || payload->empty())
            fail("--hex: \"" + o->hex + "\" is not hex bytes", ExitBadInput);
        runRequest<TSet4TM>(
            o->line,
            [&o = *o](TSet4TM& d) {
                d.DeviceId = static_cast<std::uint8_t>(o.address);
                d.AnswerLength = o.answerLength;
                // --crc selects CrcCheck; without it the one-byte BinCheck is used.
                d.CheckMode = o.crc ? set4tm::CrcCheck : set4tm::BinCheck;
                d.ViaGsm = o.gsm;
            },
            toHex(*payload), [](const TSet4TM& d) { std::cout << d.Answer() << '\n'; });
    });
}

void addPsc(CLI::App& meter) {
    struct Options {
        LineOptions line;
        unsigned net = psc::DefaultNetNumber;
        std::string password{psc::DefaultPassword};
        std::string data;
        bool at = false;
    };
    auto o = std::make_shared<Options>();
    auto* cmd = meter.add_subcommand("psc", "One request to a ПСЧ-3ТМ/ПСЧ-4ТМ meter");
    addLineOptions(*cmd, o->line);
    cmd->add_option("--net", o->net, "network number")->required()->check(CLI::Range(0u, 999u));
    cmd->add_option("--password", o->password, "meter password (at most 8 characters)")
        ->capture_default_str();
    cmd->add_option("--data", o->data, "request payload text")->required();
    cmd->add_flag("--at", o->at, "\"@\" form: the password, no network number");
    cmd->callback([o] {
        // The password is converted to code page 1251 before the length check, so the limit counts
        // converted bytes.
        const std::string password = Utf8ToCp1251(o->password);
        if (password.size() > psc::MaxPassword)
            fail("--password: at most 8 characters", ExitBadInput);
        runRequest<TPSC3_4>(
            o->line,
            [&o = *o, &password](TPSC3_4& d) {
                d.NetNumber = static_cast<std::uint16_t>(o.net);
                d.MeterPassword = password;
                d.AtForm = o.at;
            },
            Utf8ToCp1251(o->data),
            [](const TPSC3_4& d) {
                const std::string data = d.AnswerData();
                // The answer data is printed twice: first as hex, then as text converted back from
                // code page 1251 to UTF-8.
                std::cout << toHex(data) << '\n' << Cp1251ToUtf8(data) << '\n';
            });
    });
}

}  // namespace

void addMeterCommands(CLI::App& app) {
    auto* meter = app.add_subcommand("meter", "Requests to СЭТ-4ТМ and ПСЧ meters");
    // Exactly one of set4tm and psc must follow meter.
    meter->require_subcommand(1);
    addSet4tm(*meter);
    addPsc(*meter);
}

}  // namespace voz::cli
