/*
 * Adds the sim subcommands, which serve a simulated modem, concentrator or meter on a new
 * pseudo-terminal. Each callback turns its options into the simulator's configuration and fails
 * with exit code 2 on the first bad input. It then blocks the stop signals, builds the simulator,
 * prints its slave device path on stdout and waits for a stop signal. Options sit in shared_ptr
 * objects captured by the callbacks, keeping the fields CLI11 writes into alive until parsing runs
 * them. Logging, when asked for, goes to stderr, so stdout carries only the path.
 */
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "base/bytes.h"
#include "base/code_page_1251.h"
#include "cli/commands.h"
#include "cli/concentrator_cli.h"
#include "cli/fault_options.h"
#include "cli/stop_signal.h"
#include "cli/transit_meters.h"
#include "config/fe_stream.h"
#include "devices/configuration_file.h"
#include "sim/psc_meter.h"
#include "sim/set4tm_meter.h"
#include "sim/simulated_concentrator.h"
#include "sim/simulated_meter.h"
#include "sim/simulated_modem.h"
#include "sim/stored_route.h"

namespace voz::cli {

namespace {

// Every failure reported by fail in this file exits with this code, including a pseudo-terminal
// that cannot be created.
constexpr int ExitBadInput = 2;
// The modem's whole memory.
constexpr std::size_t MaxMemorySize = 65536;

[[noreturn]] void fail(const std::string& reason) {
    std::cerr << reason << '\n';
    throw CLI::RuntimeError(ExitBadInput);
}

// refuse stays empty unless given. neighbours and routes are texts that modemConfig parses.
struct ModemOptions {
    unsigned baud = 9600;
    std::string version = "2.2.05";
    std::string memoryFile;
    std::size_t memorySize = MaxMemorySize;
    unsigned address = 1;
    bool pace = false;
    sim::FaultOptions faults;
    std::optional<unsigned> refuse;
    std::string neighbours;
    std::vector<std::string> routes;
    bool log = false;
};

// Fails on the first bad part, in this order: the memory file, its size against the memory size,
// the neighbour text, then each stored route.
sim::ModemConfig modemConfig(const ModemOptions& o) {
    sim::ModemConfig config;
    config.address = static_cast<std::uint8_t>(o.address);
    config.version = o.version;
    config.memorySize = o.memorySize;
    std::string error;
    // Bounded, and refusing devices and FIFOs, so that a wrong file cannot keep the simulator
    // reading instead of serving.
    if (!o.memoryFile.empty() && !ReadWholeFile(o.memoryFile, config.image, error, MaxMemorySize))
        fail(error);
    // Checked against --memory-size, which may be smaller than the read limit. For example, a
    // 4096-byte file with --memory-size 2048 fails here.
    if (config.image.size() > config.memorySize)
        fail(o.memoryFile + " holds " + std::to_string(config.image.size()) +
             " bytes, more than the memory size " + std::to_string(config.memorySize));
    const auto topology = sim::NeighbourTopology::parse(o.neighbours, &error);
    // parse fills error whenever it returns no topology, and that text is what is printed.
    if (!topology) fail(error);
    config.neighbours = *topology;
    for (const std::string& text : o.routes) {
        auto route = sim::parseStoredRoute(text);
        if (!route) fail("stored route \"" + text + "\": expected N=A,B,... (numbers 0..255)");
        // Routes are stored by their number, so a later --route with the same number replaces an
        // earlier one.
        config.storedRoutes[route->first] = std::move(route->second);
    }
    // --refuse is range-checked to 1..6, so the cast keeps its value.
    if (o.refuse) config.refuseCode = static_cast<std::uint8_t>(*o.refuse);
    return config;
}

// Names each event kind for the log. "?" is returned only for a value outside the listed kinds.
const char* eventName(sim::SimEvent::Kind kind) {
    using K = sim::SimEvent::Kind;
    switch (kind) {
        case K::ClientOpened:
            return "opened";
        case K::ClientClosed:
            return "closed";
        case K::Ignored:
            return "ignored";
        case K::Request:
            return "request";
        case K::Answer:
            return "answer";
        case K::Corrupted:
            return "corrupted";
        case K::Dropped:
            return "dropped";
        case K::Lost:
            return "lost";
    }
    return "?";
}

void logEvent(const sim::SimEvent& e) {
    std::string line = eventName(e.kind);
    // Data is appended as hex bytes separated by spaces. Ignored events also show e.lineSpeed in
    // bit/s.
    if (!e.data.empty()) line += ' ' + toHex(e.data, " ");
    if (e.kind == sim::SimEvent::Kind::Ignored)
        line += " (line at " + std::to_string(e.lineSpeed) + " bit/s)";
    // The whole line is written with one insertion and then flushed, so each event reaches stderr
    // as a complete line.
    std::cerr << line + '\n' << std::flush;
}

void serve(ModemOptions o) {
    ApplyBareDelay(o.faults);

    // Stop signals are blocked before the simulator is built and are waited for only after its
    // path is printed.
    BlockStopSignals();

    // std::optional lets construction sit inside the try block while the object outlives it. A
    // std::system_error from the constructor exits with 2.
    std::optional<sim::SimulatedModem> modem;
    try {
        modem.emplace(modemConfig(o), sim::LineOptions{o.baud, o.pace}, o.faults,
                      o.log ? sim::SimEventSink(logEvent) : sim::SimEventSink());
    } catch (const std::system_error& e) {
        fail(std::string("cannot create a pseudo-terminal: ") + e.what());
    }
    // std::endl flushes, so a script reading stdout gets the path while the simulator keeps
    // serving.
    std::cout << modem->slavePath() << std::endl;
    // Returns once a stop signal arrives, and the modem is then destroyed with this function's
    // scope.
    WaitForStopSignal();
}

// The paths and texts are checked and applied to config in serveConcentrator. The optional members
// stay empty unless given.
struct ConcentratorOptions {
    sim::ConcentratorConfig config;
    sim::ConcentratorLineOptions line;
    sim::FaultOptions faults;
    std::string ram, flash, eprom;
    // A configuration file (image text or raw dump) placed at the start of the EPROM.
    std::string configuration;
    std::string archiveStart;
    std::optional<unsigned> corruptRecord;
    std::string selfTest;
    std::optional<unsigned> status;
    std::optional<unsigned> serial;
    std::vector<std::string> meters;
    bool log = false;
};

// Copies a file over the start of a memory without changing its size. For example, a 100-byte file
// into 8192 bytes replaces bytes 0..99 and keeps the rest. A file larger than the memory fails,
// and an empty path leaves the memory untouched.
void loadMemory(const std::string& path, Bytes& memory) {
    if (path.empty()) return;
    Bytes data;
    std::string error;
    if (!ReadWholeFile(path, data, error)) fail(error);
    if (data.size() > memory.size())
        fail(path + " holds more than the memory's " + std::to_string(memory.size()) + " bytes");
    memory.replace(0, data.size(), data);
}

// Takes the file's image text from LoadConfigurationImage, converts it from hex, and copies it
// over the start of the EPROM under the same size rule as loadMemory.
void loadConfiguration(const std::string& path, Bytes& eprom) {
    if (path.empty()) return;
    std::string error;
    const auto image = LoadConfigurationImage(path, error);
    if (!image) fail(path + ": " + error);
    const Bytes bytes = *fromHex(*image);
    if (bytes.size() > eprom.size())
        fail(path + " holds more than the EPROM's " + std::to_string(eprom.size()) + " bytes");
    eprom.replace(0, bytes.size(), bytes);
}

// Works on its own copy of the options, so the adjustments below do not change the shared object.
void serveConcentrator(ConcentratorOptions o) {
    // A fault delay given without an every count is made to apply to every answer by setting every
    // to 1.
    if (o.faults.delayMs != 0 && o.faults.delay.every == 0) o.faults.delay.every = 1;
    // The resize comes before any file is loaded, so for this model the size checks below use 8192
    // bytes.
    if (o.config.model == zereda::Model::Zereda44102) o.config.eprom.resize(8192);
    // RAM, Flash and EPROM files are loaded first. The configuration then goes over the EPROM's
    // start, and the serial number over bytes 0-1, so each later step overwrites earlier ones
    // where they overlap.
    loadMemory(o.ram, o.config.ram);
    loadMemory(o.flash, o.config.flash);
    loadMemory(o.eprom, o.config.eprom);
    loadConfiguration(o.configuration, o.config.eprom);
    // The two bytes that zereda::LittleEndian gives for the serial number replace EPROM bytes 0
    // and 1; the range 0..65535 fits them.
    if (o.serial) o.config.eprom.replace(0, 2, zereda::LittleEndian(*o.serial, 2));
    if (o.config.version.size() != 6) fail("--version: six characters expected");
    if (!o.selfTest.empty()) {
        const auto bytes = fromHex(o.selfTest);
        if (!bytes) fail("--selftest: \"" + o.selfTest + "\" is not hex bytes");
        // The self-test bytes are decoded for the chosen model, and too few bytes for that model
        // fail.
        const auto flags = zereda::DecodeSelfTest(o.config.model, *bytes);
        if (!flags) fail("--selftest: too few bytes for this model");
        o.config.selfTest = *flags;
    }
    if (o.status) o.config.forcedStatus = static_cast<std::uint8_t>(*o.status);
    if (!o.archiveStart.empty()) {
        // Without --archive-start the configuration keeps its own start time.
        const auto start = ParseDateTime(o.archiveStart);
        if (!start) fail("--archive-start: \"" + o.archiveStart + "\" is not YYYY-MM-DD HH:MM:SS");
        o.config.archive.start = *start;
    }
    if (o.corruptRecord)
        o.config.archive.corruptRecord = static_cast<std::uint16_t>(*o.corruptRecord);
    std::string error;
    // ParseTransitMeters fills error for a bad --meter entry, and the parsed meters replace
    // config.meters.
    auto meters = ParseTransitMeters(o.meters, error);
    if (!meters) fail(error);
    o.config.meters = std::move(*meters);

    BlockStopSignals();

    std::optional<sim::SimulatedConcentrator> device;
    try {
        // Without --log the line callback is nullptr.
        device.emplace(o.config, o.line, o.faults,
                       o.log ? std::function<void(const std::string&)>(
                                   [](const std::string& line) { std::cerr << line + '\n'; })
                             : nullptr);
    } catch (const std::system_error& e) {
        fail(std::string("cannot create a pseudo-terminal: ") + e.what());
    }
    std::cout << device->slavePath() << std::endl;
    WaitForStopSignal();
}

// --- sim meter ---

struct SimMeterOptions {
    sim::MeterLineOptions line;
    sim::FaultOptions faults;
    bool log = false;
};

// Options added to both sim meter subcommands: the fault options, --noise and --log.
void addSimLineOptions(CLI::App& cmd, SimMeterOptions& o) {
    AddFaultOptions(cmd, o.faults);
    cmd.add_option("--noise", o.line.noiseBytes, "garbage bytes before every answer");
    cmd.add_flag("--log", o.log, "log requests and answers on stderr");
}

// Takes ownership of the meter behaviour and moves it into the SimulatedMeter. The steps follow
// the same order as serve.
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
        fail(std::string("cannot create a pseudo-terminal: ") + e.what());
    }
    std::cout << device->slavePath() << std::endl;
    WaitForStopSignal();
}

void addSimMeter(CLI::App* simCmd) {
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
        // An empty or non-hex --serial exits 2 before any pseudo-terminal is created.
        const auto serial = fromHex(s->serial);
        if (!serial || serial->empty()) fail("--serial: \"" + s->serial + "\" is not hex bytes");
        // The address range 0..255 keeps the uint8_t cast lossless. The serial bytes are passed as
        // parsed.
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
        // The length is checked after conversion to code page 1251, so the limit counts converted
        // bytes.
        if (password.size() > psc::MaxPassword) fail("--password: at most 8 characters");
        // --net is 0..999, so it fits the uint16_t it is cast to. The reading text is converted to
        // code page 1251 as well.
        serveMeter(std::make_unique<sim::PscMeter>(sim::PscMeterConfig{
                       static_cast<std::uint16_t>(p->net), password, Utf8ToCp1251(p->reading)}),
                   p->sim);
    });
}

void addSimConcentrator(CLI::App* simCmd) {
    auto o = std::make_shared<ConcentratorOptions>();
    auto* c = simCmd->add_subcommand(
        "concentrator",
        "Serve a simulated concentrator; prints the device path, stops on SIGINT/SIGTERM");
    // The text is mapped through the Models table, ignoring case, and anything not in the table is
    // rejected.
    c->add_option("--model", o->config.model, "4410.2 or 4410.2RC")
        ->transform(CLI::CheckedTransformer(Models, CLI::ignore_case))
        ->default_str("4410.2RC");
    c->add_option("--id", o->config.deviceId, "device id (255 answers every address)")
        ->capture_default_str();
    c->add_option("--version", o->config.version, "version text (six characters)")
        ->capture_default_str();
    c->add_option("--clock-offset", o->config.clockOffsetMs,
                  "device clock minus the computer's, in ms")
        ->capture_default_str();
    c->add_option("--selftest", o->selfTest, "self-test answer bytes in hex");
    c->add_option("--ram", o->ram, "RAM contents from a file")->check(CLI::ExistingFile);
    c->add_option("--flash", o->flash, "Flash contents from a file")->check(CLI::ExistingFile);
    c->add_option("--eprom", o->eprom, "EPROM contents from a file")->check(CLI::ExistingFile);
    // Applied after --eprom, so it overwrites the start of that file's contents.
    c->add_option("--config", o->configuration,
                  "configuration file placed at the start of the EPROM (after --eprom)")
        ->check(CLI::ExistingFile);
    c->add_option("--archive-start", o->archiveStart,
                  "time of record 0 (YYYY-MM-DD HH:MM:SS; default 2026-01-01 00:00:00)");
    c->add_option("--corrupt-record", o->corruptRecord,
                  "store this record with a check byte one less than it should be")
        ->check(CLI::Range(0u, 65535u));
    // Applied after --config, so these two bytes win over both files.
    c->add_option("--serial", o->serial, "serial number (EPROM bytes 0-1)")
        ->check(CLI::Range(0u, 65535u));
    c->add_option("--dump", o->line.dumpFolder, "folder the memories are written to after a write")
        ->check(CLI::ExistingDirectory);
    c->add_option("--password", o->config.password, "password guarding the writes")
        ->capture_default_str();
    c->add_option("--records", o->config.currentRecord, "current record number")
        ->capture_default_str();
    c->add_option("--capacity", o->config.recordCount, "record count")->capture_default_str();
    c->add_option("--drop-every", o->faults.drop.every, "drop every Nth answer");
    c->add_option("--corrupt-every", o->faults.corrupt.every,
                  "send every Nth answer with a wrong check");
    c->add_option("--status", o->status, "answer every command with this status")
        ->check(CLI::Range(0u, 255u));
    c->add_option("--noise", o->line.noiseBytes, "garbage bytes before every answer");
    // Goes into the line options, not faults.delayMs, so the every-1 adjustment in
    // serveConcentrator does not involve it.
    c->add_option("--delay-ms", o->line.answerDelayMs, "answer delay in ms");
    c->add_option("--seed", o->faults.seed, "seed of the random faults")->capture_default_str();
    c->add_option("--meter", o->meters,
                  "[CHANNEL=]KIND: the meter behind a transit channel (0, 1, 2, main, aux; "
                  "all without one): echo (default), set4tm (address 1, password 000000) or "
                  "psc (net 332, password 31415); repeatable");
    c->add_flag("--log", o->log, "log requests and answers on stderr");
    // The options are passed by value, so serveConcentrator changes only its copy.
    c->callback([o] { serveConcentrator(*o); });
}

}  // namespace

void addSimCommands(CLI::App& app) {
    auto* simCmd = app.add_subcommand("sim", "Simulated devices on a new pseudo-terminal");
    // Exactly one of modem, concentrator and meter must follow sim.
    simCmd->require_subcommand(1);

    auto o = std::make_shared<ModemOptions>();
    auto* m = simCmd->add_subcommand(
        "modem", "Serve a simulated radio modem; prints the device path, stops on SIGINT/SIGTERM");
    m->add_option("--baud", o->baud, "line speed it answers at (bit/s)")
        ->capture_default_str()
        ->check(CLI::Range(1u, 4000000u));
    m->add_option("--version", o->version, "version text of identify answers")
        ->capture_default_str();
    m->add_option("--memory", o->memoryFile, "preload the memory from a .voz file (raw image)")
        ->check(CLI::ExistingFile);
    // The range 1..MaxMemorySize ties the size to the read limit modemConfig uses for --memory.
    m->add_option("--memory-size", o->memorySize, "memory size in bytes")
        ->capture_default_str()
        ->check(CLI::Range(std::size_t{1}, MaxMemorySize));
    m->add_option("--address", o->address, "own radio address")
        ->capture_default_str()
        ->check(CLI::Range(0u, 255u));
    m->add_flag("--pace", o->pace, "send answers at the line speed, 10 bits a byte");
    AddFaultOptions(*m, o->faults);
    m->add_option("--refuse", o->refuse, "refuse every request with this result code")
        ->check(CLI::Range(1u, 6u));
    m->add_option("--neighbours", o->neighbours,
                  "radio links: A-B[:MS] (both hear each other) or A>B[:MS] (B hears A), "
                  "comma separated; MS one way, default 50");
    m->add_option("--route", o->routes, "stored route N=A,B,...: relays then target (repeatable)");
    m->add_flag("--log", o->log, "log requests and answers on stderr");
    // The callback copies the options into serve, which takes them by value.
    m->callback([o] { serve(*o); });
    addSimConcentrator(simCmd);
    addSimMeter(simCmd);
}

}  // namespace voz::cli
