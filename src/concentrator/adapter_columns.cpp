/*
 * Describes the table columns used to edit Zereda 44102-series adapter settings. Each column holds
 * a header, a width, an optional per-model list of choice texts, a range chosen per adapter and
 * model, and a getter and setter that carry the field as int32. The list is built once, on the
 * first call to AdapterColumns, and handed out as a span over that static vector. AdapterSpeeds
 * serves the speed column's choices and is public on its own.
 */
#include "concentrator/adapter_columns.h"

#include <array>
#include <vector>

#include "adapters/catalogue_adapter.h"
#include "devices/zereda_requests.h"

namespace voz {

namespace {

using Adapter = TZereda44102SeriesAdapter;
using zereda::Model;

// Index 0 is the fastest speed; both tables hold 14 entries, matching the speed column's range
// 0..13.
constexpr std::array<std::string_view, 14> Speeds44102{"57600", "28800", "19200", "9600", "4800",
                                                       "2400",  "1200",  "600",   "300",  "150",
                                                       "110",   "100",   "75",    "50"};
// The radio-channel table starts one step higher, so one BaudIndex means different speeds: index 3
// is 9600 on the 44102 and 28800 on the RC model.
constexpr std::array<std::string_view, 14> SpeedsRC{"115200", "57600", "38400", "28800", "19200",
                                                    "9600",   "4800",  "2400",  "1200",  "600",
                                                    "300",    "150",   "110",   "100"};

constexpr TNumberRange Byte{0, 255, 0, 255};

// Most meters keep their address in the descriptor's address byte; the others in their
// settings, as numbers of their own width.
TNumberRange addressRange(const Adapter& adapter) {
    // Non-catalogue adapters, and catalogue ones storing the address in the descriptor field, get
    // the byte range; the others get 0..INT32_MAX.
    const auto* catalogued = dynamic_cast<const TCatalogueAdapter*>(&adapter);
    if (catalogued == nullptr || catalogued->Class().AddressStorage.Place == AddressPlace::Field)
        return Byte;
    return {0, INT32_MAX, 0, INT32_MAX};
}

const std::vector<TAdapterColumn>& columns() {
    // A function-local static is initialised once, even with concurrent first calls, and lives for
    // the rest of the program, so the span from AdapterColumns never dangles.
    static const std::vector<TAdapterColumn> list{
        {"Адрес",
         70,
         {},
         [](const Adapter& a, Model) { return addressRange(a); },
         [](const Adapter& a) { return static_cast<std::int32_t>(a.GetAddress()); },
         [](Adapter& a, std::int32_t v) {
             // Among these columns only the address setter rebuilds the caption.
             a.SetAddress(v);
             a.UpdateCaption();
         }},
        {"Канал",
         56,
         {},
         [](const Adapter&, Model) {
             return TNumberRange{0, 7, 0, 255};
         },
         [](const Adapter& a) { return static_cast<std::int32_t>(a.Channel); },
         [](Adapter& a, std::int32_t v) { a.Channel = static_cast<std::uint8_t>(v); }},
        {"Скорость", 76, [](Model m) { return AdapterSpeeds(m); },
         [](const Adapter&, Model) {
             return TNumberRange{0, 13, 0, 255};
         },
         [](const Adapter& a) { return static_cast<std::int32_t>(a.BaudIndex); },
         [](Adapter& a, std::int32_t v) { a.BaudIndex = static_cast<std::uint8_t>(v); }},
        // The descriptor's line format codes are those of a transit request.
        {"Формат", 60,
         [](Model) { return std::span<const std::string_view>(zereda::TransitFormats); },
         [](const Adapter&, Model) {
             // LineCodeA is assigned the int32 unchanged, unlike the byte-wide fields the other
             // setters narrow to uint8.
             return TNumberRange{0, 2, INT32_MIN, INT32_MAX};
         },
         [](const Adapter& a) { return static_cast<std::int32_t>(a.LineCodeA); },
         [](Adapter& a, std::int32_t v) { a.LineCodeA = v; }},
        {"Тайм-аут, ×50 мс",
         110,
         {},
         [](const Adapter&, Model) { return Byte; },
         [](const Adapter& a) { return static_cast<std::int32_t>(a.Timeout); },
         [](Adapter& a, std::int32_t v) { a.Timeout = static_cast<std::uint8_t>(v); }},
        // The radio-channel model keeps the attempts in five bits.
        {"Попыток",
         64,
         {},
         [](const Adapter&, Model m) {
             // Five bits hold 0..31, so the RC model's maximum is 31, against 255 for other
             // models.
             return TNumberRange{0, m == Model::Zereda44102RC ? 31 : 255, 0, 255};
         },
         [](const Adapter& a) { return static_cast<std::int32_t>(a.Attempts); },
         [](Adapter& a, std::int32_t v) { a.Attempts = static_cast<std::uint8_t>(v); }},
    };
    return list;
}

}  // namespace

std::span<const std::string_view> AdapterSpeeds(Model model) {
    // Every model other than Zereda44102RC gets the 44102 table.
    if (model == Model::Zereda44102RC) return SpeedsRC;
    return Speeds44102;
}

std::span<const TAdapterColumn> AdapterColumns() {
    return columns();
}

}  // namespace voz
