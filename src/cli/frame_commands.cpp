#include <CLI/CLI.hpp>

#include "cli/commands.h"

namespace voz::cli {

void addFrameCommands(CLI::App& app) {
    app.add_subcommand("frame", "Encode or decode modem ASCII frames");
}

}  // namespace voz::cli
