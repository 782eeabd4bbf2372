#pragma once

#include <cstdint>

namespace voz {

// A device's configuration memory as the device classes know it; the models' images extend it.
class TCustomEprom {
  public:
    virtual ~TCustomEprom() = default;

    std::uint16_t SerialNumber = 0;
    std::uint8_t NetNumber = 0;

    virtual void Assign(const TCustomEprom& source) {
        SerialNumber = source.SerialNumber;
        NetNumber = source.NetNumber;
    }
};

}  // namespace voz
