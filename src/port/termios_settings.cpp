/*
 * Builds a raw-mode termios from the device's current one. Input, output and local processing are
 * cleared, then character size, parity, stop bits, flow control and the XON/XOFF characters are
 * set from the settings. The baud rate is looked up among the Bnnn constants; a rate with no
 * constant leaves the speed fields as they were and is flagged for the custom-rate path.
 */
#include "port/termios_settings.h"

#include <array>
#include <utility>

namespace voz {

namespace {

constexpr cc_t Dc1 = 0x11;
constexpr cc_t Dc3 = 0x13;

speed_t speedConstant(std::uint32_t rate) {
    static constexpr std::array<std::pair<std::uint32_t, speed_t>, 30> table{{
        {50, B50},           {75, B75},           {110, B110},         {134, B134},
        {150, B150},         {200, B200},         {300, B300},         {600, B600},
        {1200, B1200},       {1800, B1800},       {2400, B2400},       {4800, B4800},
        {9600, B9600},       {19200, B19200},     {38400, B38400},     {57600, B57600},
        {115200, B115200},   {230400, B230400},   {460800, B460800},   {500000, B500000},
        {576000, B576000},   {921600, B921600},   {1000000, B1000000}, {1152000, B1152000},
        {1500000, B1500000}, {2000000, B2000000}, {2500000, B2500000}, {3000000, B3000000},
        {3500000, B3500000}, {4000000, B4000000},
    }};
    for (const auto& [value, constant] : table) {
        if (value == rate) return constant;
    }
    // B0 marks a rate with no constant; a rate of 0 also gives B0, since the table has no entry
    // for it.
    return B0;
}

tcflag_t sizeFlag(std::uint8_t bits) {
    switch (bits) {
        case 5:
            return CS5;
        case 6:
            return CS6;
        case 7:
            return CS7;
        // Any value outside 5..7, 0 and 9 included, gives 8 data bits.
        default:
            return CS8;
    }
}

tcflag_t parityFlags(TParitys parity) {
    switch (parity) {
        case TParitys::Odd:
            return PARENB | PARODD;
        case TParitys::Even:
            return PARENB;
        case TParitys::Mark:
            // With CMSPAR the parity bit is fixed: PARODD makes it 1 (mark), and without PARODD it
            // is 0 (space).
            return PARENB | CMSPAR | PARODD;
        case TParitys::Space:
            return PARENB | CMSPAR;
        case TParitys::None:
            break;
    }
    return 0;
}

}  // namespace

TermiosSettings toTermios(const TPortSettings& s, const termios& current) {
    TermiosSettings out;
    termios& t = out.tio;
    t = current;

    // INPCK is cleared with the rest and set again below only when parity is on.
    t.c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF |
                   IXANY | INPCK | IGNPAR);
    t.c_oflag &= ~OPOST;
    t.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    t.c_cflag &= ~(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS | HUPCL);
    t.c_cflag |= CLOCAL | CREAD | sizeFlag(s.DataBits()) | parityFlags(s.Parity());
    if (s.Parity() != TParitys::None) t.c_iflag |= INPCK;
    if (s.StopBits() != TStopBits::One) t.c_cflag |= CSTOPB;
    if (s.OutXCTSFlow() || s.RTSControl() == TRTSControl::RTS_HANDHSAKE) t.c_cflag |= CRTSCTS;
    if (s.OutX()) t.c_iflag |= IXON;
    if (s.InX()) t.c_iflag |= IXOFF;
    t.c_cc[VSTART] = s.XonChar() != 0 ? static_cast<cc_t>(s.XonChar()) : Dc1;
    t.c_cc[VSTOP] = s.XoffChar() != 0 ? static_cast<cc_t>(s.XoffChar()) : Dc3;
    // VMIN 1 with VTIME 0 makes a blocking read return as soon as one byte has arrived.
    t.c_cc[VMIN] = 1;
    t.c_cc[VTIME] = 0;

    out.baudRate = static_cast<std::uint32_t>(s.BaudRate());
    const speed_t speed = speedConstant(out.baudRate);
    out.standardBaudRate = speed != B0;
    if (out.standardBaudRate) {
        cfsetispeed(&t, speed);
        cfsetospeed(&t, speed);
    }
    return out;
}

}  // namespace voz
