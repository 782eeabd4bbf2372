#include <iostream>

#include <CLI/CLI.hpp>

#include "cli/commands.h"

namespace voz::cli {

namespace {

constexpr int ExitBadInput = 2;

}  // namespace

// The simulated devices answer on a pseudo-terminal, which Windows has not; the command is
// kept so that a script written for Linux learns why it cannot run here.
void addSimCommands(CLI::App& app) {
    auto* simCmd = app.add_subcommand(
        "sim", "Simulated devices (Linux only: they answer on a pseudo-terminal)");
    simCmd->allow_extras();
    simCmd->callback([] {
        std::cerr << "the simulated devices need a pseudo-terminal: run vozctl sim on Linux\n";
        throw CLI::RuntimeError(ExitBadInput);
    });
}

}  // namespace voz::cli
