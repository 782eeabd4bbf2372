/*
 * Tests StoredParameterColumns, which lists the archive table's columns as block and value pairs
 * with captions. For the plain 4410.2, each parameter marked as stored in the archive gives one
 * column: adapter i's parameter j lands at block i, value j. The caption is the adapter caption,
 * the parameter name and the unit, if the parameter has one. For the RC model the current base
 * decides the columns. A periodic base keeps only the adapters its bits choose. Journal and event
 * bases give nine and twenty numbered values in block 0. A base number out of range falls back to
 * every adapter.
 */
#include <gtest/gtest.h>

#include "adapters/adapter_registry.h"
#include "adapters/catalogue_adapter.h"
#include "adapters/zereda44102rc_eprom.h"
#include "concentrator/archive_table.h"
#include "devices/archive_record.h"

namespace voz {
namespace {

constexpr int At2 = 12;  // serial number, temperature

// Three AT-2 adapters storing parameters {0, 1}, {1} and none.
void addAdapters(TAdaptersEprom& config) {
    // The third adapter stores nothing, so it adds no column.
    const std::vector<std::vector<int>> stored{{0, 1}, {1}, {}};
    for (const auto& inBase : stored) {
        auto adapter = FindAdapterClass(TConcentratorModel::Zereda44102, At2)->Create(&config);
        adapter->Attributes.Caption = "AT-2 #" + std::to_string(config.Adapters.size());
        // Clearing first leaves only the listed parameters stored, whatever the class marks by
        // default.
        adapter->ClearInBase();
        for (int j : inBase) adapter->Parameters[static_cast<std::size_t>(j)].InBase = 1;
        config.Adapters.push_back(std::move(adapter));
    }
}

using Cells = std::vector<std::pair<std::size_t, std::size_t>>;

Cells cellsOf(const std::vector<ArchiveColumn>& columns) {
    Cells cells;
    for (const ArchiveColumn& c : columns) cells.emplace_back(c.Block, c.Value);
    return cells;
}

// The values of the one block of a journal or event record.
Cells numbered(std::size_t count) {
    Cells cells;
    for (std::size_t i = 0; i < count; ++i) cells.emplace_back(0, i);
    return cells;
}

TEST(ArchiveColumnsTest, ColumnsFollowTheModelAndTheCurrentBase) {
    TZereda44102Eprom plain;
    addAdapters(plain);
    EXPECT_EQ(cellsOf(StoredParameterColumns(plain)), (Cells{{0, 0}, {0, 1}, {1, 1}}));
    const auto columns = StoredParameterColumns(plain);
    EXPECT_EQ(columns[0].Caption, "AT-2 #0: Серийный номер");  // no unit
    EXPECT_EQ(columns[2].Caption, "AT-2 #1: Температура, С");

    TZereda44102RCEprom rc;
    addAdapters(rc);
    rc.Bases[1].Kind = bkPeriodic;
    // Bits 1 and 2 choose adapters 1 and 2. Adapter 2 stores nothing, so only adapter 1's
    // temperature remains.
    rc.Bases[1].AdapterBits[0] = 0b110;
    rc.Bases[2].Kind = bkJournal;
    rc.Bases[3].Kind = bkEvents;
    struct Case {
        const char* name;
        int base;
        Cells cells;
        const char* lastCaption;
    };
    const Case cases[] = {
        {"a periodic base stores some adapters", 1, {{1, 1}}, "AT-2 #1: Температура, С"},
        {"a journal: nine values", 2, numbered(9), "Журнал: 9"},
        {"events: twenty values", 3, numbered(20), "События: 20"},
        {"a base out of range: every adapter",
         9,
         {{0, 0}, {0, 1}, {1, 1}},
         "AT-2 #1: Температура, С"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rc.CurrentBase = c.base;
        const auto found = StoredParameterColumns(rc);
        ASSERT_FALSE(found.empty());
        EXPECT_EQ(found.back().Caption, c.lastCaption);
        EXPECT_EQ(cellsOf(found), c.cells);
    }
}

}  // namespace
}  // namespace voz
