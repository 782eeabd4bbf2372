/*
 * Checks how port settings become a Win32-style device control block and how serial timeouts
 * follow the baud rate. Each parameterised case changes some settings and separately makes the
 * matching change by hand to a default block. The converted block must equal the hand-made one
 * field by field. Data-bit, parity and stop-bit values that cannot be used are expected to leave
 * the default block unchanged.
 */
#include "port/device_control_block.h"

#include <gtest/gtest.h>

#include <functional>

namespace voz {
namespace {

// set changes the settings under test, and expect applies the matching edit to defaultBlock(), so
// each case states only what differs from the defaults.
struct BlockCase {
    const char* name;
    std::function<void(TPortSettings&)> set;
    std::function<void(TDCB&)> expect;  // the change made by hand on the default block
};

// The block a driver gets for the default settings: 19200 8N1, binary, parity checking and
// DTR enabled, DC1/DC3 as flow characters.
TDCB defaultBlock() {
    // Zero-initialised, so every field not set below stays 0. That is what the conversion must
    // leave for parity (none), stop bits (one), the limits and the other characters.
    TDCB block{};
    // 28 is sizeof(DCB) on Win32.
    block.DCBlength = 28;
    block.BaudRate = 19200;
    // DTR control 1 sits in its bit field above fDtrControlShift; in Win32 it is
    // DTR_CONTROL_ENABLE.
    block.Flags = dcb::fBinary | dcb::fParity | (1u << dcb::fDtrControlShift);
    block.ByteSize = 8;
    // DC1 and DC3, the usual XON and XOFF characters.
    block.XonChar = 0x11;
    block.XoffChar = 0x13;
    return block;
}

// Compares only the listed fields rather than raw memory, so padding and any unlisted members
// cannot make equal blocks differ.
bool sameBlock(const TDCB& a, const TDCB& b) {
    return a.DCBlength == b.DCBlength && a.BaudRate == b.BaudRate && a.Flags == b.Flags &&
           a.XonLim == b.XonLim && a.XoffLim == b.XoffLim && a.ByteSize == b.ByteSize &&
           a.Parity == b.Parity && a.StopBits == b.StopBits && a.XonChar == b.XonChar &&
           a.XoffChar == b.XoffChar && a.ErrorChar == b.ErrorChar && a.EofChar == b.EofChar &&
           a.EvtChar == b.EvtChar;
}

class DeviceControlBlock : public testing::TestWithParam<BlockCase> {};

TEST_P(DeviceControlBlock, CarriesTheSettingsInAFormEveryDriverTakes) {
    TPortSettings settings;
    GetParam().set(settings);
    TDCB expected = defaultBlock();
    GetParam().expect(expected);
    EXPECT_TRUE(sameBlock(toDeviceControlBlock(settings), expected));
}

INSTANTIATE_TEST_SUITE_P(Settings, DeviceControlBlock,
                         testing::Values(BlockCase{"Defaults", [](auto&) {}, [](auto&) {}},
                                         BlockCase{"SevenEvenTwoAt1200",
                                                   [](auto& s) {
                                                       s.setBaudRate(1200);
                                                       s.setDataBits(7);
                                                       s.setParity(TParitys::Even);
                                                       s.setStopBits(TStopBits::Two);
                                                   },
                                                   [](auto& b) {
                                                       b.BaudRate = 1200;
                                                       b.ByteSize = 7;
                                                       // In the Win32 encoding, 2 means EVENPARITY for
                                                       // Parity and TWOSTOPBITS for StopBits.
                                                       b.Parity = 2;
                                                       b.StopBits = 2;
                                                   }},
                                         BlockCase{"HardwareFlowAndHandshakes",
                                                   [](auto& s) {
                                                       s.setOutXCTSFlow(true);
                                                       s.setOutXDSRFlow(true);
                                                       s.setDTRControl(TDTRControl::DTR_HANDHSAKE);
                                                       s.setRTSControl(TRTSControl::RTS_TOGGLE);
                                                   },
                                                   [](auto& b) {
                                                       // The flag word is replaced whole. The default bits
                                                       // stay, DTR control becomes 2 (handshake) and RTS
                                                       // control becomes 3 (toggle) in their shifted
                                                       // fields.
                                                       b.Flags = dcb::fBinary | dcb::fParity |
                                                                 dcb::fOutxCtsFlow |
                                                                 dcb::fOutxDsrFlow |
                                                                 (2u << dcb::fDtrControlShift) |
                                                                 (3u << dcb::fRtsControlShift);
                                                   }},
                                         BlockCase{"SoftwareFlowKeepsItsCharactersAndLimits",
                                                   [](auto& s) {
                                                       s.setOutX(true);
                                                       s.setInX(true);
                                                       s.setXonChar('A');
                                                       s.setXoffChar('B');
                                                       s.setXonLimit(100);
                                                       s.setXoffLimit(200);
                                                   },
                                                   [](auto& b) {
                                                       // Software flow only adds its two flags on top of
                                                       // the default ones.
                                                       b.Flags |= dcb::fOutX | dcb::fInX;
                                                       b.XonChar = 'A';
                                                       b.XoffChar = 'B';
                                                       b.XonLim = 100;
                                                       b.XoffLim = 200;
                                                   }},
                                         BlockCase{"ErrorHandlingFlags",
                                                   [](auto& s) {
                                                       s.setAbortOnError(true);
                                                       s.setErrorCharReplace(true);
                                                       s.setErrorChar('?');
                                                       s.setDiscardNulls(true);
                                                   },
                                                   [](auto& b) {
                                                       // In Win32, fErrorChar replaces bytes received with
                                                       // parity errors by ErrorChar, and fNull discards
                                                       // null bytes.
                                                       b.Flags |= dcb::fAbortOnError |
                                                                  dcb::fErrorChar | dcb::fNull;
                                                       b.ErrorChar = '?';
                                                   }},
                                         BlockCase{"UnsupportedDataBitsGiveEight",
                                                   [](auto& s) { s.setDataBits(9); }, [](auto&) {}},
                                         BlockCase{"UnknownParityAndStopBitCodesGiveNoneAndOne",
                                                   [](auto& s) {
                                                       // Unknown codes, like 9 data bits above, must leave
                                                       // the default block as it is: parity none and one
                                                       // stop bit, the zeros of the block.
                                                       s.setParity(static_cast<TParitys>(7));
                                                       s.setStopBits(static_cast<TStopBits>(5));
                                                   },
                                                   [](auto&) {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A baud rate and the per-byte multiplier expected for both the read and the write totals.
struct TimeoutCase {
    std::int32_t baud;
    std::uint32_t perByteMs;
};

// The expected multipliers fit ten bits per byte rounded up to whole milliseconds. 9600 baud needs
// 1.04 ms, giving 2; 110 baud needs 90.9 ms, giving 91; the fast rates give 1. Every other timeout
// field must keep SerialTimeouts' defaults.
TEST(SerialTimeouts, ScaleWithTheLineSpeed) {
    for (const TimeoutCase c : {TimeoutCase{115200, 1}, {19200, 1}, {9600, 2}, {110, 91}}) {
        TPortSettings settings;
        settings.setBaudRate(c.baud);
        SerialTimeouts expected;
        expected.readTotalMultiplier = c.perByteMs;
        expected.writeTotalMultiplier = c.perByteMs;
        EXPECT_EQ(serialTimeouts(settings), expected) << c.baud;
    }
}

}  // namespace
}  // namespace voz
