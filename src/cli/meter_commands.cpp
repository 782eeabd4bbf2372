#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "base/code_page_1251.h"
#include "base/realtime_event_loop.h"
#include "cli/commands.h"
#include "cli/fault_options.h"
#include "cli/stop_signal.h"
#include "devices/psc3_4.h"
#include "devices/set4tm.h"
#include "port/port.h"
#include "sim/psc_meter.h"
#include "sim/set4tm_meter.h"
#include "sim/simulated_meter.h"

namespace voz::cli {
namespace {

constexpr int Failed = 1;
constexpr int ExitBadInput = 2;

[[noreturn]] void fail(const std::string& reason, int code = Failed) {
    std::cerr << reason << '\n';
    throw CLI::RuntimeError(code);
}

struct LineOptions {
    std::string port;
    int baud = 9600;
    std::optional<std::uint32_t> timeoutMs;
    std::optional<unsigned> attempts;
};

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
    if (!port.Open()) fail(o.port + ": cannot open the port");
    TResultCode result;
    {
        D device(loop);
        setUp(device);
        if (o.timeoutMs) device.TimeOutMs = *o.timeoutMs;
        if (o.attempts) device.Transactions = static_cast<std::uint8_t>(*o.attempts);
        device.setPort(&port);
        result = device.ExecuteRequest(payload, 1, device.Transactions);
        // An answer with an error status still carries data worth seeing.
        if (result.Code != results::NoAnswer.Code) print(device);
    }
    port.Close();
    std::cerr << result.Code << ' ' << result.Text << '\n';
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
        if (!payload || payload->empty())
            fail("--hex: \"" + o->hex + "\" is not hex bytes", ExitBadInput);
        runRequest<TSet4TM>(
            o->line,
            [&o = *o](TSet4TM& d) {
                d.DeviceId = static_cast<std::uint8_t>(o.address);
                d.AnswerLength = o.answerLength;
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
                std::cout << toHex(data) << '\n' << Cp1251ToUtf8(data) << '\n';
            });
    });
}

// --- sim meter ---

struct SimMeterOptions {
    sim::MeterLineOptions line;
    sim::FaultOptions faults;
    bool log = false;
};

void addSimLineOptions(CLI::App& cmd, SimMeterOptions& o) {
    AddFaultOptions(cmd, o.faults);
    cmd.add_option("--noise", o.line.noiseBytes, "garbage bytes before every answer");
    cmd.add_flag("--log", o.log, "log requests and answers on stderr");
}

void serveMeter(std::unique_ptr<sim::MeterBehaviour> meter, SimMeterOptions o) {
    ApplyBareDelay(o.faults);
    BlockStopSignals();
    std::optional<sim::SimulatedMeter> device;
    try {
        device.emplace(std::move(meter), o.line, o.faults,
                       o.log
                           ? sim::LineLog([](const std::string& line) { std::cerr << line + '\n'; })
                           : sim::LineLog());
    } catch (const std::system_error& e) {
        fail(std::string("cannot create a pseudo-terminal: ") + e.what(), ExitBadInput);
    }
    std::cout << device->slavePath() << std::endl;
    WaitForStopSignal();
}

void addSimMeter(CLI::App& app) {
    CLI::App* simCmd = nullptr;
    try {
        simCmd = app.get_subcommand("sim");
    } catch (const CLI::OptionNotFound&) {
        simCmd = app.add_subcommand("sim", "Simulated devices on a new pseudo-terminal");
    }
    auto* meter = simCmd->add_subcommand(
        "meter", "Serve a simulated meter; prints the device path, stops on SIGINT/SIGTERM");
    meter->require_subcommand(1);

    struct Set4tmOptions {
        SimMeterOptions sim;
        unsigned address = 1;
        std::string password = "000000";
        std::string serial = "12345678";
        std::uint32_t pending = 0;
    };
    auto s = std::make_shared<Set4tmOptions>();
    auto* set4tm = meter->add_subcommand(
        "set4tm",
        "СЭТ-4ТМ: test (00), open (01 level password), close (02), write (03), read "
        "parameter 00 (08 00: the serial number)");
    set4tm->add_option("--addr", s->address, "meter address")
        ->capture_default_str()
        ->check(CLI::Range(0u, 255u));
    set4tm->add_option("--password", s->password, "password opening the channel (6 characters)")
        ->capture_default_str();
    set4tm->add_option("--serial", s->serial, "serial number answer in hex")->capture_default_str();
    set4tm->add_option("--pending", s->pending,
                       "answer each write this many times \"not ready\" first");
    addSimLineOptions(*set4tm, s->sim);
    set4tm->callback([s] {
        const auto serial = fromHex(s->serial);
        if (!serial || serial->empty())
            fail("--serial: \"" + s->serial + "\" is not hex bytes", ExitBadInput);
        serveMeter(std::make_unique<sim::Set4tmMeter>(sim::Set4tmMeterConfig{
                       static_cast<std::uint8_t>(s->address), s->password, *serial, s->pending}),
                   s->sim);
    });

    struct PscOptions {
        SimMeterOptions sim;
        unsigned net = psc::DefaultNetNumber;
        std::string password{psc::DefaultPassword};
        std::string reading = "00012345";
    };
    auto p = std::make_shared<PscOptions>();
    auto* pscCmd = meter->add_subcommand(
        "psc", "ПСЧ-3ТМ/ПСЧ-4ТМ: \"R\" reads, every other command is answered \"N\"");
    pscCmd->add_option("--net", p->net, "network number")
        ->capture_default_str()
        ->check(CLI::Range(0u, 999u));
    pscCmd->add_option("--password", p->password, "meter password (at most 8 characters)")
        ->capture_default_str();
    pscCmd->add_option("--reading", p->reading, "data of the read answer")->capture_default_str();
    addSimLineOptions(*pscCmd, p->sim);
    pscCmd->callback([p] {
        const std::string password = Utf8ToCp1251(p->password);
        if (password.size() > psc::MaxPassword)
            fail("--password: at most 8 characters", ExitBadInput);
        serveMeter(std::make_unique<sim::PscMeter>(sim::PscMeterConfig{
                       static_cast<std::uint16_t>(p->net), password, Utf8ToCp1251(p->reading)}),
                   p->sim);
    });
}

}  // namespace

void addMeterCommands(CLI::App& app) {
    auto* meter = app.add_subcommand("meter", "Requests to СЭТ-4ТМ and ПСЧ meters");
    meter->require_subcommand(1);
    addSet4tm(*meter);
    addPsc(*meter);
    addSimMeter(app);
}

}  // namespace voz::cli
