/*
 * Checks FindEntry, a linear search that returns a pointer to the first element whose key matches,
 * or nullptr. A member pointer picks the key field; without one, the element itself is compared.
 */
#include <gtest/gtest.h>

#include <array>
#include <span>
#include <string_view>

#include "base/table_lookup.h"

namespace voz {
namespace {

struct Entry {
    int Code;
    std::string_view Name;
};

constexpr Entry Entries[] = {{3, "three"}, {1, "one"}, {3, "again"}};

TEST(TableLookup, FindsTheFirstEntryWithTheKey) {
    const std::span<const Entry> table(Entries);
    // Key 3 occurs twice, and the first entry is expected.
    EXPECT_EQ(FindEntry(table, 3, &Entry::Code), &Entries[0]);
    EXPECT_EQ(FindEntry(table, 1, &Entry::Code), &Entries[1]);
    EXPECT_EQ(FindEntry(table, std::string_view("again"), &Entry::Name), &Entries[2]);
    EXPECT_EQ(FindEntry(table, 2, &Entry::Code), nullptr);
    EXPECT_EQ(FindEntry(std::span<const Entry>(), 3, &Entry::Code), nullptr);

    constexpr std::array<unsigned, 3> speeds{9600, 4800, 2400};
    EXPECT_EQ(FindEntry(speeds, 2400u), &speeds[2]);
    EXPECT_EQ(FindEntry(speeds, 300u), nullptr);
}

}  // namespace
}  // namespace voz
