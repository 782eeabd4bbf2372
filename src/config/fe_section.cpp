/*
 * Implements the slot container as a vector of shared items indexed by slot number, grown on
 * demand, with null entries for empty slots. Lookups by slot or by path walk down nested sections
 * and can create missing sections or parameters, replacing an item of the other kind. Putting an
 * item into a slot detaches the previous occupant by clearing its parent link. Typed setters
 * obtain a parameter through GetParam and call its setter; typed readers check the buffer length
 * before decoding, and the getters with a default wrap those readers.
 */
#include "config/fe_section.h"

#include <algorithm>

namespace voz {

IFESection::~IFESection() {
    // Items still held elsewhere are left detached, with no parent link.
    Clear();
}

void IFESection::Clear() {
    // Remove clears each item's parent link before the vector is emptied; clearing the vector
    // alone would only drop this section's references.
    for (std::size_t i = 0; i < Items.size(); ++i) Remove(static_cast<std::uint8_t>(i));
    Items.clear();
}

std::shared_ptr<IFESection> IFESection::SharedThis() {
    // The static cast holds because this object is an IFESection; shared_from_this needs the
    // section to be owned by a shared_ptr.
    return std::static_pointer_cast<IFESection>(shared_from_this());
}

std::shared_ptr<IFEItem> IFESection::GetItem(std::uint8_t i) const {
    // Slots past the vector's end count as empty, so any i from 0 to 255 can be queried.
    return i < Items.size() ? Items[i] : nullptr;
}

std::shared_ptr<IFEParam> IFESection::FindParam(std::uint8_t i) const {
    // A slot holding the other kind of item yields null here, just like an empty slot.
    return std::dynamic_pointer_cast<IFEParam>(GetItem(i));
}

std::shared_ptr<IFESection> IFESection::FindSection(std::uint8_t i) const {
    return std::dynamic_pointer_cast<IFESection>(GetItem(i));
}

void IFESection::Put(std::uint8_t i, std::shared_ptr<IFEItem> item) {
    // The vector grows only up to the slot written: putting into slot 7 of a 3-slot section gives
    // 8 slots, with 3 to 6 empty.
    if (Items.size() <= i) Items.resize(i + 1);
    // The previous occupant is detached before it is replaced, so an item handed out earlier then
    // reports no parent.
    Remove(i);
    Items[i] = std::move(item);
}

std::shared_ptr<IFEItem> IFESection::GetItemByPath(const FESlots& path) const {
    std::shared_ptr<IFEItem> item;
    const IFESection* section = this;
    for (std::uint8_t slot : path) {
        // An empty path returns null, since no slot is visited; a parameter reached before the
        // last step ends the walk with null here.
        if (!section) return nullptr;
        item = section->GetItem(slot);
        if (!item) return nullptr;
        // A parameter leaves section null, which matters only if more slots follow: {2} may return
        // a parameter, and {2, 5} then fails.
        section = dynamic_cast<const IFESection*>(item.get());
    }
    return item;
}

std::shared_ptr<IFESection> IFESection::GetSection(std::uint8_t i, bool create) {
    if (auto section = FindSection(i)) return section;
    if (!create) return nullptr;
    // The new section holds only a weak link back to this one; SharedThis needs this section to be
    // owned by a shared_ptr.
    std::shared_ptr<IFESection> section(new IFESection(i, SharedThis()));
    // If the slot held a parameter, FindSection missed it, and Put now replaces and detaches that
    // parameter.
    Put(i, section);
    return section;
}

std::shared_ptr<IFESection> IFESection::GetSectionByPath(const FESlots& path, bool create) {
    // An empty path returns this section itself.
    std::shared_ptr<IFESection> section = SharedThis();
    for (std::uint8_t slot : path) {
        // With create, missing slots and slots holding parameters along the way become new
        // sections; without it, the first such slot ends the walk with null.
        section = section->GetSection(slot, create);
        if (!section) return nullptr;
    }
    return section;
}

std::shared_ptr<IFEParam> IFESection::GetParam(std::uint8_t i, bool create, std::uint8_t type) {
    if (auto param = FindParam(i)) return param;
    if (!create) return nullptr;
    // A section in this slot is replaced and detached, as in GetSection.
    std::shared_ptr<IFEParam> param(new IFEParam(i, SharedThis(), type));
    Put(i, param);
    return param;
}

std::shared_ptr<IFEParam> IFESection::GetParamByPath(const FESlots& path, bool create,
                                                     std::uint8_t type) {
    if (path.empty()) return nullptr;
    // All but the last slot name sections and the last names a parameter: {1, 4, 7} walks to
    // section 1, then 4, and gets parameter 7.
    auto section = GetSectionByPath(FESlots(path.begin(), path.end() - 1), create);
    return section ? section->GetParam(path.back(), create, type) : nullptr;
}

bool IFESection::ItemExists(std::uint8_t i) const {
    return GetItem(i) != nullptr;
}

// Unlike SectionExistsByPath, an empty path gives false here, because GetItemByPath returns null
// for it.
bool IFESection::ItemExistsByPath(const FESlots& path) const {
    return GetItemByPath(path) != nullptr;
}

bool IFESection::IsSection(std::uint8_t i) const {
    return FindSection(i) != nullptr;
}

bool IFESection::SectionExistsByPath(const FESlots& path) const {
    // An empty path names this section itself.
    return path.empty() || dynamic_cast<const IFESection*>(GetItemByPath(path).get()) != nullptr;
}

bool IFESection::IsParam(std::uint8_t i) const {
    return FindParam(i) != nullptr;
}

bool IFESection::ParamExistsByPath(const FESlots& path) const {
    return dynamic_cast<const IFEParam*>(GetItemByPath(path).get()) != nullptr;
}

void IFESection::Remove(std::uint8_t i) {
    // Out-of-range and empty slots are ignored, so removing a slot twice does nothing the second
    // time.
    if (i >= Items.size() || !Items[i]) return;
    // The parent link is cleared before the reference is dropped, so anyone still holding the item
    // sees it as detached.
    Items[i]->Parent.reset();
    Items[i].reset();
}

void IFESection::RemoveSections() {
    // The index list is a copy, so removals do not disturb the loop.
    for (std::uint8_t i : GetSectionIndexes()) Remove(i);
}

void IFESection::RemoveParams() {
    for (std::uint8_t i : GetParamIndexes()) Remove(i);
}

FESlots IFESection::GetIndexes() const {
    FESlots indexes;
    // Slots are scanned in order, so indexes come out ascending; each entry is the item's own
    // Index, which equals its slot when GetSection or GetParam placed it.
    for (const auto& item : GetItems()) indexes.push_back(item->GetIndex());
    return indexes;
}

FESlots IFESection::GetSectionIndexes() const {
    FESlots indexes;
    for (const auto& section : GetSections()) indexes.push_back(section->GetIndex());
    return indexes;
}

FESlots IFESection::GetParamIndexes() const {
    FESlots indexes;
    for (const auto& param : GetParams()) indexes.push_back(param->GetIndex());
    return indexes;
}

TFEItemsArray IFESection::GetItems() const {
    TFEItemsArray items;
    std::copy_if(Items.begin(), Items.end(), std::back_inserter(items),
                 [](const auto& item) { return item != nullptr; });
    return items;
}

TFESectionsArray IFESection::GetSections() const {
    TFESectionsArray sections;
    for (const auto& item : Items)
        if (auto section = std::dynamic_pointer_cast<IFESection>(item))
            sections.push_back(std::move(section));
    return sections;
}

TFEParamsArray IFESection::GetParams() const {
    TFEParamsArray params;
    for (const auto& item : Items)
        if (auto param = std::dynamic_pointer_cast<IFEParam>(item))
            params.push_back(std::move(param));
    return params;
}

// Typed setters.

namespace {

// Stores through setter into the parameter of slot i, created with type when missing.
template <typename Setter, typename... Args>
bool StoreIn(IFESection& section, std::uint8_t i, std::uint8_t type, Setter setter, Args... args) {
    // The type reaches only a newly created parameter; the setters then overwrite it, except
    // SetArray, which keeps whatever type the parameter has.
    auto param = section.GetParam(i, true, type);
    if (!param) return false;
    ((*param).*setter)(args...);
    return true;
}

}  // namespace

bool IFESection::SetChar(std::uint8_t i, std::uint8_t value) {
    return StoreIn(*this, i, feByte, &IFEParam::SetAsChar, value);
}

bool IFESection::SetBoolean(std::uint8_t i, std::uint8_t value) {
    return StoreIn(*this, i, feByte, &IFEParam::SetAsBoolean, value);
}

bool IFESection::SetByte(std::uint8_t i, std::uint8_t value) {
    return StoreIn(*this, i, feByte, &IFEParam::SetAsByte, value);
}

bool IFESection::SetWord(std::uint8_t i, std::uint16_t value) {
    return StoreIn(*this, i, feWord, &IFEParam::SetAsWord, value);
}

bool IFESection::SetCardinal(std::uint8_t i, std::uint32_t value) {
    return StoreIn(*this, i, feDWord, &IFEParam::SetAsCardinal, value);
}

bool IFESection::SetInteger(std::uint8_t i, std::int32_t value) {
    return StoreIn(*this, i, feDWord, &IFEParam::SetAsInteger, value);
}

bool IFESection::SetInt64(std::uint8_t i, std::int64_t value) {
    return StoreIn(*this, i, feByteArray, &IFEParam::SetAsInt64, value);
}

bool IFESection::SetString(std::uint8_t i, std::string_view value) {
    return StoreIn(*this, i, feByteArray, &IFEParam::SetAsString, value);
}

bool IFESection::SetWideString(std::uint8_t i, std::u16string_view value) {
    return StoreIn(*this, i, feWordArray, &IFEParam::SetAsWideString, value);
}

bool IFESection::SetSingle(std::uint8_t i, float value) {
    return StoreIn(*this, i, feByteArray, &IFEParam::SetAsSingle, value);
}

bool IFESection::SetDouble(std::uint8_t i, double value) {
    return StoreIn(*this, i, feByteArray, &IFEParam::SetAsDouble, value);
}

bool IFESection::SetExtended(std::uint8_t i, Extended value) {
    return StoreIn(*this, i, feByteArray, &IFEParam::SetAsExtended, value);
}

bool IFESection::SetBuffer(std::uint8_t i, std::string_view data, std::uint16_t count,
                           std::uint8_t elementClass) {
    // A new parameter keeps type 9 after SetArray and an existing one keeps its old type, whatever
    // elementClass says.
    return StoreIn(*this, i, feByteArray, &IFEParam::SetArray, data, count, elementClass);
}

// Typed readers.

namespace {

// Reads through getter when slot holds a parameter of at least minSize bytes.
template <typename T, typename Getter>
bool ReadIfLongEnough(const std::shared_ptr<IFEParam>& param, std::uint32_t minSize, T& value,
                      Getter getter) {
    // Only the size is checked, not the type: a 4-byte parameter of type 9 reads as an Integer,
    // while ReadWord on a 1-byte parameter fails and leaves value alone.
    if (!param || param->GetSize() < minSize) return false;
    value = ((*param).*getter)();
    return true;
}

}  // namespace

bool IFESection::ReadChar(std::uint8_t i, std::uint8_t& value) const {
    return ReadIfLongEnough(FindParam(i), 1, value, &IFEParam::GetAsChar);
}

bool IFESection::ReadBoolean(std::uint8_t i, std::uint8_t& value) const {
    return ReadIfLongEnough(FindParam(i), 1, value, &IFEParam::GetAsBoolean);
}

bool IFESection::ReadByte(std::uint8_t i, std::uint8_t& value) const {
    return ReadIfLongEnough(FindParam(i), 1, value, &IFEParam::GetAsByte);
}

bool IFESection::ReadWord(std::uint8_t i, std::uint16_t& value) const {
    return ReadIfLongEnough(FindParam(i), 2, value, &IFEParam::GetAsWord);
}

bool IFESection::ReadInteger(std::uint8_t i, std::int32_t& value) const {
    return ReadIfLongEnough(FindParam(i), 4, value, &IFEParam::GetAsInteger);
}

bool IFESection::ReadCardinal(std::uint8_t i, std::uint32_t& value) const {
    return ReadIfLongEnough(FindParam(i), 4, value, &IFEParam::GetAsCardinal);
}

bool IFESection::ReadInt64(std::uint8_t i, std::int64_t& value) const {
    return ReadIfLongEnough(FindParam(i), 8, value, &IFEParam::GetAsInt64);
}

bool IFESection::ReadString(std::uint8_t i, Bytes& value) const {
    value.clear();
    // Clearing first makes a failed read leave an empty string; with minimum size 0 any parameter,
    // even one with no bytes, reads successfully.
    return ReadIfLongEnough(FindParam(i), 0, value, &IFEParam::GetAsString);
}

bool IFESection::ReadWideString(std::uint8_t i, std::u16string& value) const {
    value.clear();
    // As with ReadString, any parameter succeeds; an odd trailing byte is lost in the conversion.
    return ReadIfLongEnough(FindParam(i), 0, value, &IFEParam::GetAsWideString);
}

bool IFESection::ReadSingle(std::uint8_t i, float& value) const {
    return ReadIfLongEnough(FindParam(i), 4, value, &IFEParam::GetAsSingle);
}

bool IFESection::ReadDouble(std::uint8_t i, double& value) const {
    return ReadIfLongEnough(FindParam(i), 8, value, &IFEParam::GetAsDouble);
}

bool IFESection::ReadExtended(std::uint8_t i, Extended& value) const {
    // Ten bytes is the encoded size this reader requires before decoding an Extended.
    return ReadIfLongEnough(FindParam(i), 10, value, &IFEParam::GetAsExtended);
}

// Readers with a default.

namespace {

template <typename T, typename Reader>
T ValueOr(const IFESection& section, std::uint8_t i, T defaultValue, Reader reader) {
    // The reader writes value only on success; otherwise the default comes back, also when the
    // slot holds a parameter that is too short.
    T value{};
    return (section.*reader)(i, value) ? value : defaultValue;
}

}  // namespace

std::uint8_t IFESection::GetChar(std::uint8_t i, std::uint8_t defaultValue) const {
    return ValueOr(*this, i, defaultValue, &IFESection::ReadChar);
}

std::uint8_t IFESection::GetBoolean(std::uint8_t i, std::uint8_t defaultValue) const {
    return ValueOr(*this, i, defaultValue, &IFESection::ReadBoolean);
}

std::uint8_t IFESection::GetByte(std::uint8_t i, std::uint8_t defaultValue) const {
    return ValueOr(*this, i, defaultValue, &IFESection::ReadByte);
}

std::uint16_t IFESection::GetWord(std::uint8_t i, std::uint16_t defaultValue) const {
    return ValueOr(*this, i, defaultValue, &IFESection::ReadWord);
}

std::int32_t IFESection::GetInteger(std::uint8_t i, std::int32_t defaultValue) const {
    return ValueOr(*this, i, defaultValue, &IFESection::ReadInteger);
}

std::uint32_t IFESection::GetCardinal(std::uint8_t i, std::uint32_t defaultValue) const {
    return ValueOr(*this, i, defaultValue, &IFESection::ReadCardinal);
}

std::int64_t IFESection::GetInt64(std::uint8_t i, std::int64_t defaultValue) const {
    return ValueOr(*this, i, defaultValue, &IFESection::ReadInt64);
}

Bytes IFESection::GetString(std::uint8_t i, std::string_view defaultValue) const {
    // The reader's clearing does not show here, since a failed read returns the default instead.
    return ValueOr(*this, i, Bytes(defaultValue), &IFESection::ReadString);
}

std::u16string IFESection::GetWideString(std::uint8_t i, std::u16string_view defaultValue) const {
    return ValueOr(*this, i, std::u16string(defaultValue), &IFESection::ReadWideString);
}

float IFESection::GetSingle(std::uint8_t i, float defaultValue) const {
    return ValueOr(*this, i, defaultValue, &IFESection::ReadSingle);
}

double IFESection::GetDouble(std::uint8_t i, double defaultValue) const {
    return ValueOr(*this, i, defaultValue, &IFESection::ReadDouble);
}

Extended IFESection::GetExtended(std::uint8_t i, Extended defaultValue) const {
    return ValueOr(*this, i, defaultValue, &IFESection::ReadExtended);
}

// Further parameter queries.

std::uint32_t IFESection::GetSize(std::uint8_t i) const {
    auto param = FindParam(i);
    // Missing slots and slots holding sections both give size 0.
    return param ? param->GetSize() : 0;
}

bool IFESection::IsArray(std::uint8_t i) const {
    auto param = FindParam(i);
    return param && param->IsArray();
}

std::uint32_t IFESection::GetCount(std::uint8_t i) const {
    auto param = FindParam(i);
    // Elements are counted only for array types with a known width; other parameters give 0.
    return param ? param->GetCount() : 0;
}

bool IFESection::ReadBuffer(std::uint8_t i, Bytes& dest) const {
    auto param = FindParam(i);
    // dest is overwritten with the whole buffer, or left as it was when the slot holds no
    // parameter.
    if (param) param->ReadBuffer(dest);
    return param != nullptr;
}

}  // namespace voz
