#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "base/bytes.h"
#include "cli/commands.h"
#include "cli/concentrator_models.h"
#include "cli/stop_signal.h"
#include "config/fe_stream.h"
#include "sim/simulated_concentrator.h"
#include "sim/simulated_modem.h"
#include "sim/stored_route.h"

namespace voz::cli {

namespace {

constexpr int ExitBadInput = 2;
// The modem's whole memory.
constexpr std::size_t MaxMemorySize = 65536;

[[noreturn]] void fail(const std::string& reason) {
    std::cerr << reason << '\n';
    throw CLI::RuntimeError(ExitBadInput);
}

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
    if (config.image.size() > config.memorySize)
        fail(o.memoryFile + " holds " + std::to_string(config.image.size()) +
             " bytes, more than the memory size " + std::to_string(config.memorySize));
    const auto topology = sim::NeighbourTopology::parse(o.neighbours, &error);
    if (!topology) fail(error);
    config.neighbours = *topology;
    for (const std::string& text : o.routes) {
        auto route = sim::parseStoredRoute(text);
        if (!route) fail("stored route \"" + text + "\": expected N=A,B,... (numbers 0..255)");
        config.storedRoutes[route->first] = std::move(route->second);
    }
    if (o.refuse) config.refuseCode = static_cast<std::uint8_t>(*o.refuse);
    return config;
}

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
    if (!e.data.empty()) line += ' ' + toHex(e.data, " ");
    if (e.kind == sim::SimEvent::Kind::Ignored)
        line += " (line at " + std::to_string(e.lineSpeed) + " bit/s)";
    std::cerr << line + '\n' << std::flush;
}

void serve(ModemOptions o) {
    if (o.faults.delayMs != 0 && o.faults.delay.every == 0 && o.faults.delay.probability == 0)
        o.faults.delay.every = 1;  // a bare delay applies to every answer

    BlockStopSignals();

    std::optional<sim::SimulatedModem> modem;
    try {
        modem.emplace(modemConfig(o), sim::LineOptions{o.baud, o.pace}, o.faults,
                      o.log ? sim::SimEventSink(logEvent) : sim::SimEventSink());
    } catch (const std::system_error& e) {
        fail(std::string("cannot create a pseudo-terminal: ") + e.what());
    }
    std::cout << modem->slavePath() << std::endl;
    WaitForStopSignal();
}

struct ConcentratorOptions {
    sim::ConcentratorConfig config;
    sim::ConcentratorLineOptions line;
    sim::FaultOptions faults;
    std::string ram, flash, eprom;
    std::string selfTest;
    std::optional<unsigned> status;
    std::optional<unsigned> serial;
    bool log = false;
};

void loadMemory(const std::string& path, Bytes& memory) {
    if (path.empty()) return;
    Bytes data;
    std::string error;
    if (!ReadWholeFile(path, data, error)) fail(error);
    if (data.size() > memory.size())
        fail(path + " holds more than the memory's " + std::to_string(memory.size()) + " bytes");
    memory.replace(0, data.size(), data);
}

void serveConcentrator(ConcentratorOptions o) {
    if (o.faults.delayMs != 0 && o.faults.delay.every == 0) o.faults.delay.every = 1;
    if (o.config.model == zereda::Model::Zereda44102) o.config.eprom.resize(8192);
    loadMemory(o.ram, o.config.ram);
    loadMemory(o.flash, o.config.flash);
    loadMemory(o.eprom, o.config.eprom);
    if (o.serial) o.config.eprom.replace(0, 2, zereda::LittleEndian(*o.serial, 2));
    if (o.config.version.size() != 6) fail("--version: six characters expected");
    if (!o.selfTest.empty()) {
        const auto bytes = fromHex(o.selfTest);
        if (!bytes) fail("--selftest: \"" + o.selfTest + "\" is not hex bytes");
        const auto flags = zereda::DecodeSelfTest(o.config.model, *bytes);
        if (!flags) fail("--selftest: too few bytes for this model");
        o.config.selfTest = *flags;
    }
    if (o.status) o.config.forcedStatus = static_cast<std::uint8_t>(*o.status);

    BlockStopSignals();

    std::optional<sim::SimulatedConcentrator> device;
    try {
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

void addSimConcentrator(CLI::App* simCmd) {
    auto o = std::make_shared<ConcentratorOptions>();
    auto* c = simCmd->add_subcommand(
        "concentrator",
        "Serve a simulated concentrator; prints the device path, stops on SIGINT/SIGTERM");
    c->add_option("--model", o->config.model, "4410.2 or 4410.2RC")
        ->transform(CLI::CheckedTransformer(ConcentratorModels(), CLI::ignore_case))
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
    c->add_option("--delay-ms", o->line.answerDelayMs, "answer delay in ms");
    c->add_option("--seed", o->faults.seed, "seed of the random faults")->capture_default_str();
    c->add_flag("--log", o->log, "log requests and answers on stderr");
    c->callback([o] { serveConcentrator(*o); });
}

}  // namespace

void addSimCommands(CLI::App& app) {
    auto* simCmd = app.add_subcommand("sim", "Simulated devices on a new pseudo-terminal");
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
    m->add_option("--memory-size", o->memorySize, "memory size in bytes")
        ->capture_default_str()
        ->check(CLI::Range(std::size_t{1}, MaxMemorySize));
    m->add_option("--address", o->address, "own radio address")
        ->capture_default_str()
        ->check(CLI::Range(0u, 255u));
    m->add_flag("--pace", o->pace, "send answers at the line speed, 10 bits a byte");
    m->add_option("--drop-every", o->faults.drop.every, "drop every Nth answer");
    m->add_option("--drop-probability", o->faults.drop.probability, "drop answers at random")
        ->check(CLI::Range(0.0, 1.0));
    m->add_option("--corrupt-every", o->faults.corrupt.every,
                  "send every Nth answer with a wrong checksum");
    m->add_option("--corrupt-probability", o->faults.corrupt.probability,
                  "corrupt answers at random")
        ->check(CLI::Range(0.0, 1.0));
    m->add_option("--delay-ms", o->faults.delayMs,
                  "hold answers back this long (every answer unless --delay-every or "
                  "--delay-probability narrows it)");
    m->add_option("--delay-every", o->faults.delay.every, "delay every Nth answer");
    m->add_option("--delay-probability", o->faults.delay.probability, "delay answers at random")
        ->check(CLI::Range(0.0, 1.0));
    m->add_option("--seed", o->faults.seed, "seed of the random faults")->capture_default_str();
    m->add_option("--refuse", o->refuse, "refuse every request with this result code")
        ->check(CLI::Range(1u, 6u));
    m->add_option("--neighbours", o->neighbours,
                  "radio links: A-B[:MS] (both hear each other) or A>B[:MS] (B hears A), "
                  "comma separated; MS one way, default 50");
    m->add_option("--route", o->routes, "stored route N=A,B,...: relays then target (repeatable)");
    m->add_flag("--log", o->log, "log requests and answers on stderr");
    m->callback([o] { serve(*o); });
    addSimConcentrator(simCmd);
}

}  // namespace voz::cli
