#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "devices/date_time.h"
#include "devices/variant.h"

namespace voz {

// One decoded value as handed to callers; Text receives the parameter's name.
struct TDataValue {
    TVariant Value;
    std::string Text;
    friend bool operator==(const TDataValue&, const TDataValue&) = default;
};

// The values one adapter (or meter) delivered. The owner sizes Values.
class TDataBlock {
  public:
    virtual ~TDataBlock() = default;

    std::string Name;
    TDateTime Time = 0.0;
    // The status byte of the answer the block came from.
    std::uint32_t Status = 0;
    std::vector<TDataValue> Values;
};

class TZeredaDataBlock : public TDataBlock {
  public:
    // The record's per-block flag bit.
    std::uint32_t Flag = 0;
    std::uint32_t Valid = 1;
};

// A decoded archive record: owned blocks and the record time.
class TDataRecord {
  public:
    virtual ~TDataRecord() = default;

    std::vector<std::unique_ptr<TDataBlock>> Blocks;
    TDateTime Time = 0.0;

    // Frees every block, then holds `count` empty slots.
    void setBlockCount(std::size_t count) {
        Blocks.clear();
        Blocks.resize(count);
    }
};

class TZeredaRecord : public TDataRecord {
  public:
    std::uint8_t Status = 0;
    std::uint8_t ComputedCheck = 0;
    std::uint8_t StoredCheck = 0;
    std::uint32_t Number = 0;
};

}  // namespace voz
