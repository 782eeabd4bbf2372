/*
 * Decodes one hex-text record of the concentrator into a TZeredaRecord. Both entry points first
 * use checkedRecord to check the length and the check byte. decodeChecked then runs the body only
 * when the check was right, or in any case when evenWithBadCheck is set. The body reads the date,
 * a status byte and a flag bitmap with one bit per adapter, then gives each adapter the bytes at
 * an offset that grows by each adapter's data size. Journal and event bases instead get one block
 * of fixed-size values. A bad check stays in Result even when decoding goes on.
 */
#include "devices/archive_record.h"

#include <algorithm>

#include "adapters/value_codec.h"
#include "devices/zereda_requests.h"

namespace voz {
namespace {

using namespace zereda;

using records::EventValues;
using records::JournalValues;
// Each event bitmap is read as 8 groups of 4 bytes, one value per group, so at most 32 bitmap
// bytes are used.
constexpr std::size_t BitmapGroups = 8;
constexpr std::size_t GroupBytes = 4;

// One flag bit per adapter, rounded up to whole bytes: 9 adapters take 2 bytes.
std::size_t flagBytes(std::size_t adapters) {
    return (adapters + 7) / 8;
}

// Takes bit i of the flags that start at flagsAt, lowest bit first: i = 10 is bit 2 of byte
// flagsAt + 1.
bool flagBit(std::string_view bytes, std::size_t flagsAt, std::size_t i) {
    return (byteAt(bytes, flagsAt + i / 8) >> (i % 8) & 1) != 0;
}

// Length and check byte: none for a wrong length, a record without blocks for a wrong check.
std::unique_ptr<TZeredaRecord> checkedRecord(std::string_view hexText, std::size_t length,
                                             Bytes& bytes, TResultCode& result) {
    // The text must hold exactly two hex digits per byte of the configured length. A length of 0
    // is refused, so length - 1 below cannot wrap.
    const auto decoded =
        length == 0 || hexText.size() != 2 * length ? std::nullopt : fromHex(hexText);
    if (!decoded || decoded->size() != length) {
        result = records::BadLength;
        return nullptr;
    }
    bytes = *decoded;
    auto record = std::make_unique<TZeredaRecord>();
    // The last byte is the stored check, compared with RecordCheck over all the bytes before it. A
    // mismatch only sets the result, so the record is still returned with both values.
    record->StoredCheck = byteAt(bytes, length - 1);
    record->ComputedCheck = RecordCheck(std::string_view(bytes).substr(0, length - 1));
    if (record->StoredCheck != record->ComputedCheck) result = records::BadCheck;
    return record;
}

// Decodes what follows the check byte: when it was right, or, when asked, also when it was wrong,
// the wrong check then staying the record's result.
template <typename Body>
void decodeChecked(TResultCode& result, bool evenWithBadCheck, Body body) {
    if (result.ok()) {
        body(result);
    } else if (evenWithBadCheck) {
        // The body writes into a throwaway code, so BadCheck stays in the caller's result.
        TResultCode ignored = results::Ok;
        body(ignored);
    }
}

// The record's time from `fields` date fields; false (time 0) when it is no date.
bool readTime(TZeredaRecord& record, std::string_view bytes, unsigned fields, TResultCode& result) {
    const auto time = DecodeRecordDate(bytes, fields);
    // A date that does not decode leaves the time at 0 and sets BadDate, and the callers then stop
    // before reading any blocks.
    record.Time = time.value_or(0.0);
    if (!time) result = records::BadDate;
    return time.has_value();
}

std::unique_ptr<TZeredaDataBlock> recordBlock(const TZeredaRecord& record, std::size_t values) {
    auto block = std::make_unique<TZeredaDataBlock>();
    block->Time = record.Time;
    block->Values.resize(values);
    return block;
}

// The block adapter `adapter` stores at byte `at` of the record.
std::unique_ptr<TZeredaDataBlock> adapterBlock(TZereda44102SeriesAdapter& adapter,
                                               std::string_view hexText, std::size_t at,
                                               const TZeredaRecord& record, bool flag,
                                               TResultCode& result) {
    // 2 * at turns a byte offset into a hex-text offset. It is clamped to the text size, so a
    // record too short for its adapters gives the adapter an empty text instead of making substr
    // throw.
    auto block = adapter.ParseRecord(hexText.substr(std::min(hexText.size(), 2 * at)), result);
    if (!block) return nullptr;
    block->Name = adapter.Attributes.Caption;
    block->Time = record.Time;
    block->Flag = flag ? 1 : 0;
    block->Valid = 1;
    return block;
}

std::uint32_t unsignedAt(std::string_view bytes, std::size_t at, std::size_t size) {
    return ReadLittleEndian(bytes, at, size);
}

// Groups of four bytes of a bitmap of `length` bytes; a group past its end holds no bits.
void readBitmap(std::string_view bytes, std::size_t at, std::size_t length,
                std::vector<TDataValue>& values, std::size_t first) {
    for (std::size_t g = 0; g < BitmapGroups; ++g) {
        const std::size_t from = g * GroupBytes;
        // Group g covers bitmap bytes 4g to 4g+3, cut to the bitmap's length: with length 5, group
        // 0 takes 4 bytes, group 1 takes 1 byte, and groups 2 to 7 take none.
        const std::size_t size = from >= length ? 0 : std::min(GroupBytes, length - from);
        values[first + g].Value = TVariant(unsignedAt(bytes, at + from, size));
    }
}

void decodeEvents(TZeredaRecord& record, std::string_view bytes, std::size_t dateBytes,
                  const TZeredaBase& base) {
    auto block = recordBlock(record, EventValues);
    auto& v = block->Values;
    // The bitmap size follows the base's adapter count, and a negative count is taken as 0.
    const std::size_t m = flagBytes(static_cast<std::size_t>(std::max(base.AdapterCount, 0)));
    const std::uint8_t flags = byteAt(bytes, dateBytes + 1);
    // The byte after the date becomes value 0. The lowest and highest bits of the next byte become
    // values 1 and 2.
    v[0].Value = TVariant(static_cast<std::uint32_t>(byteAt(bytes, dateBytes)));
    v[1].Value = TVariant(static_cast<std::uint32_t>(flags & 1));
    v[2].Value = TVariant(static_cast<std::uint32_t>(flags >> 7 & 1));
    // Two bitmaps of m bytes each fill values 3 to 10 and 11 to 18.
    readBitmap(bytes, dateBytes + 2, m, v, 3);
    readBitmap(bytes, dateBytes + 2 + m, m, v, 3 + BitmapGroups);
    // The bytes between the second bitmap and the check byte hold the event's number.
    const std::size_t valueAt = dateBytes + 2 + 2 * m;
    const std::size_t checkAt = bytes.size() - 1;
    // Value 19 is set only when bytes remain before the check byte; they are read as a BCD float.
    if (valueAt < checkAt) {
        const auto size = static_cast<int>(checkAt - valueAt);
        v[19].Value = TVariant(static_cast<double>(
            ReadHexValue(toHex(bytes.substr(valueAt, checkAt - valueAt)), 0, vcFloatBcd, size)));
    }
    record.Blocks.push_back(std::move(block));
}

void decodeJournal(TZeredaRecord& record, std::string_view bytes, std::size_t dateBytes) {
    auto block = recordBlock(record, JournalValues);
    // The JournalValues bytes after the date are copied one per value.
    for (std::size_t i = 0; i < JournalValues; ++i)
        block->Values[i].Value = TVariant(static_cast<std::uint32_t>(byteAt(bytes, dateBytes + i)));
    record.Blocks.push_back(std::move(block));
}

}  // namespace

std::unique_ptr<TZeredaRecord> DecodeZereda44102Record(std::string_view HexText,
                                                       const TAdaptersEprom& config,
                                                       TResultCode& Result, bool evenWithBadCheck) {
    Result = results::Ok;
    Bytes bytes;
    auto record =
        checkedRecord(HexText, static_cast<std::size_t>(config.GetRecordLength()), bytes, Result);
    if (!record) return record;
    decodeChecked(Result, evenWithBadCheck, [&](TResultCode& result) {
        // Reads Minute + 1 date fields. The status byte is then taken at byte 5 and the flag
        // bitmap starts at byte 6.
        if (!readTime(*record, bytes, Minute + 1, result)) return;
        record->Status = byteAt(bytes, 5);
        const std::size_t n = config.Adapters.size();
        record->setBlockCount(n);
        // Adapter blocks start right after the bitmap: with 10 adapters at byte 6 + 2 = 8, and
        // each adapter then moves the offset on by its data size.
        std::size_t at = 6 + flagBytes(n);
        for (std::size_t i = 0; i < n; ++i) {
            TZereda44102SeriesAdapter& adapter = *config.Adapters[i];
            record->Blocks[i] =
                adapterBlock(adapter, HexText, at, *record, flagBit(bytes, 6, i), result);
            at += adapter.GetDataSize(true);
        }
    });
    return record;
}

std::unique_ptr<TZeredaRecord> DecodeBaseRecord(std::string_view HexText, const TZeredaBase& base,
                                                const TAdaptersEprom& config, TResultCode& Result,
                                                bool evenWithBadCheck) {
    Result = results::Ok;
    // Only the periodic, event and journal kinds are decoded. Unused and every kind from bkArchive
    // on are refused before the length is checked.
    if (base.Kind == bkUnused || base.Kind >= bkArchive) {
        Result = records::BadBaseKind;
        return nullptr;
    }
    Bytes bytes;
    auto record = checkedRecord(HexText, static_cast<std::size_t>(std::max(base.RecordLength, 0)),
                                bytes, Result);
    if (!record) return record;
    decodeChecked(Result, evenWithBadCheck, [&](TResultCode& result) {
        // A nonzero DateFormat2 means the date does not begin with the year, and such a record is
        // not decoded.
        if (base.DateFormat2 != 0) {
            result = records::DateNotFromYear;
            return;
        }
        // DateFormat gives the number of date fields, clamped to 0 to DateFieldCount. The same
        // number is then used as the byte offset of what follows the date.
        const auto dateBytes =
            static_cast<std::size_t>(std::clamp<int>(base.DateFormat, 0, DateFieldCount));
        if (!readTime(*record, bytes, static_cast<unsigned>(dateBytes), result)) return;
        switch (base.Kind) {
            case bkJournal:
                decodeJournal(*record, bytes, dateBytes);
                break;
            case bkEvents:
                decodeEvents(*record, bytes, dateBytes, base);
                break;
            default: {
                // Any other kind that got past the earlier test, here the periodic kind, is laid
                // out like the 4410.2 record but with the date length of this base.
                record->Status = byteAt(bytes, dateBytes);
                const std::size_t flagsAt = dateBytes + 1;
                std::size_t at =
                    flagsAt + flagBytes(static_cast<std::size_t>(std::max(base.AdapterCount, 0)));
                const std::size_t n = config.Adapters.size();
                record->setBlockCount(n);
                std::size_t stored = 0;
                for (std::size_t i = 0; i < n; ++i) {
                    // An adapter this base does not store keeps a null block and uses neither
                    // record bytes nor a flag bit. stored counts only stored adapters, so flag bit
                    // k belongs to the k-th stored adapter.
                    if (!base.StoresAdapter(i)) continue;
                    TZereda44102SeriesAdapter& adapter = *config.Adapters[i];
                    record->Blocks[i] = adapterBlock(adapter, HexText, at, *record,
                                                     flagBit(bytes, flagsAt, stored++), result);
                    at += adapter.GetDataSize(true);
                }
            }
        }
    });
    return record;
}

}  // namespace voz
