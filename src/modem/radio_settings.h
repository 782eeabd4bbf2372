#pragma once

#include <cstdint>
#include <string_view>

#include "base/bytes.h"
#include "modem/radio_block.h"

namespace voz {

// The transceiver settings the register block carries, as the fields show them. Indexes
// count in the order of the tables in radio_block.h; -1 stands for "none selected".
struct RadioSettings {
    // The defaults are RadioBlockDefaults' settings.
    int band = 2;
    // Frequency offset from the band's base in half kilohertz, as the block stores it.
    std::int16_t offsetHalfKhz = 0;
    int bandwidth = 1;  // 0: 200 kHz, 1: 600 kHz
    int stair = 0;      // 0: 10 %, 1: 20 %
    bool txPrefilter = true;
    bool modulation = true;
    bool iqAmplify = true;
    std::uint8_t deviationKhz = 200;
    int bitRate = 4;      // index into RadioBitRates; -1: a code the table does not know
    int outputPower = 3;  // 0..3
    int receiveMode = 1;  // 0: A, 1: B
    bool bbFilterRegulation = false;
    int bbRegulationDuration = 0;

    bool operator==(const RadioSettings&) const = default;

    // Base plus offset; only meaningful with a band.
    double frequencyMhz() const;
    // The offset of a frequency in the selected band, in whole kilohertz as the field shows
    // them; false when it does not fit the block.
    bool setFrequencyMhz(double mhz);
};

// Block -> settings; a block that is not RadioBlockSize long gives RadioBlockDefaults'.
RadioSettings decodeRadioBlock(std::string_view block);

struct EncodedRadioBlock {
    Bytes block;
    const RadioBitRate& rate;  // gives RadioRateWord and TimeBase to the image
};
// Settings -> block, starting from RadioBlockTemplate. No bit rate or power selected takes
// the first. Throws std::runtime_error without a band: the frequency would have no base.
EncodedRadioBlock encodeRadioBlock(const RadioSettings& settings);

}  // namespace voz
