#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "adapters/parameters_adapter.h"
#include "devices/eprom.h"

namespace voz {

// The one value a ПСЧ meter's record holds: the total energy, two BCD bytes.
class TPSC3_4Adapter_ : public TParametersAdapter {
  public:
    explicit TPSC3_4Adapter_(TAdaptersEprom* AOwner = nullptr);

    // The record's value; a record of "FFFF" (the meter's "no value") gives an empty value
    // and the result (102, "некорректное значение").
    std::unique_ptr<TZeredaDataBlock> ParseRecord(std::string_view Record,
                                                  TResultCode& Result) override;
    // The meter answers the same two bytes its records hold.
    std::unique_ptr<TZeredaDataBlock> ParseAnswer(std::string_view Answer,
                                                  TResultCode& Result) override;
};

// The configuration memory of a ПСЧ meter device: records of two bytes, read by its one
// adapter.
class TPSC3_4Eprom : public TCustomEprom {
  public:
    static constexpr std::size_t RecordSize = 2;

    TPSC3_4Adapter_& Adapter() { return adapter_; }

  private:
    TPSC3_4Adapter_ adapter_;
};

}  // namespace voz
