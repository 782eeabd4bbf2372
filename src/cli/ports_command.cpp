/*
 * Registers the ports subcommand. It prints each port listSerialPorts finds as path and driver,
 * separated by tabs, adds the by-id name only when it is not empty, and prints a notice when no
 * port is found.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "cli/commands.h"
#include "port/serial_port_list.h"

namespace voz::cli {

namespace {

void listPorts() {
    const auto ports = listSerialPorts();
    if (ports.empty()) {
        std::cout << "no serial ports found\n";
        return;
    }
    for (const SerialPortInfo& port : ports) {
        std::cout << port.path << '\t' << port.driver;
        if (!port.byId.empty()) std::cout << '\t' << port.byId;
        std::cout << '\n';
    }
}

}  // namespace

void addPortsCommand(CLI::App& app) {
    app.add_subcommand("ports", "List the serial ports present on this machine")
        ->callback(listPorts);
}

}  // namespace voz::cli
