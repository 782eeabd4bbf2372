#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "config/extended_float.h"
#include "config/fe_item.h"

namespace voz {

// A typed value: a byte buffer whose meaning is given by the type code. Numbers are stored
// little-endian; wide strings as UTF-16LE; Single, Double and Extended as their IEEE 4, 8 and
// x87 10-byte forms in a byte array.
class IFEParam final : public IFEItem {
  public:
    static constexpr std::size_t MaxStringBytes = 4096;
    static constexpr std::size_t MaxWideChars = 2048;

    std::uint8_t GetType() const override { return Type; }
    void Clear() override;

    bool IsArray() const;
    bool IsEmpty() const;
    std::uint8_t GetAsBoolean() const;
    std::uint8_t GetAsChar() const;
    std::uint8_t GetAsByte() const;
    std::uint16_t GetAsWord() const;
    std::int32_t GetAsInteger() const;
    std::uint32_t GetAsCardinal() const;
    Bytes GetAsString() const;
    std::u16string GetAsWideString() const;
    std::int64_t GetAsInt64() const;
    float GetAsSingle() const;
    double GetAsDouble() const;
    Extended GetAsExtended() const;
    std::uint32_t GetSize() const { return static_cast<std::uint32_t>(Buffer.size()); }
    std::uint32_t GetCount() const;
    void SetAsBoolean(std::uint8_t value);
    void SetAsChar(std::uint8_t value);
    void SetAsByte(std::uint8_t value);
    void SetAsWord(std::uint16_t value);
    void SetAsInteger(std::int32_t value);
    void SetAsCardinal(std::uint32_t value);
    // Keeps the first 4096 bytes; type 17 from 256 bytes on, else 9.
    void SetAsString(std::string_view value);
    // Keeps the first 2048 characters; type 18 from 256 characters on, else 10.
    void SetAsWideString(std::u16string_view value);
    void SetAsInt64(std::int64_t value);
    void SetAsSingle(float value);
    void SetAsDouble(double value);
    void SetAsExtended(Extended value);
    // Size becomes count elements of the width class (1 → 1, 2 → 2, 3 → 4 bytes, other → 0);
    // the type stays. The count is cut to the whole elements that data holds.
    void SetArray(std::string_view data, std::uint16_t count, std::uint8_t elementClass);
    void ReadBuffer(Bytes& dest) const { dest = Buffer; }

  private:
    friend class IFESection;

    IFEParam(std::uint8_t index, std::weak_ptr<IFESection> parent, std::uint8_t type);

    void SetValue(std::uint8_t type, std::string_view bytes);
    template <typename T>
    T LowBytes() const;

    // Image face (see fe_image.cpp). An empty string from CheckStorable means the value
    // can be written so that it loads back the same.
    std::string CheckStorable() const;
    void GetStoreInfo(bool& isInline, std::uint32_t& size) const;
    void WriteInline(char* field) const;
    void WriteValue(char* dest) const;
    void ReadValue(std::string_view block, std::uint16_t field, std::uint32_t rel,
                   std::uint32_t end);

    std::uint8_t Type;
    Bytes Buffer;
};

using TFEParamsArray = std::vector<std::shared_ptr<IFEParam>>;

}  // namespace voz
