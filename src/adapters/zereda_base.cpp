/*
 * Reads, writes and checksums the fixed-size base descriptors, each at FirstAt plus Size times its
 * index. Field positions come from the RC field table shifted by that offset. ReadZeredaBase
 * splits the memory and date-format bytes into nibbles. WriteZeredaBase packs them back, refusing
 * nibbles over 15, and then writes the slot's checksum. WriteEmptyZeredaBase only writes that
 * checksum.
 */
#include "adapters/zereda_base.h"

#include "adapters/image_checksum.h"
#include "adapters/zereda44102rc_fields.h"

namespace voz {

namespace {

// Each descriptor's last byte is the checksum of the Size - 1 bytes before it.
constexpr std::size_t CoveredBytes = TZeredaBase::Size - 1;

std::size_t offsetOf(int index) {
    return static_cast<std::size_t>(TZeredaBase::Size * index);
}

std::size_t startOf(int index) {
    return static_cast<std::size_t>(TZeredaBase::FirstAt) + offsetOf(index);
}

const TConfigField& field(Zereda44102RCField f) {
    return Zereda44102RCFields()[f];
}

// Table offsets are those of the first base, and recordOffset moves them to another. A negative
// reading gives 0.
int read(std::string_view image, Zereda44102RCField f, std::size_t recordOffset) {
    const long double v = field(f).Read(image, recordOffset);
    return v < 0 ? 0 : static_cast<int>(v);
}

std::string baseName(int index) {
    return "база " + std::to_string(index);
}

TResultCode checkNibbles(int index, std::string_view what, int low, int high) {
    if (low >= 0 && low <= 15 && high >= 0 && high <= 15) return results::Ok;
    return RefusedValue(baseName(index) + ": " + std::string(what) + " " + std::to_string(low) +
                        "/" + std::to_string(high) + " не помещаются в полубайты");
}

}  // namespace

bool ZeredaBaseChecksumHolds(std::string_view image, int index) {
    return ImageChecksumHolds(image, startOf(index), CoveredBytes, startOf(index) + CoveredBytes);
}

TZeredaBase ReadZeredaBase(std::string_view image, int index) {
    const std::size_t offset = offsetOf(index);
    TZeredaBase base;
    base.Kind = read(image, rfBaseKind, offset);
    const int memory = read(image, rfBaseMemory, offset);
    // Low nibble Memory, high nibble MemoryHigh: 0x21 gives 1 and 2.
    base.Memory = memory & 0x0F;
    base.MemoryHigh = memory >> 4;
    base.StartAddress = read(image, rfBaseStartAddress, offset);
    const int format = read(image, rfBaseDateFormat, offset);
    base.DateFormat = format & 0x0F;
    base.DateFormat2 = format >> 4;
    base.RecordLength = read(image, rfBaseRecordLength, offset);
    base.MaxRecords = read(image, rfBaseMaxRecords, offset);
    base.BufferAddress = read(image, rfBaseBufferAddress, offset);
    base.PollCount = read(image, rfBasePollCount, offset);
    base.PeriodCode = read(image, rfBasePeriodCode, offset);
    base.AdapterCount = read(image, rfBaseAdapterCount, offset);
    for (std::size_t k = 0; k < base.AdapterBits.size(); ++k)
        base.AdapterBits[k] = static_cast<std::uint8_t>(read(image, rfBaseAdapterBits, offset + k));
    return base;
}

// `slot` sets the position, while `number` only names the base in refusals. A refusal from a later
// field leaves earlier fields written and the slot without a fresh checksum.
TResultCode WriteZeredaBase(std::string& image, int slot, const TZeredaBase& base, int number) {
    const std::size_t offset = offsetOf(slot);
    TResultCode r = checkNibbles(number, "память", base.Memory, base.MemoryHigh);
    if (!r.ok()) return r;
    r = checkNibbles(number, "формат даты/времени", base.DateFormat, base.DateFormat2);
    if (!r.ok()) return r;
    const std::pair<Zereda44102RCField, int> values[] = {
        {rfBaseKind, base.Kind},
        {rfBaseMemory, base.Memory | base.MemoryHigh << 4},
        {rfBaseStartAddress, base.StartAddress},
        {rfBaseDateFormat, base.DateFormat | base.DateFormat2 << 4},
        {rfBaseRecordLength, base.RecordLength},
        {rfBaseMaxRecords, base.MaxRecords},
        {rfBaseBufferAddress, base.BufferAddress},
        {rfBasePollCount, base.PollCount},
        {rfBasePeriodCode, base.PeriodCode},
        {rfBaseAdapterCount, base.AdapterCount},
    };
    for (const auto& [f, value] : values) {
        r = WriteConfigField(image, field(f), value, offset);
        if (!r.ok()) return r;
    }
    for (std::size_t k = 0; k < base.AdapterBits.size(); ++k)
        field(rfBaseAdapterBits).Write(image, base.AdapterBits[k], offset + k);
    // Written last so it covers every field just written.
    WriteImageChecksum(image, startOf(slot), CoveredBytes, startOf(slot) + CoveredBytes);
    return results::Ok;
}

void WriteEmptyZeredaBase(std::string& image, int index) {
    // Covers whatever the slot holds, so a blank slot reads back as valid.
    WriteImageChecksum(image, startOf(index), CoveredBytes, startOf(index) + CoveredBytes);
}

}  // namespace voz
