#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

namespace voz {

class IFESection;
class IFERootSection;

// Type codes: the low three bits give the element width class, bit 3 marks an array with a
// one-byte element count in the image, bit 4 one with a two-byte count.
inline constexpr std::uint8_t feSection = 0;
inline constexpr std::uint8_t feByte = 1;
inline constexpr std::uint8_t feWord = 2;
inline constexpr std::uint8_t feDWord = 3;
inline constexpr std::uint8_t feByteArray = 9;
inline constexpr std::uint8_t feWordArray = 10;
inline constexpr std::uint8_t feDWordArray = 11;
inline constexpr std::uint8_t feLongByteArray = 17;
inline constexpr std::uint8_t feLongWordArray = 18;
inline constexpr std::uint8_t feLongDWordArray = 19;
inline constexpr std::uint8_t feEmpty = 255;

// Bytes per element of a width class (the low three bits of a type): 1, 2, 4, else 0.
std::uint32_t FEElementWidth(std::uint8_t type);

// Slot numbers, one per level (a path) or one per filled slot (an index list).
using FESlots = std::vector<std::uint8_t>;

// Raised by GetRoot when the top of an item's chain is not a root.
class EFEInterfaceNotSupported : public std::runtime_error {
  public:
    EFEInterfaceNotSupported() : std::runtime_error("interface not supported") {}
};

// Content of a slot: a section or a parameter. Items are shared; the parent link is not
// owning and is cleared when the item is detached, so a detached item stays usable while
// anybody holds it.
class IFEItem : public std::enable_shared_from_this<IFEItem> {
  public:
    virtual ~IFEItem() = default;
    IFEItem(const IFEItem&) = delete;
    IFEItem& operator=(const IFEItem&) = delete;

    std::uint8_t GetIndex() const { return Index; }
    std::shared_ptr<IFESection> GetParent() const { return Parent.lock(); }
    std::shared_ptr<IFERootSection> GetRoot();
    virtual std::uint8_t GetType() const = 0;
    // Takes the item out of its parent's slot; a detached item stays as it is.
    void Delete();
    virtual void Clear() = 0;

  protected:
    IFEItem(std::uint8_t index, std::weak_ptr<IFESection> parent)
        : Index(index), Parent(std::move(parent)) {}

  private:
    friend class IFESection;

    std::uint8_t Index;
    std::weak_ptr<IFESection> Parent;
};

using TFEItemsArray = std::vector<std::shared_ptr<IFEItem>>;

}  // namespace voz
