// The far end of port_round_trip: opens a serial port at 115200 bit/s and sends back every
// chunk it receives, from the port's reader, until its standard input ends. Built for Linux
// and for Windows, so both backends are timed the same way.
#include <iostream>
#include <string>

#include "port/port.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: port_echo PORT\n";
        return 2;
    }
    voz::TPort port;
    port.Settings().setPortName(argv[1]);
    port.Settings().setBaudRate(115200);
    port.OnReceiveData = [&port](const voz::Bytes& data) { port.SendData(data); };
    if (!port.Open()) {
        std::cerr << argv[1] << ": " << port.LastError().text << '\n';
        return 1;
    }
    std::cout << "ready" << std::endl;
    for (std::string line; std::getline(std::cin, line);) {
    }
    port.Close();
    return 0;
}
