#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "adapters/adapters_eprom.h"
#include "devices/data_block.h"
#include "devices/result_code.h"

namespace voz {

// The record format of one archive (base) of the radio-channel concentrator, as its
// configuration describes it.
struct TArchiveBase {
    enum Kinds : std::uint8_t { Unused = 0, Periodic = 1, Events = 2, Journal = 3, Archive = 4 };

    std::uint8_t Kind = Unused;
    std::uint8_t Memory = 0;
    std::uint32_t StartAddress = 0;
    // Number of date fields from DateFormat2 on (year, month, day, hour, minute, second).
    std::uint8_t DateFormat = 0;
    std::uint8_t DateFormat2 = 0;
    std::uint16_t RecordLength = 0;
    std::uint16_t MaxRecords = 0;
    std::uint8_t AdapterCount = 0;
    std::array<std::uint8_t, 32> AdapterBits{};

    bool HasAdapter(std::size_t index) const {
        return index < 256 && (AdapterBits[index / 8] >> (index % 8) & 1) != 0;
    }
};

namespace records {
inline const TResultCode BadBaseKind{8, "неверный тип базы"};
inline const TResultCode BadCheck{201, "некорректная КС записи"};
inline const TResultCode BadDate{202, "некорректная дата записи"};
inline const TResultCode DateNotFromYear{202, "дата должна начинаться с года"};
inline const TResultCode BadLength{203, "некорректная длина записи"};
}  // namespace records

// A record of the 4410.2 concentrator (hex text) decoded with the adapters of `config`. Result
// receives the outcome: none for a text of the wrong length; a record without blocks for a
// wrong check byte or date.
std::unique_ptr<TZeredaRecord> DecodeZereda44102Record(std::string_view HexText,
                                                       const TAdaptersEprom& config,
                                                       TResultCode& Result);

// A record of a radio-channel concentrator's base, decoded the same way by the base's kind.
std::unique_ptr<TZeredaRecord> DecodeBaseRecord(std::string_view HexText, const TArchiveBase& base,
                                                const TAdaptersEprom& config, TResultCode& Result);

}  // namespace voz
