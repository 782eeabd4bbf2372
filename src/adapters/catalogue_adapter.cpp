/*
 * Implements an adapter whose layout comes from a catalogue class. The constructor copies the
 * class's defaults and its parameter rows. The overrides then consult the class for extra record
 * bytes, the group table, where the address lives in the settings hex text, mask rules, connection
 * time and archive mode. WriteSetting checks every field of a setting before patching the settings
 * text, and setting fields are inherited along ParentName links resolved by name in the catalogue.
 * The adapter holds its class by reference, so the catalogue entry must outlive every adapter made
 * from it.
 */
#include "adapters/catalogue_adapter.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <limits>

#include "adapters/hex_text.h"
#include "base/table_lookup.h"

namespace voz {

namespace {

constexpr std::size_t PscDigitCount = 3;
constexpr std::size_t DecimalTextBytes = 8;

// The decimal number a text of ASCII digits holds, 0 when it holds none.
int decimalOf(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

int clampToInt(Extended value) {
    // NaN fails both comparisons, so it maps to 0 like any value outside the int range.
    if (!(value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())) {
        return 0;
    }
    return static_cast<int>(value);
}

}  // namespace

TCatalogueAdapter::TCatalogueAdapter(const TAdapterClass& AClass, TAdaptersEprom* AOwner)
    : TZereda44102SeriesAdapter(AOwner), class_(AClass) {
    // An empty caption or empty settings in the class keep the adapter's own defaults.
    if (!AClass.Caption.empty()) Attributes.Caption = AClass.Caption;
    Count = AClass.Count;
    Timeout = AClass.Timeout;
    Attempts = AClass.Attempts;
    Address = AClass.Address;
    BaudIndex = AClass.BaudIndex;
    LineCodeA = AClass.LineCodeA;
    LineCodeB = AClass.LineCodeB;
    if (!AClass.Settings.empty()) Settings = AClass.Settings;
    const std::vector<TParameterRow> rows = AClass.ParameterRows();
    // Rows past MaxParameters are dropped; every catalogue parameter starts with InBase 0 and
    // Addend 0.0.
    for (std::size_t i = 0; i < rows.size() && i < MaxParameters; ++i) {
        const TParameterRow& r = rows[i];
        InitParameter(r.Name, r.Code, r.ValueKind, r.Codec, r.Offset, r.Size, r.SettingFlag, 0,
                      r.MeasureGroup, r.Measure1, r.Measure2, r.VarType, r.Multiplier, 0.0,
                      Parameters[i]);
    }
}

bool TCatalogueAdapter::widerInRecords(int Index) const {
    return std::find(class_.WiderInRecords.begin(), class_.WiderInRecords.end(), Index) !=
           class_.WiderInRecords.end();
}

std::uint16_t TCatalogueAdapter::GetDataSize(bool OnlyInBase) const {
    int total = TZereda44102SeriesAdapter::GetDataSize(OnlyInBase);
    // Each parameter the class lists as wider in records adds one byte when its InBase is set,
    // whatever OnlyInBase says; e.g. a base size of 10 with two such parameters in base gives 12.
    for (int i = 0; i < Count; ++i) {
        if (widerInRecords(i) && Parameters[static_cast<std::size_t>(i)].InBase) ++total;
    }
    return static_cast<std::uint16_t>(total);
}

int TCatalogueAdapter::RecordFieldSize(int Index) const {
    return TZereda44102SeriesAdapter::RecordFieldSize(Index) + (widerInRecords(Index) ? 1 : 0);
}

std::string TCatalogueAdapter::GetGroupTable() const {
    return {reinterpret_cast<const char*>(class_.Groups.data()), class_.Groups.size()};
}

int TCatalogueAdapter::GetAddress() const {
    const TAddressStorage& s = class_.AddressStorage;
    // Codec reads the address as a coded number at the class's offset; PscDigits reads three bytes
    // from the first character (HexToBytes is 1-based) as decimal text, e.g. settings starting
    // "313233" give 123.
    switch (s.Place) {
        case AddressPlace::Codec:
            return clampToInt(ReadHexValue(Settings, s.Offset, s.Codec, s.Size));
        case AddressPlace::PscDigits:
            return decimalOf(HexToBytes(Settings, 1, PscDigitCount));
        case AddressPlace::DecimalText: {
            // Eight bytes of text are cut at the first NUL, so an address shorter than eight
            // digits still parses; with no NUL the whole text is used.
            const Bytes text = HexToBytes(Settings, 1, DecimalTextBytes);
            return decimalOf(std::string_view(text).substr(0, text.find('\0')));
        }
        case AddressPlace::Field:
            break;
    }
    // Field storage, and any place not listed, answers with the adapter's own Address member.
    return Address;
}

void TCatalogueAdapter::SetAddress(int AAddress) {
    const TAddressStorage& s = class_.AddressStorage;
    // When the address has no place in the settings, or that place is read-only, the base setter
    // handles it.
    if (s.Place == AddressPlace::Field || s.ReadOnly) {
        TZereda44102SeriesAdapter::SetAddress(AAddress);
        return;
    }
    WriteAddress(AAddress);
    UpdateCaption();
}

void TCatalogueAdapter::WriteAddress(int AAddress) {
    const TAddressStorage& s = class_.AddressStorage;
    switch (s.Place) {
        case AddressPlace::Codec:
            WriteHexValue(Settings, s.Offset, s.Codec, s.Size, AAddress);
            break;
        case AddressPlace::PscDigits: {
            char digits[8];
            // The address is reduced to 0..999 even when negative: -5 gives (-5 + 1000) % 1000 =
            // 995, written "995"; 1234 gives "234". The three characters become six hex digits at
            // the start of the settings.
            std::snprintf(digits, sizeof digits, "%03d", (AAddress % 1000 + 1000) % 1000);
            BytesToHex(std::string_view(digits, PscDigitCount), 0, Settings);
            break;
        }
        case AddressPlace::DecimalText: {
            // More than eight digits are cut to the first eight and fewer are padded with NULs to
            // eight bytes, so 42 is written as "42" and six NULs, 16 hex characters from the
            // start.
            std::string text = std::to_string(AAddress).substr(0, DecimalTextBytes);
            text.resize(DecimalTextBytes, '\0');
            BytesToHex(text, 0, Settings);
            break;
        }
        case AddressPlace::Field:
            break;
    }
}

std::string TCatalogueAdapter::GetRequestMask(std::uint64_t Mask) const {
    // Starts from the base class's groups, then, for each rule with any Mask bit set in its
    // First..Last range, adds the groups its entries name through the group table; e.g. a rule
    // over 2..4 fires for Mask 0b1000. Bits at 64 or above are ignored.
    std::uint64_t groups = RequestGroups(Mask);
    const std::string table = GetGroupTable();
    for (const TRequestMaskRule& rule : class_.MaskRules) {
        bool requested = false;
        for (int i = rule.First; i <= rule.Last && i < 64; ++i) requested |= (Mask >> i & 1) != 0;
        if (!requested) continue;
        for (const std::uint8_t entry : rule.Entries) {
            // Entries beyond the end of the table add nothing.
            if (entry >= table.size()) continue;
            const auto group = static_cast<std::uint8_t>(table[entry]);
            if (group < 64) groups |= std::uint64_t{1} << group;
        }
    }
    return FormatRequestMask(groups);
}

int TCatalogueAdapter::GetAnswerTime(std::int32_t MaskLow, std::int32_t MaskHigh) const {
    const int time = TZereda44102SeriesAdapter::GetAnswerTime(MaskLow, MaskHigh);
    // A class that opens a connection adds Timeout × Attempts × 100 to the base time; e.g. Timeout
    // 3 and Attempts 2 add 600.
    return class_.OpensConnection ? time + Timeout * Attempts * 2 * 50 : time;
}

int TCatalogueAdapter::ArchiveMode() const {
    return class_.Archive ? -1 : 0;
}

TSettingResult TCatalogueAdapter::WriteSetting(TSettingKind Kind,
                                               const std::vector<std::string>& Texts) {
    // The fields come from the nearest class in the parent chain that has any of this kind.
    const std::vector<TSettingField> fields = class_.SettingFieldsOf(Kind);
    const std::string name(SettingName(Kind));
    if (fields.empty()) {
        return {SettingStatus::NotKept, std::string(class_.Name) + " keeps no " + name, {}};
    }
    if (Texts.size() != fields.size()) {
        return {SettingStatus::WrongCount,
                std::string(class_.Name) + " takes " + std::to_string(fields.size()) + " " + name +
                    (fields.size() == 1 ? "" : "s") + ", not " + std::to_string(Texts.size()),
                {}};
    }
    // Every field is checked before any is written, so a refusal leaves the settings as
    // they were.
    std::vector<std::string> digits;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string label =
            fields.size() == 1 ? "the " + name : name + " " + std::to_string(i + 1);
        TSettingResult field = EncodeSettingField(fields[i], Texts[i], label);
        if (!field.ok()) return field;
        digits.push_back(std::move(field.Data));
    }
    // The settings text is first brought to 2·(SettingsLength/2) characters, cut or filled with
    // '0' on the right, so field offsets inside that length can be written.
    Settings = PadDigits(Settings, static_cast<int>(SettingsLength / 2), true);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // Offsets count bytes, so a field at offset 5 starts at character 10; a field whose digits
        // would end past the text is not written.
        const std::size_t at = 2 * std::size_t{fields[i].Offset};
        if (at + digits[i].size() <= Settings.size())
            Settings.replace(at, digits[i].size(), digits[i]);
    }
    return {SettingStatus::Ok, {}, Settings};
}

// Flattens the pieces in order, moving each row by its piece's Shift and marking it Ours when
// either the row or its piece is; e.g. a row at offset 4 in a piece shifted by 10 ends at 14.
std::vector<TParameterRow> TAdapterClass::ParameterRows() const {
    std::vector<TParameterRow> rows;
    for (const TParameterPiece& piece : Parameters) {
        for (TParameterRow row : piece.Rows) {
            row.Offset += piece.Shift;
            row.Ours = row.Ours || piece.Ours;
            rows.push_back(row);
        }
    }
    return rows;
}

std::vector<TSettingField> TAdapterClass::SettingFieldsOf(TSettingKind Kind) const {
    std::vector<TSettingField> fields;
    // The bound keeps a parent cycle in the data from hanging the walk.
    std::size_t steps = AdapterClasses().size();
    // A class's own fields of that kind hide its parents', since the walk stops once any are
    // found; a missing parent name ends it with none.
    for (const TAdapterClass* c = this; c && fields.empty() && steps-- > 0;
         c = FindAdapterClassByName(c->ParentName)) {
        for (const TSettingField& f : c->SettingFields) {
            if (f.Kind == Kind) fields.push_back(f);
        }
    }
    return fields;
}

std::unique_ptr<TCatalogueAdapter> TAdapterClass::Create(TAdaptersEprom* Owner) const {
    return std::make_unique<TCatalogueAdapter>(*this, Owner);
}

const TAdapterClass* FindAdapterClassByName(std::string_view Name) {
    return FindEntry(AdapterClasses(), Name, &TAdapterClass::Name);
}

}  // namespace voz
