#include "port/serial_port_list.h"

#include <fcntl.h>
#include <linux/serial.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <system_error>

namespace voz {

namespace fs = std::filesystem;

namespace {

bool isUsbSerial(const std::string& name) {
    return name.starts_with("ttyUSB") || name.starts_with("ttyACM");
}

// Built-in UART drivers register placeholder ports for chips that are not fitted; their
// UART type reads PORT_UNKNOWN. sysfs shows the type without opening the device; the ioctl
// is the fallback for older kernels. A port neither way can tell about is kept.
bool uartPresent(const fs::path& ttyClassDir, const std::string& devicePath) {
    std::ifstream typeFile(ttyClassDir / "type");
    int type = PORT_UNKNOWN;
    if (typeFile >> type) return type != PORT_UNKNOWN;
    const int fd = ::open(devicePath.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return true;
    serial_struct info{};
    const bool present = ioctl(fd, TIOCGSERIAL, &info) != 0 || info.type != PORT_UNKNOWN;
    ::close(fd);
    return present;
}

// The driver that owns the hardware: newer kernels put generic serial-base "port" and
// "ctrl" devices between the tty and the UART's own device.
std::string driverName(const fs::path& ttyClassDir) {
    std::error_code ec;
    fs::path device = fs::canonical(ttyClassDir / "device", ec);
    while (!ec) {
        const fs::path driver = fs::canonical(device / "driver", ec);
        if (ec) return {};
        if (driver.parent_path().parent_path().filename() != "serial-base") {
            return driver.filename().string();
        }
        device = device.parent_path();
    }
    return {};
}

// Device path -> its by-id link.
std::map<std::string, std::string> stableNames() {
    std::map<std::string, std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator("/dev/serial/by-id", ec)) {
        std::error_code linkError;
        const fs::path target = fs::canonical(entry.path(), linkError);
        if (!linkError) names.emplace(target.string(), entry.path().string());
    }
    return names;
}

}  // namespace

std::vector<SerialPortInfo> listSerialPorts() {
    std::vector<SerialPortInfo> ports;
    const auto byId = stableNames();
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator("/sys/class/tty", ec)) {
        SerialPortInfo info;
        info.driver = driverName(entry.path());
        if (info.driver.empty()) continue;
        info.name = entry.path().filename().string();
        info.path = "/dev/" + info.name;
        if (!isUsbSerial(info.name) && !uartPresent(entry.path(), info.path)) continue;
        if (const auto it = byId.find(info.path); it != byId.end()) info.byId = it->second;
        ports.push_back(std::move(info));
    }
    std::sort(ports.begin(), ports.end(),
              [](const SerialPortInfo& a, const SerialPortInfo& b) { return a.name < b.name; });
    return ports;
}

}  // namespace voz
