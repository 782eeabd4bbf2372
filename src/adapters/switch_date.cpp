/*
 * Reads and writes a daylight-saving switch date through the table's switch-time field, moved to a
 * given offset and read or written as three elements: month, day and hour.
 */
#include "adapters/switch_date.h"

#include <array>

#include "adapters/config_field.h"

namespace voz {

namespace {
constexpr int StoredYear = 1999;
constexpr int NoSwitch = 13;

// The table's switch-time field moved to `At`: the models keep their dates in different places.
TConfigField fieldAt(std::size_t At) {
    // The table entry is copied so that only its offset changes.
    TConfigField f = Zereda44102Fields()[zfSwitchTime];
    f.Offset = static_cast<std::uint16_t>(At);
    return f;
}
}  // namespace

TDateTime ReadSwitchDate(std::string_view Image, std::size_t At) {
    const TConfigField field = fieldAt(At);
    std::array<int, 3> parts{};
    for (std::size_t k = 0; k < parts.size(); ++k)
        parts[k] = static_cast<int>(field.Read(Image, k));
    // Invalid parts make EncodeDateTime fail, which reads as 0: the 13/13/13 written for "no
    // switch" therefore reads back as 0.
    return EncodeDateTime({StoredYear, parts[0], parts[1], parts[2], 0, 0, 0}).value_or(0);
}

bool WriteSwitchDate(std::string& Image, std::size_t At, TDateTime Date) {
    std::array<int, 3> parts{NoSwitch, NoSwitch, NoSwitch};
    if (Date != 0) {
        const DateTimeFields f = DecodeDateTime(Date);
        // The year, minutes and seconds of Date are not stored.
        parts = {f.month, f.day, f.hour};
    }
    const TConfigField field = fieldAt(At);
    // All three parts are written into a copy, which replaces Image only when every write
    // succeeds.
    std::string written = Image;
    for (std::size_t k = 0; k < parts.size(); ++k)
        if (!field.Write(written, parts[k], k)) return false;
    Image = std::move(written);
    return true;
}

}  // namespace voz
