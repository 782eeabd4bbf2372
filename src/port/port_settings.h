/*
 * Describes serial line settings that keep every line property inside a block laid out like the
 * Win32 device-control block. The enums give the numeric codes stored in the block's byte fields
 * and two-bit flag fields, and the dcb namespace gives the bit positions inside Flags.
 * TPortSettings reads and writes those fields through typed getters and setters. Private helpers
 * handle single bits and two-bit fields. The port name, the two escape flags and the line pause
 * are kept beside the block.
 */
#pragma once

#include <cstdint>
#include <string>

namespace voz {

// Each value is stored unchanged in TDCB::StopBits, so One is 0 and Two is 2.
enum class TStopBits : std::uint8_t { One = 0, OneAndHalf = 1, Two = 2 };
enum class TParitys : std::uint8_t { None = 0, Odd = 1, Even = 2, Mark = 3, Space = 4 };
// Kept in the two Flags bits at fDtrControlShift; all three values fit in two bits.
enum class TDTRControl : std::uint8_t { DTR_DISABLE = 0, DTR_ENABLE = 1, DTR_HANDHSAKE = 2 };
// Kept in the two Flags bits at fRtsControlShift; the values 0 to 3 use both bits fully.
enum class TRTSControl : std::uint8_t {
    RTS_DISABLE = 0,
    RTS_ENABLE = 1,
    RTS_HANDHSAKE = 2,
    RTS_TOGGLE = 3
};

// The Win32 device-control block, byte for byte, so stored settings and a Windows backend
// can use it unchanged.
struct TDCB {
    std::uint32_t DCBlength;
    std::uint32_t BaudRate;
    std::uint32_t Flags;
    std::uint16_t wReserved;
    std::uint16_t XonLim;
    std::uint16_t XoffLim;
    std::uint8_t ByteSize;
    std::uint8_t Parity;
    std::uint8_t StopBits;
    char XonChar;
    char XoffChar;
    char ErrorChar;
    char EofChar;
    char EvtChar;
    std::uint16_t wReserved1;
};
// Natural alignment leaves no padding here. The 32-bit fields take 12 bytes, the 16-bit ones 6,
// the eight single bytes 8, and the last 16-bit field sits at offset 26, which makes 28.
static_assert(sizeof(TDCB) == 28, "the DCB must keep its 28-byte layout");

// Bits of TDCB::Flags.
namespace dcb {
inline constexpr std::uint32_t fBinary = 1u << 0;
inline constexpr std::uint32_t fParity = 1u << 1;
inline constexpr std::uint32_t fOutxCtsFlow = 1u << 2;
inline constexpr std::uint32_t fOutxDsrFlow = 1u << 3;
// A shift, not a mask: bits 4 and 5 form a two-bit field, read and written only through twoBits
// and setTwoBits.
inline constexpr unsigned fDtrControlShift = 4;
inline constexpr std::uint32_t fDsrSensitivity = 1u << 6;
inline constexpr std::uint32_t fTXContinueOnXoff = 1u << 7;
inline constexpr std::uint32_t fOutX = 1u << 8;
inline constexpr std::uint32_t fInX = 1u << 9;
inline constexpr std::uint32_t fErrorChar = 1u << 10;
inline constexpr std::uint32_t fNull = 1u << 11;
// Bits 12 and 13 hold the RTS control value; fAbortOnError follows at bit 14.
inline constexpr unsigned fRtsControlShift = 12;
inline constexpr std::uint32_t fAbortOnError = 1u << 14;
}  // namespace dcb

// Serial line settings. Every line property lives in the DCB, so it is always ready to hand
// to the operating system.
class TPortSettings {
  public:
    TPortSettings();

    // Copies the DCB, the port name and both stored flags; LinePause stays.
    void Assign(const TPortSettings& source);

    const TDCB& DCB() const { return dcb_; }

    const std::string& PortName() const { return portName_; }
    void setPortName(std::string name) { portName_ = std::move(name); }

    // The rate is stored as an unsigned 32-bit number, and the two casts make a round trip, so a
    // negative rate comes back unchanged.
    std::int32_t BaudRate() const { return static_cast<std::int32_t>(dcb_.BaudRate); }
    void setBaudRate(std::int32_t rate) { dcb_.BaudRate = static_cast<std::uint32_t>(rate); }
    std::uint8_t DataBits() const { return dcb_.ByteSize; }
    void setDataBits(std::uint8_t bits) { dcb_.ByteSize = bits; }
    // There is no range check: whatever byte the DCB holds comes back cast to the enum.
    TStopBits StopBits() const { return static_cast<TStopBits>(dcb_.StopBits); }
    void setStopBits(TStopBits v) { dcb_.StopBits = static_cast<std::uint8_t>(v); }
    TParitys Parity() const { return static_cast<TParitys>(dcb_.Parity); }
    void setParity(TParitys v) { dcb_.Parity = static_cast<std::uint8_t>(v); }

    bool OutXCTSFlow() const { return flag(dcb::fOutxCtsFlow); }
    void setOutXCTSFlow(bool on) { setFlag(dcb::fOutxCtsFlow, on); }
    bool OutXDSRFlow() const { return flag(dcb::fOutxDsrFlow); }
    void setOutXDSRFlow(bool on) { setFlag(dcb::fOutxDsrFlow, on); }
    // With the constructor's defaults, Flags is 0x13, and (0x13 >> 4) & 3 gives 1, which is
    // DTR_ENABLE.
    TDTRControl DTRControl() const {
        return static_cast<TDTRControl>(twoBits(dcb::fDtrControlShift));
    }
    void setDTRControl(TDTRControl v) {
        setTwoBits(dcb::fDtrControlShift, static_cast<std::uint32_t>(v));
    }
    TRTSControl RTSControl() const {
        return static_cast<TRTSControl>(twoBits(dcb::fRtsControlShift));
    }
    void setRTSControl(TRTSControl v) {
        setTwoBits(dcb::fRtsControlShift, static_cast<std::uint32_t>(v));
    }
    bool DSRSensitivity() const { return flag(dcb::fDsrSensitivity); }
    void setDSRSensitivity(bool on) { setFlag(dcb::fDsrSensitivity, on); }
    bool TXConfinueOnXOFF() const { return flag(dcb::fTXContinueOnXoff); }
    void setTXConfinueOnXOFF(bool on) { setFlag(dcb::fTXContinueOnXoff, on); }
    bool OutX() const { return flag(dcb::fOutX); }
    void setOutX(bool on) { setFlag(dcb::fOutX, on); }
    bool InX() const { return flag(dcb::fInX); }
    void setInX(bool on) { setFlag(dcb::fInX, on); }
    bool ErrorCharReplace() const { return flag(dcb::fErrorChar); }
    void setErrorCharReplace(bool on) { setFlag(dcb::fErrorChar, on); }
    bool DiscardNulls() const { return flag(dcb::fNull); }
    void setDiscardNulls(bool on) { setFlag(dcb::fNull, on); }
    bool AbortOnError() const { return flag(dcb::fAbortOnError); }
    void setAbortOnError(bool on) { setFlag(dcb::fAbortOnError, on); }

    std::uint16_t XonLimit() const { return dcb_.XonLim; }
    void setXonLimit(std::uint16_t v) { dcb_.XonLim = v; }
    std::uint16_t XoffLimit() const { return dcb_.XoffLim; }
    void setXoffLimit(std::uint16_t v) { dcb_.XoffLim = v; }
    char XonChar() const { return dcb_.XonChar; }
    void setXonChar(char c) { dcb_.XonChar = c; }
    char XoffChar() const { return dcb_.XoffChar; }
    void setXoffChar(char c) { dcb_.XoffChar = c; }
    char ErrorChar() const { return dcb_.ErrorChar; }
    void setErrorChar(char c) { dcb_.ErrorChar = c; }
    char EOFChar() const { return dcb_.EofChar; }
    void setEOFChar(char c) { dcb_.EofChar = c; }
    char EventChar() const { return dcb_.EvtChar; }
    void setEventChar(char c) { dcb_.EvtChar = c; }

    // Stored and copied only; nothing acts on them.
    bool EscapeRTS() const { return escapeRTS_; }
    void setEscapeRTS(bool on) { escapeRTS_ = on; }
    bool EscapeXON_XOFF() const { return escapeXonXoff_; }
    void setEscapeXON_XOFF(bool on) { escapeXonXoff_ = on; }

    // Least time between the last received chunk and the start of a transmission, ms.
    std::uint32_t LinePause() const { return linePause_; }
    void setLinePause(std::uint32_t ms) { linePause_ = ms; }

  private:
    // True when any bit of the mask is set; every mask passed here has one bit.
    bool flag(std::uint32_t bit) const { return (dcb_.Flags & bit) != 0; }
    // Only the given bits change; the rest of Flags keeps its value.
    void setFlag(std::uint32_t bit, bool on) {
        dcb_.Flags = on ? (dcb_.Flags | bit) : (dcb_.Flags & ~bit);
    }
    // Extracts the two bits starting at shift as a number from 0 to 3.
    std::uint32_t twoBits(unsigned shift) const { return (dcb_.Flags >> shift) & 3u; }
    // The two bits are cleared first and the value is cut to two bits, so a larger value cannot
    // spill into the next flag. For example, RTS_TOGGLE (3) at shift 12 sets 0x3000.
    void setTwoBits(unsigned shift, std::uint32_t value) {
        dcb_.Flags = (dcb_.Flags & ~(3u << shift)) | ((value & 3u) << shift);
    }

    std::string portName_ = "COM1";
    // Value-initialised, so the reserved fields, limits and special characters start at 0.
    TDCB dcb_{};
    bool escapeXonXoff_ = false;
    bool escapeRTS_ = false;
    // Kept outside the DCB, and Assign does not copy it.
    std::uint32_t linePause_ = 0;
};

}  // namespace voz
