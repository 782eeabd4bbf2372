#pragma once

#include <string>
#include <vector>

namespace voz {

struct SerialPortInfo {
    std::string name;    // "ttyUSB0"
    std::string path;    // "/dev/ttyUSB0"
    std::string driver;  // "cp210x", "serial8250", ...
    std::string byId;    // stable "/dev/serial/by-id/..." name, empty when there is none
};

// The serial ports present on this machine, sorted by name: USB serial adapters and modems
// (ttyUSB*, ttyACM*) and every other tty with a driver whose UART is really there.
std::vector<SerialPortInfo> listSerialPorts();

}  // namespace voz
