#include <gtest/gtest.h>

#include "devices/data_block.h"
#include "devices/date_time.h"
#include "devices/result_code.h"
#include "devices/variant.h"

namespace voz {
namespace {

TEST(ResultTable, IsPrintedTable) {
    const auto table = ResultTable();
    ASSERT_EQ(table.size(), 30u);
    EXPECT_EQ(table[0], (TResultCode{0, "OK"}));
    EXPECT_EQ(table[1], (TResultCode{1, "ошибка"}));
    EXPECT_EQ(table[3], (TResultCode{3, ""}));
    EXPECT_EQ(table[5], (TResultCode{6, "прерывание выполнения команды"}));
    EXPECT_EQ(table[21], (TResultCode{1, "Недопустимый тип счетчика"}));
    EXPECT_EQ(table[22], (TResultCode{0x3E9, "Тарифное расписание не совпадает"}));
    EXPECT_EQ(table[27], (TResultCode{105, "нет ответа от адаптера"}));
    EXPECT_EQ(table[29], (TResultCode{16, "неисправность оборудования"}));
    for (const auto& r : table) EXPECT_NE(r.Code, 5);
    TResultCode fresh;
    EXPECT_EQ(fresh, results::InProgress);
}

TEST(Variant, Kinds) {
    EXPECT_TRUE(TVariant().isEmpty());
    EXPECT_TRUE(TVariant::Null().isNull());
    EXPECT_EQ(TVariant(std::int32_t{-5}).kind(), TVariant::Kind::Int32);
    EXPECT_EQ(TVariant(std::uint32_t{5}).kind(), TVariant::Kind::UInt32);
    EXPECT_EQ(TVariant(std::int64_t{1} << 40).toInt64(), std::int64_t{1} << 40);
    EXPECT_EQ(TVariant(0.1).toString(), "0.1");
    EXPECT_EQ(TVariant(std::int32_t{-5}).toString(), "-5");
    EXPECT_NE(TVariant(std::int32_t{5}), TVariant(std::uint32_t{5}));
    EXPECT_EQ(TVariant::Null(), TVariant::Null());
    const auto d = EncodeDateTime({2024, 2, 29, 13, 45, 7, 0});
    ASSERT_TRUE(d);
    EXPECT_EQ(TVariant::Date(*d).toString(), "2024-02-29 13:45:07");
}

TEST(DateTime, Epoch) {
    EXPECT_EQ(*EncodeDateTime({1899, 12, 30, 0, 0, 0, 0}), 0.0);
    EXPECT_EQ(*EncodeDateTime({2000, 1, 1, 12, 0, 0, 0}), 36526.5);
    EXPECT_FALSE(EncodeDateTime({2023, 2, 29, 0, 0, 0, 0}));
    EXPECT_EQ(FormatDateTime(*ParseDateTime("2031-12-31 23:59:59")), "2031-12-31 23:59:59");
    EXPECT_FALSE(ParseDateTime("2031-12-31 24:00:00"));
}

TEST(DataBlock, Defaults) {
    TZeredaDataBlock block;
    EXPECT_EQ(block.Valid, 1u);
    EXPECT_EQ(block.Flag, 0u);
    TZeredaRecord record;
    record.setBlockCount(2);
    record.Blocks[0] = std::make_unique<TZeredaDataBlock>();
    record.setBlockCount(1);
    EXPECT_EQ(record.Blocks[0], nullptr);
}

}  // namespace
}  // namespace voz
