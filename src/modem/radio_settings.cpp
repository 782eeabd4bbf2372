/*
 * Converts between RadioSettings and the fixed-size transceiver register block, field by field at
 * fixed byte and bit positions. decodeRadioBlock reads a block into settings, using the defaults
 * when the block's length is wrong. encodeRadioBlock writes settings over RadioBlockTemplate,
 * keeps the template bits that no field owns, and returns the chosen bit-rate entry with the
 * block. The frequency is held as a signed half-kilohertz offset from the selected band's base.
 */
#include "modem/radio_settings.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace voz {
namespace {

std::uint8_t bit(bool on, int position) {
    return static_cast<std::uint8_t>(on ? 1 << position : 0);
}

}  // namespace

double RadioSettings::frequencyMhz() const {
    const double base = band < 0 ? 0.0 : RadioBands[band].baseKhz / 1000.0;
    // Halving the offset gives kHz and dividing by 1000 gives MHz, so an offset of 10 adds 0.005
    // MHz; with no band the base counts as 0.
    return base + offsetHalfKhz / 2.0 / 1000.0;
}

bool RadioSettings::setFrequencyMhz(double mhz) {
    if (band < 0) return false;
    // Whole kilohertz, as the field's three decimals show them.
    const auto khz = static_cast<std::int64_t>(std::trunc((mhz + 0.0005) * 1000));
    // The field counts half kilohertz, so 3 kHz above the base stores 6; int16 bounds the offset
    // to about ±16383 kHz.
    const std::int64_t offset = (khz - RadioBands[band].baseKhz) * 2;
    if (offset < std::numeric_limits<std::int16_t>::min() ||
        offset > std::numeric_limits<std::int16_t>::max())
        return false;
    offsetHalfKhz = static_cast<std::int16_t>(offset);
    return true;
}

RadioSettings decodeRadioBlock(std::string_view block) {
    if (block.size() != RadioBlockSize) block = RadioBlockDefaults;
    auto byte = [block](int i) { return byteAt(block, i); };
    auto isSet = [&byte](int i, int position) { return (byte(i) >> position & 1) != 0; };

    RadioSettings s;
    // The two low bits hold band + 1, so 0 decodes as -1 (none).
    s.band = (byte(2) & 3) - 1;
    // Bytes 7 and 8 are the offset big-endian, read back as signed: 0xFF, 0xFE gives -2.
    s.offsetHalfKhz = static_cast<std::int16_t>(byte(7) << 8 | byte(8));
    s.bandwidth = isSet(1, 2);
    s.stair = isSet(2, 7);
    s.txPrefilter = isSet(2, 6);
    // The modulation bit is stored inverted: a set bit 5 reads as false.
    s.modulation = !isSet(2, 5);
    s.iqAmplify = isSet(2, 4);
    s.deviationKhz = byte(3);
    const int code = byte(4) & 0x7F;
    const auto rate = std::find_if(RadioBitRates.begin(), RadioBitRates.end(),
                                   [code](const RadioBitRate& r) { return r.code == code; });
    // Only the low 7 bits of byte 4 form the code; a code missing from RadioBitRates decodes as
    // -1.
    s.bitRate = rate == RadioBitRates.end() ? -1 : static_cast<int>(rate - RadioBitRates.begin());
    s.outputPower = byte(6) >> 4 & 3;
    s.receiveMode = isSet(6, 3);
    s.bbFilterRegulation = isSet(14, 0);
    s.bbRegulationDuration = isSet(15, 7);
    return s;
}

EncodedRadioBlock encodeRadioBlock(const RadioSettings& s) {
    if (s.band < 0 || s.band >= static_cast<int>(RadioBands.size()))
        throw std::runtime_error("Не выбран диапазон частот");
    Bytes block(RadioBlockTemplate);
    auto byte = [&block](int i) -> std::uint8_t { return byteAt(block, i); };
    auto put = [&block](int i, int value) { block[i] = static_cast<char>(value & 0xFF); };

    const auto offset = static_cast<std::uint16_t>(s.offsetHalfKhz);
    put(7, offset >> 8);
    put(8, offset);
    put(1, (byte(1) & 0xFB) | (s.bandwidth & 1) << 2);
    // Each put keeps the template bits outside the field's mask; byte 2 keeps only bits 2 and 3
    // and takes every other bit from the settings.
    put(2, (byte(2) & 0x0C) | (s.stair & 1) << 7 | bit(s.txPrefilter, 6) | bit(!s.modulation, 5) |
               bit(s.iqAmplify, 4) | ((s.band + 1) & 3));
    put(3, s.deviationKhz);
    const RadioBitRate& rate =
        RadioBitRates[std::clamp(s.bitRate, 0, static_cast<int>(RadioBitRates.size()) - 1)];
    put(4, (byte(4) & 0x80) | rate.code);
    put(6, (byte(6) & 0xC7) | (std::max(s.outputPower, 0) & 3) << 4 | (s.receiveMode & 1) << 3);
    put(14, (byte(14) & 0xFE) | bit(s.bbFilterRegulation, 0));
    put(15, (byte(15) & 0x7F) | (s.bbRegulationDuration & 1) << 7);
    return {block, rate};
}

}  // namespace voz
