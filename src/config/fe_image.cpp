// The tree's image: a chain of checksummed section blocks addressed by 16-bit offsets
// counted from the start of the root block, at most 65536 bytes in all.
//
// Block: L (2 bytes: what follows, through the checksum), parent block offset (2), entry
// count n (1), n entries {slot, type, 16-bit value field}, the out-of-line values in entry
// order, XOR checksum of everything from the parent field on. Child blocks follow their
// parent's block depth first, in entry order. All numbers little-endian.

#include <algorithm>
#include <string>

#include "config/fe_root_section.h"
#include "config/fe_section.h"
#include "config/fe_stream.h"

namespace voz {

namespace {

// Offsets live in 16-bit fields, so every byte written must lie below this limit.
constexpr std::uint32_t imageLimit = 65536;

// Reads a little-endian 16-bit value at byte i.
std::uint16_t WordAt(std::string_view bytes, std::size_t i) {
    return static_cast<std::uint16_t>(byteAt(bytes, i) | byteAt(bytes, i + 1) << 8);
}

// Keeps only the low 16 bits, in little-endian order.
void PutWord(char* dest, std::uint32_t value) {
    dest[0] = static_cast<char>(value & 0xFF);
    dest[1] = static_cast<char>((value >> 8) & 0xFF);
}

std::uint8_t XorOf(std::string_view bytes) {
    std::uint8_t sum = 0;
    for (char c : bytes) sum ^= static_cast<std::uint8_t>(c);
    return sum;
}

// LoadFromStream skips entries of any other type.
bool IsKnownType(std::uint8_t type) {
    switch (type) {
        case feSection:
        case feByte:
        case feWord:
        case feDWord:
        case feByteArray:
        case feWordArray:
        case feDWordArray:
        case feLongByteArray:
        case feLongWordArray:
        case feLongDWordArray:
        case feEmpty:
            return true;
        default:
            return false;
    }
}

// "3/7/2" for the item in slot 2 of section 7 of section 3 of the root; "root" for a root.
std::string SlotPath(const IFEItem& item) {
    std::string path;
    const IFEItem* current = &item;
    std::shared_ptr<IFESection> parent;
    while ((parent = current->GetParent())) {
        // Each step prepends the item's slot, so the path reads from the root down and leaves out
        // the root's own slot.
        path = std::to_string(current->GetIndex()) + (path.empty() ? "" : "/") + path;
        current = parent.get();
    }
    return path.empty() ? "root" : path;
}

}  // namespace

// Writing.

std::string IFEParam::CheckStorable() const {
    // An empty result means the parameter can be stored; otherwise the reason becomes part of
    // SaveToBuffer's error.
    const std::uint32_t size = GetSize();
    const auto needs = [&](std::uint32_t bytes) {
        return size == bytes
                   ? std::string()
                   : "type " + std::to_string(Type) + " carries " + std::to_string(bytes) +
                         " value bytes, not " + std::to_string(size);
    };
    switch (Type) {
        case feByte:
            return needs(1);
        case feWord:
            return needs(2);
        case feDWord:
            return needs(4);
        case feEmpty:
            return needs(0);
        case feByteArray:
        case feWordArray:
        case feDWordArray:
        case feLongByteArray:
        case feLongWordArray:
        case feLongDWordArray: {
            const std::uint32_t width = FEElementWidth(Type);
            if (size % width != 0)
                return std::to_string(size) + " bytes are not whole " + std::to_string(width) +
                       "-byte elements";
            // One-byte counts allow 255 elements and two-byte counts 65535: a 600-byte array of
            // 2-byte elements holds 300, too many for a one-byte count but fine for a two-byte
            // one.
            const std::uint32_t maxCount = Type < feLongByteArray ? 255 : 65535;
            if (size / width > maxCount)
                return std::to_string(size / width) + " elements do not fit the count of type " +
                       std::to_string(Type);
            return {};
        }
        default:
            return "type " + std::to_string(Type) + " cannot be stored";
    }
}

void IFEParam::GetStoreInfo(bool& isInline, std::uint32_t& size) const {
    // Byte, word and empty values live in the entry's 16-bit field. size is the out-of-line byte
    // count: 0 for those, 4 for a dword, and for arrays the payload plus its 1- or 2-byte count.
    isInline = Type == feByte || Type == feWord || Type == feEmpty;
    if (isInline)
        size = 0;
    else if (Type == feDWord)
        size = 4;
    else
        size = GetSize() + (Type < feLongByteArray ? 1 : 2);
}

void IFEParam::WriteInline(char* field) const {
    PutWord(field, Type == feEmpty ? 0 : Type == feByte ? GetAsByte() : GetAsWord());
}

// Out-of-line layout: the count byte or bytes for arrays, none for a dword, then the raw buffer
// bytes.
void IFEParam::WriteValue(char* dest) const {
    if (Type != feDWord) {
        const std::uint32_t count = GetCount();
        *dest++ = static_cast<char>(count & 0xFF);
        if (Type >= feLongByteArray) *dest++ = static_cast<char>(count >> 8);
    }
    std::copy(Buffer.begin(), Buffer.end(), dest);
}

// Returns the first free offset after this block and all its descendants, or 0 with error set; the
// buffer is written in place at the offsets reached, so it must already cover them.
std::uint32_t IFESection::SaveToBuffer(Bytes& buffer, std::uint16_t parent, std::uint32_t off,
                                       unsigned depth, std::string& error) const {
    if (depth > MaxDepth) {
        error = "sections nest deeper than " + std::to_string(MaxDepth) + " levels (at section " +
                SlotPath(*this) + ")";
        return 0;
    }
    const auto tooLarge = [&] {
        error = "the tree does not fit in a " + std::to_string(imageLimit) +
                "-byte image (at section " + SlotPath(*this) + ")";
        return 0u;
    };
    if (off + 6 > imageLimit - 1) return tooLarge();
    const TFEItemsArray items = GetItems();
    // The entry count is stored in a single byte.
    if (items.size() > 255) {
        error = "section " + SlotPath(*this) + " has " + std::to_string(items.size()) +
                " filled slots; at most 255 can be stored";
        return 0;
    }
    // Counts the parent field, the count byte and four bytes per entry; the length word itself and
    // the checksum are not yet counted.
    std::uint32_t len = 3 + 4 * static_cast<std::uint32_t>(items.size());
    // These limit checks keep every offset later written into a 16-bit field below 65536.
    if (off + len + 2 + 3 >= imageLimit) return tooLarge();

    char* const block = buffer.data() + off;
    PutWord(block + 2, parent);
    block[4] = static_cast<char>(items.size());
    const auto fieldOf = [&](std::size_t k) { return block + 5 + 4 * k + 2; };
    for (std::size_t k = 0; k < items.size(); ++k) {
        block[5 + 4 * k] = static_cast<char>(items[k]->GetIndex());
        block[5 + 4 * k + 1] = static_cast<char>(items[k]->GetType());
        // Value fields start at 0; section offsets are patched in once each child has been placed.
        PutWord(fieldOf(k), 0);
    }

    for (std::size_t k = 0; k < items.size(); ++k) {
        const auto* param = dynamic_cast<const IFEParam*>(items[k].get());
        if (!param) continue;
        if (std::string why = param->CheckStorable(); !why.empty()) {
            error = "parameter " + SlotPath(*param) + ": " + why;
            return 0;
        }
        bool isInline = false;
        std::uint32_t size = 0;
        param->GetStoreInfo(isInline, size);
        if (isInline) {
            param->WriteInline(fieldOf(k));
            continue;
        }
        // Out-of-line values follow the entries back to back in entry order, each at the current
        // end of the block.
        const std::uint32_t position = off + len + 2;
        if (position + size + 3 >= imageLimit) return tooLarge();
        PutWord(fieldOf(k), position);
        param->WriteValue(buffer.data() + position);
        len += size;
    }
    // Counts the checksum byte, so L covers everything from the parent field through the checksum.
    len += 1;
    PutWord(block, len);
    // Children start right after this block's checksum byte.
    std::uint32_t result = off + len + 2;

    for (std::size_t k = 0; k < items.size(); ++k) {
        const auto* section = dynamic_cast<const IFESection*>(items[k].get());
        if (!section) continue;
        // Each child records this block's offset as its parent and may write a whole subtree, so
        // the next child starts where the previous one ended.
        const std::uint32_t end = section->SaveToBuffer(buffer, static_cast<std::uint16_t>(off),
                                                        result, depth + 1, error);
        if (end == 0) return 0;
        PutWord(fieldOf(k), result);
        result = end;
    }

    // Last, so that it covers the child offsets.
    block[len + 1] = static_cast<char>(XorOf(std::string_view(block + 2, len - 1)));
    return result;
}

// Reading.

void IFEParam::ReadValue(std::string_view block, std::uint16_t field, std::uint32_t rel,
                         std::uint32_t end) {
    // The value's bytes must lie after the parent field and before the checksum byte.
    const auto inside = [&](std::uint32_t bytes) { return rel < field && field + bytes < end; };
    // An array needs its count bytes at the field, then count times the element width, all within
    // the block.
    const auto readArray = [&](std::uint32_t countBytes) {
        if (!inside(countBytes)) return Clear();
        const std::size_t at = field - rel;
        const std::uint32_t count = countBytes == 1 ? byteAt(block, at) : WordAt(block, at);
        const std::uint32_t bytes = count * FEElementWidth(Type);
        if (!inside(countBytes + bytes)) return Clear();
        SetArray(block.substr(at + countBytes, bytes), static_cast<std::uint16_t>(count), Type & 7);
    };
    switch (Type) {
        case feByte:
            // Inline values come from the entry's field itself; a byte takes the field's low byte.
            return SetAsByte(static_cast<std::uint8_t>(field & 0xFF));
        case feWord:
            return SetAsWord(field);
        case feDWord:
            if (!inside(4)) return Clear();
            return SetAsInteger(static_cast<std::int32_t>(WordAt(block, field - rel) |
                                                          WordAt(block, field - rel + 2) << 16));
        default:
            // Types 9 to 15 carry a one-byte count and types 17 to 23 a two-byte count; any other
            // type clears the parameter.
            if (Type >= 9 && Type <= 15) return readArray(1);
            if (Type >= 17 && Type <= 23) return readArray(2);
            return Clear();
    }
}

void IFESection::LoadFromStream(FEStream& stream, std::uint16_t expectedParent, std::uint64_t base,
                                unsigned depth, std::uint64_t& loadedEnd) {
    // Cleared first, so a failure later on leaves only the entries read before it.
    Clear();
    char lengthBytes[2];
    if (stream.Read(lengthBytes, 2) < 2) return;
    const std::uint32_t length = WordAt(std::string_view(lengthBytes, 2), 0);
    // Four bytes is the least a block can hold: the parent field, the count and the checksum.
    if (length < 4) return;
    // rel is where the block's content starts, relative to base; rel − 2 is the block's own
    // offset, the value its children must hold as their parent.
    const std::uint64_t rel = stream.GetPosition() - base;
    Bytes block(length, '\0');
    const std::size_t got = stream.Read(block.data(), length);
    // Raised before the short-read check, so even a truncated block counts as read.
    loadedEnd = std::max(loadedEnd, rel + got);
    if (got < length) return;
    // The last byte must be the XOR of all the bytes before it, and the parent field must name the
    // block that led here.
    if (XorOf(std::string_view(block).substr(0, length - 1)) != byteAt(block, length - 1) ||
        WordAt(block, 0) != expectedParent)
        return;

    const std::uint32_t count = byteAt(block, 2);
    for (std::uint32_t k = 0; k < count; ++k) {
        const std::size_t entry = 3 + 4 * k;
        if (entry + 4 > length - 1) return;  // entries must end before the checksum
        const std::uint8_t slot = byteAt(block, entry);
        const std::uint8_t type = byteAt(block, entry + 1);
        const std::uint16_t field = WordAt(block, entry + 2);
        // Unknown types are skipped, and later entries are still read.
        if (!IsKnownType(type)) continue;
        if (type == feSection) {
            // A block may only come after every block read so far: this keeps the load
            // linear in the image size, whatever the offsets say.
            if (field < loadedEnd || depth == MaxDepth) return;
            // The child block is read at its own offset; this block's remaining entries continue
            // from the copy already in memory.
            stream.SetPosition(base + field);
            GetSection(slot, true)
                ->LoadFromStream(stream, static_cast<std::uint16_t>(rel - 2), base, depth + 1,
                                 loadedEnd);
        } else {
            // The value is read from this block's bytes; rel and rel + length tell ReadValue where
            // the block lies in the image.
            GetParam(slot, true, type)
                ->ReadValue(block, field, static_cast<std::uint32_t>(rel),
                            static_cast<std::uint32_t>(rel + length));
        }
    }
}

// Checks only the root block's length, checksum and zero parent field; it does not look at entries
// or child blocks.
bool RootBlockLoads(std::string_view image) {
    if (image.size() < 2) return false;
    const std::uint32_t length = WordAt(image, 0);
    if (length < 4 || image.size() - 2 < length) return false;
    const std::string_view block = image.substr(2, length);
    return XorOf(block.substr(0, length - 1)) == byteAt(block, length - 1) && WordAt(block, 0) == 0;
}

}  // namespace voz
