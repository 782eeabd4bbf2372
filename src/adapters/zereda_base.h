#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "devices/result_code.h"

namespace voz {

// One database of the radio-channel concentrator: its memory area, record format and polling
// plan. The image keeps eight descriptors of 48 bytes from byte 256, each with its checksum.
struct TZeredaBase {
    static constexpr int Count = 8;
    static constexpr int Size = 48;
    static constexpr int FirstAt = 256;
    static constexpr int AdapterBitsSize = 32;

    int Kind =
        0;  // 0 "Не используется", 1 "Периодическая", 2 "Событийная", 3 "Журнал", 4 "Архивная"
    int Memory = 0;        // 0 "RAM", 1 "Flash", 2 "EPROM"
    int MemoryHigh = 0;    // the upper nibble of the memory byte
    int StartAddress = 0;  // 24-bit
    int DateFormat = 0;    // low nibble of the date/time format byte
    int DateFormat2 = 0;   // high nibble
    int RecordLength = 0;
    int MaxRecords = 0;
    int BufferAddress = 0;
    int PollCount = 0;
    int PeriodCode = 0;  // 0 "год", 1 "месяц", 2 "сутки", 3 "час", 4 "минута"
    int AdapterCount = 0;
    std::array<std::uint8_t, AdapterBitsSize> AdapterBits{};  // bit i: adapter i

    bool InUse() const { return Kind != 0; }
    // Whether records of the base hold a block of adapter `index`.
    bool StoresAdapter(std::size_t index) const {
        return index < 8 * AdapterBits.size() && (AdapterBits[index / 8] >> (index % 8) & 1) != 0;
    }

    friend bool operator==(const TZeredaBase&, const TZeredaBase&) = default;
};

// Whether descriptor `index` holds the checksum of its first 47 bytes.
bool ZeredaBaseChecksumHolds(std::string_view image, int index);

// The fields of descriptor `index`; its checksum is not looked at.
TZeredaBase ReadZeredaBase(std::string_view image, int index);

// Writes the base into descriptor `slot` with its checksum, or refuses a value its field cannot
// hold (the image then being partly written), naming the base by its `number`.
TResultCode WriteZeredaBase(std::string& image, int slot, const TZeredaBase& base, int number);

// The checksum of an unused descriptor over its (zero) bytes.
void WriteEmptyZeredaBase(std::string& image, int index);

}  // namespace voz
