#pragma once

namespace CLI {
class App;
}

namespace voz::cli {

// Each adds its subcommands to vozctl. A failing command prints its reason on stderr and
// throws CLI::RuntimeError with the exit code.
void addPortsCommand(CLI::App& app);
void addFrameCommands(CLI::App& app);
void addSimCommands(CLI::App& app);
void addConfigCommands(CLI::App& app);
void addTreeCommands(CLI::App& app);
void addModemCommands(CLI::App& app);
void addConcentratorCommands(CLI::App& app);
void addTerminalCommands(CLI::App& app);
void addAdapterCommands(CLI::App& app);

}  // namespace voz::cli
