#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "adapters/adapter_parameter.h"
#include "adapters/custom_adapter.h"
#include "devices/data_block.h"
#include "devices/result_code.h"

namespace voz {

// An adapter with a table of up to 100 parameters and their generic decoding.
class TParametersAdapter : public TCustomAdapter {
  public:
    static constexpr int MaxParameters = 100;

    using TCustomAdapter::TCustomAdapter;

    void Assign(const TCustomAdapter& Source) override;

    // The first parameter with that size and offset, or -1 (always -1 for size 0).
    virtual int FindParameter(std::uint16_t Offset, std::uint8_t Size) const;
    // The sum of the sizes of the parameters, or of those stored in the database only.
    virtual std::uint16_t GetDataSize(bool OnlyInBase) const;
    // The values of the concentrator's current-values answer for this device; none when
    // Result already holds an error or the device did not answer.
    virtual std::unique_ptr<TZeredaDataBlock> ParseAnswer(std::string_view Answer,
                                                          TResultCode& Result) = 0;
    // The values of one stored database record.
    virtual std::unique_ptr<TZeredaDataBlock> ParseRecord(std::string_view Record,
                                                          TResultCode& Result) = 0;
    // The value of parameter Index read at byte Start of a hex buffer.
    virtual void ReadParameter(std::string_view Buffer, int Index, TVariant& Value,
                               std::size_t Start) const;

    // Stores a decoded value in the parameter, converted to its VarType, and hands it out
    // with the parameter's name.
    void SetValue(int Index, const TVariant& Value, TDataValue& DataValue);
    void ClearInBase();

    int Count = 0;
    std::array<TAdapterParameter, MaxParameters> Parameters;
};

}  // namespace voz
