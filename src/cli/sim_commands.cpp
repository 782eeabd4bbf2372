#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "base/bytes.h"
#include "cli/commands.h"
#include "cli/fault_options.h"
#include "cli/stop_signal.h"
#include "config/fe_stream.h"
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
    ApplyBareDelay(o.faults);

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
    AddFaultOptions(*m, o->faults);
    m->add_option("--refuse", o->refuse, "refuse every request with this result code")
        ->check(CLI::Range(1u, 6u));
    m->add_option("--neighbours", o->neighbours,
                  "radio links: A-B[:MS] (both hear each other) or A>B[:MS] (B hears A), "
                  "comma separated; MS one way, default 50");
    m->add_option("--route", o->routes, "stored route N=A,B,...: relays then target (repeatable)");
    m->add_flag("--log", o->log, "log requests and answers on stderr");
    m->callback([o] { serve(*o); });
}

}  // namespace voz::cli
