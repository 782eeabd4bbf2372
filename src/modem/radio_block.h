#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace voz {

// The transceiver's register block as a modem stores it.
inline constexpr std::size_t RadioBlockSize = 23;

// Every block built from the fields starts as this one; the bits the fields do not cover
// keep its values.
inline constexpr std::string_view RadioBlockTemplate{
    "\x00\xAC\x57\xC8\x07\x00\xB8\x00\x00\x38\x00\x00\x00\xFC\x80\x00\x00\x80\x00\x69\xA0\x67\x69",
    RadioBlockSize};

// Shown when no valid block is at hand (start-up, "Load defaults", a stored block of the
// wrong length).
inline constexpr std::string_view RadioBlockDefaults{
    "\x00\xAC\x57\xC8\x07\x00\x38\x00\x00\x38\x00\x00\x00\x00\x80\x00\x00\x80\x00\x69\xA0\x67\x69",
    RadioBlockSize};

// One radio bit rate, in the order of the bit-rate list.
struct RadioBitRate {
    int bitsPerSecond;
    std::uint8_t code;            // byte 4, bits 0-6
    std::uint16_t RadioRateWord;  // stored beside the block in the image
    std::uint8_t TimeBase;        // the modem's time unit, in 1/43 ms
};

inline constexpr std::array<RadioBitRate, 7> RadioBitRates{{
    {1200, 0x7E, 572, 255},
    {2400, 0x3E, 287, 255},
    {4800, 0x1F, 143, 173},
    {9600, 0x0F, 71, 86},
    {19200, 0x07, 35, 43},
    {38400, 0x03, 17, 43},
    {76800, 0x01, 8, 43},
}};

// One frequency band, in the order of the band choices; its code (byte 2, bits 0-1) is
// the position + 1.
struct RadioBand {
    std::string_view item;
    int baseKhz;    // the frequency offset in the block counts from here
    double minMhz;  // range of the frequency field
    double maxMhz;
    double selectMhz;  // put into the frequency field when the band is chosen
};

inline constexpr std::array<RadioBand, 3> RadioBands{{
    {"433 Mhz", 434000, 433.0, 435.0, 433.0},
    {"868 Mhz", 869000, 868.0, 870.0, 868.0},
    {"915 Mhz", 915000, 902.0, 928.0, 915.0},
}};

}  // namespace voz
