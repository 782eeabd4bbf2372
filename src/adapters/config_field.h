#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "devices/result_code.h"

namespace voz {

// One field of a concentrator configuration image: where it lies and how its digits are
// coded. The record offset of a read or write selects the instance of a repeated field.
struct TConfigField {
    std::string_view Name;
    std::uint16_t Offset = 0;
    int Size = 0;
    std::uint8_t Codec = 0;

    // The field's value; NoValue when its digits do not decode.
    long double Read(std::string_view Image, std::size_t RecordOffset = 0) const;
    // False, with the image untouched, when the value does not fit the field (negative, too
    // many digits, not a whole number) or the field lies outside the image.
    bool Write(std::string& Image, long double Value, std::size_t RecordOffset = 0) const;
};

// The result refusing to build an image because of a value, with the reason the user reads.
TResultCode RefusedValue(const std::string& Reason);

// Writes the field, or refuses the build naming the field and the value.
TResultCode WriteConfigField(std::string& Image, const TConfigField& Field, long double Value,
                             std::size_t RecordOffset = 0);

// The field table of the 4410.2 image, in its documented order.
std::span<const TConfigField> Zereda44102Fields();

// Field indices of Zereda44102Fields.
enum Zereda44102Field : std::size_t {
    zfSerialNumber = 0,
    zfNetNumber = 1,
    zfRamSize = 2,
    zfMaxRecords = 3,
    zfPointer = 4,
    zfReportPeriod = 5,
    zfPollsPerHour = 6,
    zfRecordLength = 7,
    zfSpeed = 8,
    zfDealer = 9,
    zfAdapterCount = 10,
    zfChecksum1 = 11,
    zfScheduleTime = 12,
    zfAdapterCode = 13,
    zfAdapterAddress = 14,
    zfAdapterChannel = 15,
    zfAdapterBaud = 16,
    zfAdapterTimeout = 17,
    zfAdapterAttempts = 18,
    zfAdapterSettings = 19,
    zfAdapterSelection = 20,
    zfChecksum2 = 21,
    zfText = 22,
    zfChecksum3 = 23,
    zfSwitchTime = 24,
};

}  // namespace voz
