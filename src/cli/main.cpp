/*
 * Builds the vozctl command line: each add…Commands call registers its subcommands on one CLI11
 * app, exactly one subcommand is required, and CLI11_PARSE runs that subcommand's callback while
 * parsing and returns its exit code.
 */
#include <CLI/CLI.hpp>

#include "cli/commands.h"

int main(int argc, char** argv) {
    CLI::App app{"vozctl: service tool for VOZ radio modems"};
    app.set_version_flag("--version", std::string("vozctl ") + VOZ_VERSION);
    app.require_subcommand(1);
    voz::cli::addPortsCommand(app);
    voz::cli::addFrameCommands(app);
    voz::cli::addSimCommands(app);
    voz::cli::addConfigCommands(app);
    voz::cli::addTreeCommands(app);
    voz::cli::addModemCommands(app);
    voz::cli::addConcentratorCommands(app);
    voz::cli::addTerminalCommands(app);
    voz::cli::addAdapterCommands(app);
    voz::cli::addMeterCommands(app);
    CLI11_PARSE(app, argc, argv);
    return 0;
}
