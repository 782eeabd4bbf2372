/*
 * Lists the serial ports that Windows drivers have registered, by enumerating the values of the
 * SERIALCOMM registry key. Each value name is a kernel device and its string data is the port
 * name. Each entry becomes a SerialPortInfo whose name doubles as its open path. The list is then
 * sorted so that a trailing number compares as a number.
 */
#include <windows.h>

#include <algorithm>
#include <cctype>

#include "base/win32_text.h"
#include "port/serial_port_list.h"

namespace voz {

namespace {

// "COM10" -> {"COM", 10}, so that numbered ports sort by number.
std::pair<std::string, unsigned long> sortKey(const std::string& name) {
    // Walks back over trailing digits: for "COM10" it stops at 3, leaving the prefix "COM" and the
    // number "10".
    std::size_t digits = name.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1]))) --digits;
    const std::string number = name.substr(digits);
    // Nine digits always fit a 32-bit unsigned long, so stoul cannot throw out_of_range. Longer
    // runs and names without digits sort by the whole name with key 0.
    if (number.empty() || number.size() > 9) return {name, 0};
    return {name.substr(0, digits), std::stoul(number)};
}

}  // namespace

std::vector<SerialPortInfo> listSerialPorts() {
    std::vector<SerialPortInfo> ports;
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"HARDWARE\\DEVICEMAP\\SERIALCOMM", 0, KEY_READ, &key) !=
        ERROR_SUCCESS)
        return ports;
    for (DWORD index = 0;; ++index) {
        // Value: the kernel device ("\Device\Serial0"); data: the port name ("COM1").
        wchar_t device[256];
        DWORD deviceLength = sizeof device / sizeof device[0];
        wchar_t port[256];
        // The data size is counted in bytes, unlike the value-name length, which is in characters;
        // one wchar_t of room is held back.
        DWORD portBytes = sizeof port - sizeof port[0];
        DWORD type = 0;
        const LONG result = RegEnumValueW(key, index, device, &deviceLength, nullptr, &type,
                                          reinterpret_cast<BYTE*>(port), &portBytes);
        // An entry too large for either buffer is skipped, and enumeration goes on at the next
        // index.
        if (result == ERROR_MORE_DATA) continue;
        // ERROR_NO_MORE_ITEMS ends the loop normally; any other failure ends it too.
        if (result != ERROR_SUCCESS) break;
        if (type != REG_SZ) continue;
        // Registry strings need not end in a zero.
        std::wstring portName(port, portBytes / sizeof port[0]);
        while (!portName.empty() && portName.back() == L'\0') portName.pop_back();
        if (portName.empty()) continue;
        SerialPortInfo info;
        info.name = utf8FromWide(portName);
        info.path = info.name;
        // On success deviceLength holds the characters written, without the terminator.
        info.driver = utf8FromWide(std::wstring_view(device, deviceLength));
        ports.push_back(std::move(info));
    }
    RegCloseKey(key);
    // Comparing keys puts COM2 before COM10, since {"COM", 2} < {"COM", 10}; plain string order
    // would put COM10 first.
    std::sort(ports.begin(), ports.end(), [](const SerialPortInfo& a, const SerialPortInfo& b) {
        return sortKey(a.name) < sortKey(b.name);
    });
    return ports;
}

}  // namespace voz
