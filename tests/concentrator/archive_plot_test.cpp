/*
 * Tests ColumnPoints, which turns the records read into plot points for one column, named by a
 * block and a value index. The points come out sorted by record time. Null and empty values, and
 * records whose time is zero, are skipped. A record whose read result is not ok becomes a point
 * marked not good. A column beyond a record's blocks or values yields no points.
 */
#include <gtest/gtest.h>

#include "concentrator/archive_plot.h"

namespace voz {
namespace {

// A record of one block whose value 1 is `value`, with the result reading it gave.
ArchiveEntry entry(TDateTime time, TVariant value, TResultCode result = results::Ok) {
    auto record = std::make_unique<TZeredaRecord>();
    record->Time = time;
    auto block = std::make_unique<TZeredaDataBlock>();
    // Two values, so that value index 1, the one the column reads, exists.
    block->Values.resize(2);
    block->Values[1].Value = value;
    record->Blocks.push_back(std::move(block));
    return {std::move(record), std::move(result)};
}

TEST(ArchivePlotTest, PointsOfAColumn) {
    const TResultCode adapterFault{204, "Конфигурация неверная!"};
    struct Case {
        const char* name;
        std::vector<std::pair<TDateTime, TVariant>> records;
        std::vector<TResultCode> results;  // per record; ok where missing
        std::vector<PlotPoint> points;
    };
    const Case cases[] = {
        {"in time order",
         {{10.5, TVariant(3)}, {10.25, TVariant(2.5)}},
         {},
         {{10.25, 2.5, true}, {10.5, 3, true}}},
        {"blank values and records without time are left out",
         {{10.0, TVariant::Null()}, {0.0, TVariant(7)}, {11.0, TVariant()}, {12.0, TVariant(1)}},
         {},
         {{12.0, 1, true}}},
        {"a record that failed a check is marked",
         {{10.0, TVariant(1)}, {11.0, TVariant(2)}},
         {results::Ok, adapterFault},
         {{10.0, 1, true}, {11.0, 2, false}}},
        {"no records", {}, {}, {}},
    };
    // Block 0, value 1: the value that entry fills in.
    const ArchiveColumn column{0, 1, "x"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ArchiveEntry> entries;
        for (std::size_t i = 0; i < c.records.size(); ++i)
            entries.push_back(entry(c.records[i].first, c.records[i].second,
                                    i < c.results.size() ? c.results[i] : results::Ok));
        EXPECT_EQ(ColumnPoints(entries, column), c.points);
    }
    // A column beyond the record's blocks or values has no points.
    std::vector<ArchiveEntry> one;
    one.push_back(entry(10.0, TVariant(1)));
    // Block 1 and value 2 both lie past the single block and its two values.
    EXPECT_TRUE(ColumnPoints(one, {1, 0, "x"}).empty());
    EXPECT_TRUE(ColumnPoints(one, {0, 2, "x"}).empty());
}

}  // namespace
}  // namespace voz
