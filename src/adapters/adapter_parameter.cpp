/*
 * Fills one adapter parameter from a full list of its attributes.
 */
#include "adapters/adapter_parameter.h"

namespace voz {

void InitParameter(std::string_view Name, std::string_view Code, std::uint8_t ValueKind,
                   std::uint8_t Codec, int Offset, std::uint8_t Size, std::uint8_t SettingFlag,
                   std::uint8_t InBase, std::uint8_t MeasureGroup, std::uint8_t Measure1,
                   std::uint8_t Measure2, int VarType, double Multiplier, double Addend,
                   TAdapterParameter& Parameter) {
    // The reset first returns any field not among the arguments to its default, so a reused
    // parameter keeps nothing from its earlier contents.
    Parameter = TAdapterParameter{};
    Parameter.Name = Name;
    Parameter.Code = Code;
    Parameter.ValueKind = ValueKind;
    Parameter.Codec = Codec;
    Parameter.Offset = Offset;
    Parameter.Size = Size;
    Parameter.SettingFlag = SettingFlag;
    Parameter.InBase = InBase;
    Parameter.MeasureGroup = MeasureGroup;
    Parameter.Measure1 = Measure1;
    Parameter.Measure2 = Measure2;
    Parameter.VarType = VarType;
    Parameter.Multiplier = Multiplier;
    Parameter.Addend = Addend;
}

}  // namespace voz
