#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "config/fe_item.h"
#include "config/fe_param.h"

namespace voz {

class FEStream;
class IFESection;

using TFESectionsArray = std::vector<std::shared_ptr<IFESection>>;

// Up to 256 numbered slots, each empty or holding a section or a parameter. Lookups of
// missing slots give none, false, 0 or the default; nothing here raises.
class IFESection : public IFEItem {
  public:
    // Images hold sections nested at most this deep below the root: deeper trees are not
    // written, deeper blocks are not loaded (both would exhaust the stack).
    static constexpr unsigned MaxDepth = 256;

    ~IFESection() override;

    std::uint8_t GetType() const override { return feSection; }
    // Detaches every item and empties the slot array.
    void Clear() override;

    // Lookup and structure.
    std::shared_ptr<IFEItem> GetItem(std::uint8_t i) const;
    std::shared_ptr<IFEItem> GetItemByPath(const FESlots& path) const;
    std::shared_ptr<IFESection> GetSection(std::uint8_t i, bool create);
    std::shared_ptr<IFESection> GetSectionByPath(const FESlots& path, bool create);
    // An existing parameter is returned whatever its type; a new one gets type (0 → 255).
    std::shared_ptr<IFEParam> GetParam(std::uint8_t i, bool create, std::uint8_t type);
    std::shared_ptr<IFEParam> GetParamByPath(const FESlots& path, bool create, std::uint8_t type);
    bool ItemExists(std::uint8_t i) const;
    bool ItemExistsByPath(const FESlots& path) const;
    bool IsSection(std::uint8_t i) const;
    bool SectionExistsByPath(const FESlots& path) const;
    bool IsParam(std::uint8_t i) const;
    bool ParamExistsByPath(const FESlots& path) const;
    void Remove(std::uint8_t i);
    void RemoveSections();
    void RemoveParams();
    FESlots GetIndexes() const;
    FESlots GetSectionIndexes() const;
    FESlots GetParamIndexes() const;
    TFEItemsArray GetItems() const;
    TFESectionsArray GetSections() const;
    TFEParamsArray GetParams() const;

    // Typed setters: create the parameter in slot i if needed (replacing a section) and store
    // the value; false only when no parameter could be had.
    bool SetChar(std::uint8_t i, std::uint8_t value);
    bool SetBoolean(std::uint8_t i, std::uint8_t value);
    bool SetByte(std::uint8_t i, std::uint8_t value);
    bool SetWord(std::uint8_t i, std::uint16_t value);
    bool SetCardinal(std::uint8_t i, std::uint32_t value);
    bool SetInteger(std::uint8_t i, std::int32_t value);
    bool SetInt64(std::uint8_t i, std::int64_t value);
    bool SetString(std::uint8_t i, std::string_view value);
    bool SetWideString(std::uint8_t i, std::u16string_view value);
    bool SetSingle(std::uint8_t i, float value);
    bool SetDouble(std::uint8_t i, double value);
    bool SetExtended(std::uint8_t i, Extended value);
    bool SetBuffer(std::uint8_t i, std::string_view data, std::uint16_t count,
                   std::uint8_t elementClass);

    // Typed readers: true when slot i holds a parameter whose buffer is long enough, whatever
    // its type; otherwise the value is left alone (the string readers empty it first).
    bool ReadChar(std::uint8_t i, std::uint8_t& value) const;
    bool ReadBoolean(std::uint8_t i, std::uint8_t& value) const;
    bool ReadByte(std::uint8_t i, std::uint8_t& value) const;
    bool ReadWord(std::uint8_t i, std::uint16_t& value) const;
    bool ReadInteger(std::uint8_t i, std::int32_t& value) const;
    bool ReadCardinal(std::uint8_t i, std::uint32_t& value) const;
    bool ReadInt64(std::uint8_t i, std::int64_t& value) const;
    bool ReadString(std::uint8_t i, Bytes& value) const;
    bool ReadWideString(std::uint8_t i, std::u16string& value) const;
    bool ReadSingle(std::uint8_t i, float& value) const;
    bool ReadDouble(std::uint8_t i, double& value) const;
    bool ReadExtended(std::uint8_t i, Extended& value) const;

    // Readers with a default for a failed read.
    std::uint8_t GetChar(std::uint8_t i, std::uint8_t defaultValue) const;
    std::uint8_t GetBoolean(std::uint8_t i, std::uint8_t defaultValue) const;
    std::uint8_t GetByte(std::uint8_t i, std::uint8_t defaultValue) const;
    std::uint16_t GetWord(std::uint8_t i, std::uint16_t defaultValue) const;
    std::int32_t GetInteger(std::uint8_t i, std::int32_t defaultValue) const;
    std::uint32_t GetCardinal(std::uint8_t i, std::uint32_t defaultValue) const;
    std::int64_t GetInt64(std::uint8_t i, std::int64_t defaultValue) const;
    Bytes GetString(std::uint8_t i, std::string_view defaultValue) const;
    std::u16string GetWideString(std::uint8_t i, std::u16string_view defaultValue) const;
    float GetSingle(std::uint8_t i, float defaultValue) const;
    double GetDouble(std::uint8_t i, double defaultValue) const;
    Extended GetExtended(std::uint8_t i, Extended defaultValue) const;

    // Further parameter queries.
    std::uint32_t GetSize(std::uint8_t i) const;
    bool IsArray(std::uint8_t i) const;
    std::uint32_t GetCount(std::uint8_t i) const;
    bool ReadBuffer(std::uint8_t i, Bytes& dest) const;

  protected:
    IFESection(std::uint8_t index, std::weak_ptr<IFESection> parent)
        : IFEItem(index, std::move(parent)) {}

    // Image of this section (nested depth levels below the root) and its subtree at image
    // offset off of buffer (see fe_image.cpp): the offset after the subtree, or 0 with the
    // reason in error.
    std::uint32_t SaveToBuffer(Bytes& buffer, std::uint16_t parent, std::uint32_t off,
                               unsigned depth, std::string& error) const;
    // Rebuilds this section from the block at the stream's position. Blocks must start at
    // or after loadedEnd, the image offset past every block read so far.
    void LoadFromStream(FEStream& stream, std::uint16_t expectedParent, std::uint64_t base,
                        unsigned depth, std::uint64_t& loadedEnd);

  private:
    std::shared_ptr<IFEParam> FindParam(std::uint8_t i) const;
    std::shared_ptr<IFESection> FindSection(std::uint8_t i) const;
    void Put(std::uint8_t i, std::shared_ptr<IFEItem> item);
    std::shared_ptr<IFESection> SharedThis();
    std::string PathText() const;

    std::vector<std::shared_ptr<IFEItem>> Items;
};

}  // namespace voz
