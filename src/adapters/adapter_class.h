#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "adapters/setting_field.h"

namespace voz {

class TAdaptersEprom;
class TCatalogueAdapter;

// One row of a member's parameter table. Ours marks rows whose layout (offset, size, codec,
// kind, unit, scale) is this program's choice rather than taken from a device's documents.
struct TParameterRow {
    std::string_view Name;
    std::string_view Code;
    std::uint8_t ValueKind = 0;
    std::uint8_t Codec = 0;
    int Offset = 0;
    std::uint8_t Size = 0;
    std::uint8_t SettingFlag = 0;
    std::uint8_t MeasureGroup = 0;
    std::uint8_t Measure1 = 0;
    std::uint8_t Measure2 = 0;
    std::uint8_t VarType = 0;
    double Multiplier = 1.0;
    bool Ours = false;
};

// A run of another table's rows reused in a member's table, its offsets moved by Shift.
// Ours marks the run's rows as ours in that member even where they are documented at home.
struct TParameterPiece {
    std::span<const TParameterRow> Rows;
    int Shift = 0;
    bool Ours = false;
};

// Where a member keeps the device address.
enum class AddressPlace : std::uint8_t {
    Field,        // the Address field
    Codec,        // a numeric field of the settings block
    PscDigits,    // three ASCII decimal digits in settings bytes 0..2 (address mod 1000)
    DecimalText,  // the decimal text as ASCII in settings bytes 0..7, zero bytes after it
};

struct TAddressStorage {
    AddressPlace Place = AddressPlace::Field;
    std::uint8_t Codec = 0;
    std::uint8_t Offset = 0;  // settings byte
    std::uint8_t Size = 0;
    // Read from the settings, but set like the Address field.
    bool ReadOnly = false;
};

// When any of parameters First..Last is requested, the groups of the given group-table
// entries are requested too.
struct TRequestMaskRule {
    std::uint8_t First = 0;
    std::uint8_t Last = 0;
    std::span<const std::uint8_t> Entries;
};

// An adapter class of the catalogue: its place in the hierarchy, registry codes, caption,
// defaults, parameter and request-group tables, and the rules it adds to the series.
struct TAdapterClass {
    std::string_view Name;
    std::string_view ParentName;
    int Code = 0;    // 4410.2 registry; 0 when not registered
    int CodeRC = 0;  // 4410.2RC registry
    std::string_view Caption;
    int Count = 0;
    std::uint8_t Timeout = 0;
    std::uint8_t Attempts = 4;
    std::uint8_t Address = 1;
    std::uint8_t BaudIndex = 0;
    int LineCodeA = 0;
    int LineCodeB = 2;
    // Settings text after construction; empty means all zeros.
    std::string_view Settings;
    // The parameter table, as runs of rows.
    std::span<const TParameterPiece> Parameters;
    std::span<const std::uint8_t> Groups;
    bool GroupsOurs = false;
    TAddressStorage AddressStorage;
    std::span<const TRequestMaskRule> MaskRules;
    // The meter needs a connection opened before the requests (Timeout × Attempts × 2 × 50 ms).
    bool OpensConnection = false;
    bool Archive = false;
    // Parameters that take one byte more in stored records than their Size.
    std::span<const std::uint8_t> WiderInRecords;
    // The settings the class keeps in its settings block besides the address; descendants
    // keep their ancestors' unless they define fields of the same kind.
    std::span<const TSettingField> SettingFields;

    // The parameter table row by row, offsets moved and ours marks applied.
    std::vector<TParameterRow> ParameterRows() const;

    // The fields of that kind in effect for the class: its own, else its nearest ancestor's.
    std::vector<TSettingField> SettingFieldsOf(TSettingKind Kind) const;

    // A fresh instance of the class.
    std::unique_ptr<TCatalogueAdapter> Create(TAdaptersEprom* Owner) const;
};

// Every class of the catalogue, the series base first.
std::span<const TAdapterClass> AdapterClasses();

// The class of that name, or none.
const TAdapterClass* FindAdapterClassByName(std::string_view Name);

}  // namespace voz
