#pragma once

#include <string>
#include <vector>

namespace voz {

struct SerialPortInfo {
    std::string name;    // "ttyUSB0"; on Windows "COM3"
    std::string path;    // "/dev/ttyUSB0"; on Windows the name the port is opened by, "COM3"
    std::string driver;  // "cp210x", "serial8250", ...; on Windows the kernel device name
    std::string byId;    // stable "/dev/serial/by-id/..." name, empty when there is none
};

// The serial ports present on this machine, sorted by name. Linux: USB serial adapters and
// modems (ttyUSB*, ttyACM*) and every other tty with a driver whose UART is really there.
// Windows: the ports the drivers registered under HARDWARE\DEVICEMAP\SERIALCOMM, COM2
// before COM10.
std::vector<SerialPortInfo> listSerialPorts();

}  // namespace voz
