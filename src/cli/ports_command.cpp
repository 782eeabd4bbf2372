#include <CLI/CLI.hpp>

#include "cli/commands.h"

namespace voz::cli {

void addPortsCommand(CLI::App& app) {
    app.add_subcommand("ports", "List the serial ports present on this machine");
}

}  // namespace voz::cli
