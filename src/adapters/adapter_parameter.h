#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "devices/variant.h"

namespace voz {

// What a parameter's value is: ValueKind.
enum : std::uint8_t { vkInstant = 0, vkAccumulating = 1, vkService = 3 };

// The variant type a decoded value is converted to: VarType.
enum : std::uint8_t { vtInt32 = 3, vtDouble = 5, vtDate = 7, vtUInt32 = 19, vtInt64 = 20 };

// One value a meter delivers: where it lies in the concentrator's answer, how it is coded,
// and its unit (carried as descriptive data) and last decoded value.
struct TAdapterParameter {
    std::string Name;
    std::string Code;
    std::uint8_t ValueKind = 0;
    std::uint8_t Codec = 0;
    int Offset = 0;
    std::uint8_t Size = 0;  // 0: the parameter has no stored value
    std::uint8_t SettingFlag = 0;
    std::uint8_t InBase = 0;
    std::uint8_t MeasureGroup = 0;
    std::uint8_t Measure1 = 0;
    std::uint8_t Measure2 = 0;
    int VarType = 0;
    TVariant Value;  // empty until a value is decoded, null when absent
    TVariant Value2;
    double Multiplier = 1.0;
    double Addend = 0.0;
};

// Fills a parameter description; Value and Value2 stay empty.
void InitParameter(std::string_view Name, std::string_view Code, std::uint8_t ValueKind,
                   std::uint8_t Codec, int Offset, std::uint8_t Size, std::uint8_t SettingFlag,
                   std::uint8_t InBase, std::uint8_t MeasureGroup, std::uint8_t Measure1,
                   std::uint8_t Measure2, int VarType, double Multiplier, double Addend,
                   TAdapterParameter& Parameter);

}  // namespace voz
