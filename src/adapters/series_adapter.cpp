/*
 * Implements the 4410.2 series adapter. It decodes current-value answers and stored records into
 * data blocks, reads and writes per-device settings in the Settings hex text, and builds the
 * request mask and the answer-time estimate. The last two depend on GetGroupTable, which maps a
 * parameter index to a concentrator request number. Here that table is empty, so an override
 * decides which groups RequestGroups, GetRequestMask and GetAnswerTime see. StoreRequestMask ties
 * these together: it takes the InBase parameters as the mask and writes the resulting group bits
 * into Settings bytes 16..20.
 */
#include "adapters/series_adapter.h"

#include <bit>
#include <set>

#include "adapters/hex_text.h"

namespace voz {

namespace {

constexpr std::size_t RequestMaskByte = 16;  // settings bytes 16..20
constexpr int RequestMaskBytes = 5;
// Byte 20 is the last of the five mask bytes (16 + 5 - 1).
constexpr std::size_t FlagByte = 20;  // its bit 7 is not part of the request mask

bool bitSet(std::uint64_t word, std::size_t bit) {
    // Bits from 64 on count as clear, so group tables longer than 64 entries cannot shift past the
    // word.
    return bit < 64 && (word >> bit & 1) != 0;
}

}  // namespace

std::string FormatRequestMask(std::uint64_t Groups) {
    std::string text;
    for (int i = 0; i < RequestMaskBytes; ++i) {
        // Bytes go least significant first: Groups 0x0102 gives the bytes 02 01 00 00 00.
        text += toHex(std::string(1, static_cast<char>(Groups >> (8 * i) & 0xFF)));
    }
    return text;
}

TZereda44102SeriesAdapter::TZereda44102SeriesAdapter(TAdaptersEprom* AOwner)
    : TParametersAdapter(AOwner) {}

void TZereda44102SeriesAdapter::Assign(const TCustomAdapter& Source) {
    TParametersAdapter::Assign(Source);
    if (const auto* s = dynamic_cast<const TZereda44102SeriesAdapter*>(&Source)) {
        Timeout = s->Timeout;
        Attempts = s->Attempts;
        Address = s->Address;
        Settings = s->Settings;
        BaudIndex = s->BaudIndex;
        LineFlag = s->LineFlag;
        ChannelExtra = s->ChannelExtra;
        LineCodeA = s->LineCodeA;
        LineCodeB = s->LineCodeB;
    }
}

std::unique_ptr<TZereda44102SeriesAdapter> TZereda44102SeriesAdapter::CreateSibling(
    TAdaptersEprom* AOwner) const {
    return std::make_unique<TZereda44102SeriesAdapter>(AOwner);
}

std::unique_ptr<TZeredaDataBlock> TZereda44102SeriesAdapter::ParseAnswer(std::string_view Answer,
                                                                         TResultCode& Result) {
    if (!Result.ok()) return nullptr;
    // The last byte is the device's status; an answer without one is no answer either.
    const std::size_t bytes = Answer.size() / 2;
    // Answer is hex text, two characters per byte; any nonzero status in the last byte counts as
    // no answer.
    if (bytes == 0 || ReadHexValue(Answer, bytes - 1, vcUnsigned, 1) != 0) {
        Result = results::NoAdapterAnswer;
        return nullptr;
    }
    auto block = std::make_unique<TZeredaDataBlock>();
    block->Status = 0;
    block->Values.resize(static_cast<std::size_t>(Count));
    for (int i = 0; i < Count; ++i) {
        TVariant v;
        const int offset = Parameters[static_cast<std::size_t>(i)].Offset;
        // A negative offset is pointed at the end of the answer instead of being cast to a huge
        // index.
        ReadParameter(Answer, i, v, offset < 0 ? Answer.size() : static_cast<std::size_t>(offset));
        SetValue(i, v, block->Values[static_cast<std::size_t>(i)]);
    }
    return block;
}

std::unique_ptr<TZeredaDataBlock> TZereda44102SeriesAdapter::ParseRecord(std::string_view Record,
                                                                         TResultCode&) {
    auto block = std::make_unique<TZeredaDataBlock>();
    block->Values.resize(static_cast<std::size_t>(Count));
    // A record packs only the InBase parameters, back to back in table order. With sizes 2
    // (InBase), 4 (not) and 1 (InBase), the third is read at byte 2; parameters not in the
    // database get Null.
    std::size_t position = 0;
    for (int i = 0; i < Count; ++i) {
        TDataValue& value = block->Values[static_cast<std::size_t>(i)];
        if (Parameters[static_cast<std::size_t>(i)].InBase) {
            TVariant v;
            ReadParameter(Record, i, v, position);
            SetValue(i, v, value);
            position += static_cast<std::size_t>(RecordFieldSize(i));
        } else {
            SetValue(i, TVariant::Null(), value);
        }
    }
    return block;
}

std::string TZereda44102SeriesAdapter::GetGroupTable() const {
    return {};
}

bool TZereda44102SeriesAdapter::IsSetting(int Index) const {
    if (Index < 0 || Index >= MaxParameters) return false;
    const TAdapterParameter& p = Parameters[static_cast<std::size_t>(Index)];
    // The offset must be non-negative because it indexes Settings.
    return p.Size != 0 && p.SettingFlag != 0 && p.Offset >= 0;
}

Extended TZereda44102SeriesAdapter::GetSetting(int Index) const {
    if (!IsSetting(Index)) return -1;
    const TAdapterParameter& p = Parameters[static_cast<std::size_t>(Index)];
    return ReadHexValue(Settings, static_cast<std::size_t>(p.Offset), p.Codec, p.Size);
}

void TZereda44102SeriesAdapter::SetSetting(int Index, Extended Value) {
    if (!IsSetting(Index)) return;
    const TAdapterParameter& p = Parameters[static_cast<std::size_t>(Index)];
    WriteHexValue(Settings, static_cast<std::size_t>(p.Offset), p.Codec, p.Size, Value);
}

int TZereda44102SeriesAdapter::GetAddress() const {
    return Address;
}

void TZereda44102SeriesAdapter::SetAddress(int AAddress) {
    // The address keeps only 8 bits (257 becomes 1), and the caption is redrawn with it.
    Address = static_cast<std::uint8_t>(AAddress);
    UpdateCaption();
}

std::uint64_t TZereda44102SeriesAdapter::RequestGroups(std::uint64_t Mask) const {
    if (Mask == 0) return 0;
    const std::string table = GetGroupTable();
    // highest is the top set bit of Mask: 0b1010 gives bit_width 4, so highest is 3; table entries
    // past it are skipped.
    const std::size_t highest = static_cast<std::size_t>(std::bit_width(Mask) - 1);
    std::uint64_t groups = 0;
    for (std::size_t i = 0; i <= highest && i < table.size(); ++i) {
        const auto group = static_cast<std::uint8_t>(table[i]);
        // Parameters sharing a group set one bit; group numbers of 64 or more are dropped.
        if (bitSet(Mask, i) && group < 64) groups |= std::uint64_t{1} << group;
    }
    return groups;
}

std::string TZereda44102SeriesAdapter::GetRequestMask(std::uint64_t Mask) const {
    return FormatRequestMask(RequestGroups(Mask));
}

int TZereda44102SeriesAdapter::GetAnswerTime(std::int32_t MaskLow, std::int32_t MaskHigh) const {
    // Going through uint32 keeps the bit pattern of negative halves: MaskLow -1 sets all of the
    // low 32 bits.
    const std::uint64_t mask = std::uint64_t{static_cast<std::uint32_t>(MaskHigh)} << 32 |
                               static_cast<std::uint32_t>(MaskLow);
    const std::string table = GetGroupTable();
    std::set<std::uint8_t> groups;
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (bitSet(mask, i)) groups.insert(static_cast<std::uint8_t>(table[i]));
    }
    // Each distinct group counts once: 3 groups with Timeout 2 and Attempts 4 give 200 + 3·2·4·50
    // = 1400 ms.
    return 200 + static_cast<int>(groups.size()) * Timeout * Attempts * 50;
}

int TZereda44102SeriesAdapter::ArchiveMode() const {
    return 0;
}

int TZereda44102SeriesAdapter::RecordFieldSize(int Index) const {
    return Parameters[static_cast<std::size_t>(Index)].Size;
}

void TZereda44102SeriesAdapter::UpdateCaption() {
    static constexpr std::string_view NumberSign = "№";
    std::string& caption = Attributes.Caption;
    const std::size_t sign = caption.find(NumberSign);
    if (sign == std::string::npos) {
        caption += " ";
        caption += NumberSign;
    } else {
        // Everything after the sign is dropped, so "Meter №12" with address 3 becomes "Meter №3";
        // a caption without the sign gets " №" appended first.
        caption.erase(sign + NumberSign.size());
    }
    caption += std::to_string(GetAddress());
}

void TZereda44102SeriesAdapter::StoreRequestMask() {
    std::uint64_t mask = 0;
    // Only the first 64 parameters can enter the mask.
    for (int i = 0; i < Count && i < 64; ++i) {
        if (Parameters[static_cast<std::size_t>(i)].InBase) mask |= std::uint64_t{1} << i;
    }
    // PadDigits brings Settings to SettingsLength / 2 = 21 before the fixed byte positions below
    // are read and replaced.
    Settings = PadDigits(Settings, static_cast<int>(SettingsLength / 2), true);
    // Bit 7 of byte 20 is read before the replace, which overwrites that byte with the fifth mask
    // byte (groups 32..39).
    const bool flag =
        (static_cast<int>(ReadHexValue(Settings, FlagByte, vcUnsigned, 1)) & 0x80) != 0;
    // Characters 32..41 hold bytes 16..20.
    Settings.replace(2 * RequestMaskByte, 2 * RequestMaskBytes, GetRequestMask(mask));
    // Bit 7 is set again only if it was set; if it was clear, byte 20 keeps what the mask wrote.
    if (flag) {
        const int last = static_cast<int>(ReadHexValue(Settings, FlagByte, vcUnsigned, 1));
        WriteHexValue(Settings, FlagByte, vcUnsigned, 1, last | 0x80);
    }
}

}  // namespace voz
