/*
 * Reads and writes a window placement in one settings group, as integer keys plus two
 * comma-separated quadruples.
 */
#include "terminal/form_placement.h"

#include <cstdio>

namespace voz {

namespace {

// The trailing %c converts only when characters follow the fourth number, which makes the count 5.
// So "1,2,3,4x" is refused, just like text with fewer than four numbers.
std::optional<std::array<int, 4>> fourIntegers(const std::string& text) {
    std::array<int, 4> v{};
    char tail = 0;
    if (std::sscanf(text.c_str(), "%d,%d,%d,%d%c", &v[0], &v[1], &v[2], &v[3], &tail) != 4)
        return std::nullopt;
    return v;
}

std::string fourIntegersText(const std::array<int, 4>& v) {
    return std::to_string(v[0]) + "," + std::to_string(v[1]) + "," + std::to_string(v[2]) + "," +
           std::to_string(v[3]);
}

}  // namespace

// A missing or malformed NormPos, or one whose right is not greater than its left or whose bottom
// is not greater than its top (for example "10,10,10,300"), rejects the whole placement. A bad
// MinMaxPos only keeps the -1 defaults, and missing integers keep their defaults.
std::optional<FormPlacement> FormPlacement::Load(const SettingsStore& store,
                                                 const std::string& group) {
    FormPlacement p;
    const auto norm = fourIntegers(store.readString(group, "NormPos", ""));
    if (!norm || (*norm)[2] <= (*norm)[0] || (*norm)[3] <= (*norm)[1]) return std::nullopt;
    p.NormPos = *norm;
    if (const auto minMax = fourIntegers(store.readString(group, "MinMaxPos", "")))
        p.MinMaxPos = *minMax;
    p.Flags = store.readInteger(group, "Flags", p.Flags);
    p.ShowCmd = store.readInteger(group, "ShowCmd", p.ShowCmd);
    p.PixelsPerInch = store.readInteger(group, "PixelsPerInch", p.PixelsPerInch);
    return p;
}

void FormPlacement::Save(SettingsStore& store, const std::string& group) const {
    store.writeInteger(group, "Flags", Flags);
    store.writeInteger(group, "ShowCmd", ShowCmd);
    store.writeInteger(group, "PixelsPerInch", PixelsPerInch);
    store.writeString(group, "MinMaxPos", fourIntegersText(MinMaxPos));
    store.writeString(group, "NormPos", fourIntegersText(NormPos));
}

}  // namespace voz
