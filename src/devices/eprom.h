#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "devices/result_code.h"

namespace voz {

// A device's configuration memory as the device classes know it; the models' images extend it.
// The image is hex text, two upper-case characters a byte, as the device layer moves it.
class TCustomEprom {
  public:
    TCustomEprom() = default;
    virtual ~TCustomEprom() = default;
    TCustomEprom(const TCustomEprom&) = delete;
    TCustomEprom& operator=(const TCustomEprom&) = delete;

    std::uint16_t SerialNumber = 0;
    std::uint8_t NetNumber = 0;

    virtual void Assign(const TCustomEprom& source) {
        SerialNumber = source.SerialNumber;
        NetNumber = source.NetNumber;
    }
    // Bytes of the model's image; 0 for a memory that has none.
    virtual int GetImageSize() const { return 0; }
    // A fresh configuration of the same class, with its defaults.
    virtual std::unique_ptr<TCustomEprom> Create() const {
        return std::make_unique<TCustomEprom>();
    }

    // Reads an image into this configuration; the result tells what was wrong with it.
    virtual TResultCode ParseImage(std::string_view) { return results::BadInputParameters; }
    // The image of this configuration; a configuration the image cannot hold is refused with
    // the reason and Image is left empty.
    virtual TResultCode BuildImage(std::string& Image) {
        Image.clear();
        return results::BadInputParameters;
    }
};

}  // namespace voz
