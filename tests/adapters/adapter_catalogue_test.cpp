/*
 * Checks the adapter catalogue against fixed expectations: both registries map codes 1..N without
 * gaps, every class's tables stay within the known codecs, sizes and units, and selected classes
 * are compared field by field. Further tests cover request masks, answer-time estimates, address
 * encoding in the hex Settings text and class-specific overrides, each on fresh instances from
 * createAdapter.
 */
#include <gtest/gtest.h>

#include "catalogue_fixture.h"

#include <cstring>
#include <set>
#include <span>

#include "adapters/adapter_registry.h"
#include "adapters/catalogue_adapter.h"
#include "adapters/measure_units.h"
#include "adapters/value_codec.h"

namespace voz {
namespace {

// Each listed parameter index sets its bit; indices must lie in 0..63, because shifting a 64-bit
// value by 64 or more is undefined.
std::uint64_t maskOf(std::initializer_list<int> parameters) {
    std::uint64_t mask = 0;
    for (int p : parameters) mask |= std::uint64_t{1} << p;
    return mask;
}

constexpr auto Series = TConcentratorModel::Zereda44102;
constexpr auto RC = TConcentratorModel::Zereda44102RC;

TEST(AdapterRegistry, CodesRunWithoutGapsInBothModels) {
    // The series registry holds 36 codes and the RC registry 74; index i must carry code i + 1,
    // and every lookup path must return the same class.
    for (const auto& [model, count] : {std::pair{Series, 36}, std::pair{RC, 74}}) {
        ASSERT_EQ(AdapterRegistryCount(model), count);
        for (int i = 0; i < count; ++i) {
            const TAdapterRegistryEntry e = AdapterRegistryEntry(model, i);
            EXPECT_EQ(e.Code, i + 1);
            ASSERT_NE(e.Class, nullptr);
            EXPECT_EQ(AdapterRegistryClass(model, i), e.Class);
            EXPECT_EQ(FindAdapterClass(model, e.Code), e.Class);
        }
        // Indices just past either end give nullptr rather than a neighbouring class.
        EXPECT_EQ(AdapterRegistryClass(model, count), nullptr);
        EXPECT_EQ(AdapterRegistryClass(model, -1), nullptr);
    }
}

TEST(AdapterRegistry, LookUps) {
    struct Case {
        TConcentratorModel model;
        int code;
        const char* name;  // empty: no class
    };
    // Code 26 names different classes in the two models, code 37 exists only in RC, and codes 0
    // and 75 are outside both.
    const Case cases[] = {
        {Series, 26, "TMercury230"},
        {RC, 26, "TDI8"},
        {Series, 37, ""},
        {RC, 37, "TSOET_MAdapter"},
        {Series, 0, ""},
        {RC, 0, ""},
        {Series, 75, ""},
        {RC, 75, ""},
        {Series, 4, "TMultical3B"},
        {RC, 1, "TCT24Adapter"},
        {RC, 74, "TSAE1"},
        {Series, 36, "TC6827M1Adapter"},
    };
    for (const Case& c : cases) {
        const TAdapterClass* found = FindAdapterClass(c.model, c.code);
        // An empty name marks a code that must find no class.
        if (*c.name == '\0') {
            EXPECT_EQ(found, nullptr) << c.code;
        } else {
            ASSERT_NE(found, nullptr) << c.code;
            EXPECT_EQ(found->Name, c.name);
        }
    }
}

// Each class's tables hold what its instances use, within the codecs and units known.
TEST(AdapterCatalogue, EveryClassIsConsistent) {
    std::set<std::string_view> names;
    for (const TAdapterClass& c : AdapterClasses()) {
        // Class names must be unique; any class added to or removed from AdapterClasses() also
        // changes the count of 101 checked at the end.
        EXPECT_TRUE(names.insert(c.Name).second) << c.Name;
        // Every class except the root series adapter must name a parent that the catalogue can
        // find.
        if (c.Name != "TZereda44102SeriesAdapter") {
            EXPECT_NE(FindAdapterClassByName(c.ParentName), nullptr) << c.Name;
        }
        const std::vector<TParameterRow> rows = c.ParameterRows();
        // A class must have at least Count rows; extra rows are allowed.
        EXPECT_GE(rows.size(), static_cast<std::size_t>(c.Count)) << c.Name;
        bool contiguous = true;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const TParameterRow& p = rows[i];
            EXPECT_LE(p.Codec, vcBcdBE) << c.Name << " " << i;
            EXPECT_TRUE(p.Size >= 1 && p.Size <= 8) << c.Name << " " << i;
            // The group and unit bounds are ASSERTs because the lines below index MeasureGroups
            // and its Measures with these values.
            ASSERT_LT(p.MeasureGroup, MeasureGroups.size()) << c.Name << " " << i;
            ASSERT_LT(p.Measure1, 16) << c.Name << " " << i;
            ASSERT_LT(p.Measure2, 16) << c.Name << " " << i;
            // Rows not marked Ours skip both the unit check and the contiguity check.
            if (!p.Ours) continue;
            // Our rows name units that exist, except the power factors of the meter family
            // whose documented rows carry unit 1 of the count group.
            const TMeasures& units = MeasureGroups[p.MeasureGroup].Measures;
            if (p.MeasureGroup != 1) {
                // A Factor of -1 marks a unit slot that names no real unit in the group.
                EXPECT_NE(units[p.Measure1].Factor, -1) << c.Name << " " << i;
                EXPECT_NE(units[p.Measure2].Factor, -1) << c.Name << " " << i;
            }
            // Each of our rows must start where the previous row ends, whether or not that row is
            // ours; a row at offset 15 with size 4 must be followed at 19.
            if (i > 0) {
                const TParameterRow& q = rows[i - 1];
                contiguous &= p.Offset == q.Offset + q.Size;
            }
        }
        EXPECT_TRUE(contiguous) << c.Name;
        for (std::uint8_t g : c.Groups) EXPECT_LE(g, 39) << c.Name;
        // An instance built with a null owner must agree with its class on Count and group-table
        // length, and its Settings must be 42 characters (21 bytes as hex pairs).
        const auto adapter = c.Create(nullptr);
        EXPECT_EQ(adapter->Count, c.Count) << c.Name;
        EXPECT_EQ(adapter->GetGroupTable().size(), c.Groups.size()) << c.Name;
        EXPECT_EQ(adapter->Settings.size(), 42u) << c.Name;
    }
    EXPECT_EQ(names.size(), 101u);
}

// One parameter row as printed.
struct ExpectedParameter {
    const char* name;
    const char* code;
    int offset, size, codec, kind, setting, group, m1, m2, varType;
    double multiplier;
};

void expectParameters(const TZereda44102SeriesAdapter& a, std::span<const ExpectedParameter> rows) {
    // The table must list exactly Count rows, and each row is compared with Parameters[i] field by
    // field; a freshly created adapter must also have InBase 0 and Addend 0 on every row.
    ASSERT_EQ(a.Count, static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ExpectedParameter& r = rows[i];
        const TAdapterParameter& p = a.Parameters[i];
        EXPECT_EQ(p.Name, r.name) << i;
        EXPECT_EQ(p.Code, r.code) << i;
        EXPECT_EQ(p.Offset, r.offset) << i;
        EXPECT_EQ(p.Size, r.size) << i;
        EXPECT_EQ(p.Codec, r.codec) << i;
        EXPECT_EQ(p.ValueKind, r.kind) << i;
        EXPECT_EQ(p.SettingFlag, r.setting) << i;
        EXPECT_EQ(p.MeasureGroup, r.group) << i;
        EXPECT_EQ(p.Measure1, r.m1) << i;
        EXPECT_EQ(p.Measure2, r.m2) << i;
        EXPECT_EQ(p.VarType, r.varType) << i;
        EXPECT_EQ(p.Multiplier, r.multiplier) << i;
        EXPECT_EQ(p.InBase, 0) << i;
        EXPECT_EQ(p.Addend, 0.0) << i;
    }
}

TEST(AdapterCatalogue, Mercury230FieldByField) {
    // The rows are contiguous: each offset is the previous offset plus its size, ending with the
    // 3-byte row at offset 125.
    const ExpectedParameter rows[] = {
        {"Серийный номер", "SN", 0, 4, 0, 3, 1, 0, 0, 0, 3, 1},
        {"Дата выпуска", "Dt", 4, 3, 0, 3, 1, 0, 0, 0, 3, 1},
        {"Версия ПО", "V", 7, 3, 0, 3, 1, 0, 0, 0, 5, 0.01},
        {"Адрес", "A", 10, 1, 1, 3, 1, 0, 0, 0, 3, 1},
        {"Код состояния", "KC", 11, 4, 1, 3, 1, 0, 0, 0, 3, 1},
        {"Активная энергия", "A", 15, 4, 1, 1, 1, 2, 9, 9, 5, 0.001},
        {"Реактивная энергия", "R", 19, 4, 1, 1, 1, 2, 13, 13, 5, 0.001},
        {"Активная энергия, тариф 1", "A1", 23, 4, 1, 1, 1, 2, 9, 9, 5, 0.001},
        {"Реактивная энергия, тариф 1", "R1", 27, 4, 1, 1, 1, 2, 13, 13, 5, 0.001},
        {"Активная энергия, тариф 2", "A2", 31, 4, 1, 1, 1, 2, 9, 9, 5, 0.001},
        {"Реактивная энергия, тариф 2", "R2", 35, 4, 1, 1, 1, 2, 13, 13, 5, 0.001},
        {"Активная энергия, тариф 3", "A3", 39, 4, 1, 1, 1, 2, 9, 9, 5, 0.001},
        {"Реактивная энергия, тариф 3", "R3", 43, 4, 1, 1, 1, 2, 13, 13, 5, 0.001},
        {"Активная энергия, тариф 4", "A4", 47, 4, 1, 1, 1, 2, 9, 9, 5, 0.001},
        {"Реактивная энергия, тариф 4", "R4", 51, 4, 1, 1, 1, 2, 13, 13, 5, 0.001},
        {"Вариант исполнения", "V", 55, 3, 1, 0, 1, 0, 0, 0, 3, 1},
        {"Код состояния тарификатора", "", 58, 1, 1, 0, 1, 0, 0, 0, 3, 1},
        {"Активная мощность", "P", 59, 3, 3, 0, 1, 8, 0, 0, 5, 0.01},
        {"Активная мощность по фазе 1", "P1", 62, 3, 3, 0, 1, 8, 0, 0, 5, 0.01},
        {"Активная мощность по фазе 2", "P2", 65, 3, 3, 0, 1, 8, 0, 0, 5, 0.01},
        {"Активная мощность по фазе 3", "P3", 68, 3, 3, 0, 1, 8, 0, 0, 5, 0.01},
        {"Реактивная мощность", "Q", 71, 3, 3, 0, 1, 8, 4, 4, 5, 0.01},
        {"Реактивная мощность по фазе 1", "Q1", 74, 3, 3, 0, 1, 8, 4, 4, 5, 0.01},
        {"Реактивная мощность по фазе 2", "Q2", 77, 3, 3, 0, 1, 8, 4, 4, 5, 0.01},
        {"Реактивная мощность по фазе 3", "Q3", 80, 3, 3, 0, 1, 8, 4, 4, 5, 0.01},
        {"Полная мощность", "S", 83, 3, 1, 0, 1, 8, 8, 0, 5, 0.01},
        {"Полная мощность по фазе 1", "S1", 86, 3, 1, 0, 1, 8, 8, 8, 5, 0.01},
        {"Полная мощность по фазе 2", "S2", 89, 3, 1, 0, 1, 8, 8, 8, 5, 0.01},
        {"Полная мощность по фазе 3", "S3", 92, 3, 1, 0, 1, 8, 8, 8, 5, 0.01},
        {"Напряжение фазы 1", "U1", 95, 3, 1, 0, 1, 11, 0, 0, 5, 0.01},
        {"Напряжение фазы 2", "U2", 98, 3, 1, 0, 1, 11, 0, 0, 5, 0.01},
        {"Напряжение фазы 3", "U3", 101, 3, 1, 0, 1, 11, 0, 0, 5, 0.01},
        {"Ток фазы 1", "I1", 104, 3, 1, 0, 1, 10, 0, 0, 5, 0.001},
        {"Ток фазы 2", "I2", 107, 3, 1, 0, 1, 10, 0, 0, 5, 0.001},
        {"Ток фазы 3", "I3", 110, 3, 1, 0, 1, 10, 0, 0, 5, 0.001},
        {"Kоэффициент мощности", "K", 113, 3, 1, 0, 1, 1, 1, 1, 5, 0.001},  // Latin K
        {"Kоэффициент мощности 1", "K1", 116, 3, 1, 0, 1, 1, 1, 1, 5, 0.001},
        {"Kоэффициент мощности 2", "K2", 119, 3, 1, 0, 1, 1, 1, 1, 5, 0.001},
        {"Kоэффициент мощности 3", "K3", 122, 3, 1, 0, 1, 1, 1, 1, 5, 0.001},
        {"Частота сети", "f", 125, 3, 1, 0, 1, 13, 0, 0, 5, 0.01},
    };
    const auto a = createAdapter("TMercury230");
    EXPECT_EQ(a->Attributes.Caption, "Эл. сч. Меркурий 230AR");
    EXPECT_EQ(a->Count, 40);
    EXPECT_EQ(a->Timeout, 6);
    EXPECT_EQ(a->Attempts, 4);
    EXPECT_EQ(a->Address, 1);
    EXPECT_EQ(a->BaudIndex, 3);
    // Base adapters start with 42 zero characters, so this checks the bytes 4..9 (hex characters
    // 8..19) that this class presets.
    EXPECT_EQ(a->Settings.substr(8, 12), "030507020406");
    // 128 is the end of the last row: offset 125 plus size 3.
    EXPECT_EQ(a->GetDataSize(false), 128);
    expectParameters(*a, rows);
    // The table holds one group byte per parameter, 40 in all.
    EXPECT_EQ(a->GetGroupTable(),
              std::string("\x01\x01\x02\x03\x04\x05\x05\x06\x06\x07\x07\x08\x08\x09\x09\x0A\x0B"
                          "\x0C\x0C\x0C\x0C\x0D\x0D\x0D\x0D\x0E\x0E\x0E\x0E\x0F\x0F\x0F\x10\x10"
                          "\x10\x11\x11\x11\x11\x12",
                          40));
}

TEST(AdapterCatalogue, Multical3BFieldByField) {
    const ExpectedParameter rows[] = {
        {"Серийный номер", "SN", 0, 3, 0, 1, 1, 0, 0, 0, 3, 1},
        {"Код программы", "Pr", 3, 3, 0, 1, 1, 0, 0, 0, 3, 1},
        {"Код конфигурации FF-GG", "C ", 6, 2, 0, 1, 1, 0, 0, 0, 3, 1},
        {"Дата", "Dt", 8, 3, 0, 1, 0, 0, 0, 0, 7, 1},
        {"Наработка", "H ", 11, 3, 0, 1, 0, 0, 0, 0, 3, 1},
        {"Энергия", "E ", 14, 5, 2, 1, 0, 2, 0, 3, 5, 1},
        {"Объем", "V ", 19, 5, 2, 1, 0, 3, 0, 0, 5, 1},
        {"Мощность", "P ", 24, 5, 2, 0, 0, 8, 0, 2, 5, 1},
        {"Расход", "F ", 29, 5, 2, 0, 0, 6, 0, 1, 5, 1},
        {"Эл. сч. А", "Va", 34, 5, 2, 1, 0, 3, 0, 0, 5, 1},
        {"Эл. сч. Б", "Vb", 39, 5, 2, 1, 0, 3, 0, 0, 5, 1},
        {"Температура подающей", "t1", 44, 4, 2, 0, 0, 5, 0, 0, 5, 1},
        {"Температура обратной", "t2", 48, 4, 2, 0, 0, 5, 0, 0, 5, 1},
        {"Код ошибки MC-3", "Er", 52, 2, 1, 3, 0, 0, 0, 0, 3, 1},
    };
    const auto a = createAdapter("TMultical3B");
    EXPECT_EQ(a->Attributes.Caption, "Multical-III 66B");
    EXPECT_EQ(a->Count, 14);
    EXPECT_EQ(a->Timeout, 120);
    EXPECT_EQ(a->Attempts, 5);
    EXPECT_EQ(a->Address, 0);
    EXPECT_EQ(a->BaudIndex, 0);
    expectParameters(*a, rows);
    // The explicit length of 14 is needed because the literal contains zero bytes, which would
    // otherwise end the string at the first one.
    EXPECT_EQ(a->GetGroupTable(), std::string("\0\0\0\0\1\1\1\1\1\0\0\1\1\1", 14));
}

TEST(AdapterCatalogue, RequestMasks) {
    struct Case {
        const char* name;
        const char* adapter;
        std::uint64_t mask;
        const char* text;
    };
    // GetRequestMask turns a bitmask of parameter indices into a 10-character hex text. The cases
    // show that bits past the table are ignored, that rules pass to derived classes, and that some
    // parameters pull in the others they depend on.
    const Case cases[] = {
        {"nothing requested", "TMercury230", 0, "0000000000"},
        {"one tariff's energies share a request", "TMercury230", maskOf({5, 6}), "2000000000"},
        {"all 40 parameters: requests 1..18", "TMercury230", (1ULL << 40) - 1, "FEFF070000"},
        {"bits beyond the table add nothing", "TMercury230", 1ULL << 63, "0000000000"},
        {"table 4, 4, 0, 1", "TPSC3_4Adapter", maskOf({0, 1}), "1000000000"},
        {"sum pulls in the tariffs", "TPSC3_4Adapter", maskOf({6}), "0F00000000"},
        {"inherited by a derived meter", "TSEB2AAdapter", maskOf({6}), "0F00000000"},
        {"month archive has the series rule only", "TPSC3_4ArchMonthAdapter", maskOf({6}),
         "0100000000"},
        {"month sum pulls in the four tariffs", "TPSC3_4ArchMonthPAdapter", maskOf({4}),
         "0F00000000"},
        {"energy pulls in date and time", "TC6823Adapter", maskOf({5}), "1C00000000"},
        {"entries beyond the table add nothing", "TC6827Adapter", maskOf({5}), "0000000000"},
        {"extended range", "TC6850Adapter", maskOf({28}), "0C02000000"},
    };
    for (const Case& c : cases) {
        // A new adapter per case keeps one case's state from affecting the next.
        EXPECT_EQ(createAdapter(c.adapter)->GetRequestMask(c.mask), c.text) << c.name;
    }
}

TEST(AdapterCatalogue, AnswerTimes) {
    struct Case {
        const char* name;
        const char* adapter;
        std::int32_t low, high;
        int timeout, attempts;
        int ms;
    };
    // The expected figures fit 200 ms, plus 1200 ms per request at timeout 6 or 8000 ms per
    // request at timeout 40, plus 2400 ms for opening a connection; one request gives 200 + 1200 +
    // 2400 = 3800. A group needed twice is counted once.
    const Case cases[] = {
        {"connection opening added", "TMercury230", 1, 0, 6, 4, 3800},
        {"all requests", "TMercury230", -1, 16777215, 6, 4, 200 + 18 * 1200 + 2400},
        {"RC meter adds it without a request too", "TMercury230AR", 0, 0, 6, 4, 2600},
        {"two distinct groups", "TMultical3B", 0x11, 0, 40, 4, 16200},
        {"one group twice", "TMultical3B", 0x3, 0, 40, 4, 8200},
        {"nothing requested", "TMultical3B", 0, 0, 40, 4, 200},
    };
    for (const Case& c : cases) {
        auto a = createAdapter(c.adapter);
        // Timeout and Attempts are overwritten so the expected times do not depend on class
        // defaults.
        a->Timeout = static_cast<std::uint8_t>(c.timeout);
        a->Attempts = static_cast<std::uint8_t>(c.attempts);
        EXPECT_EQ(a->GetAnswerTime(c.low, c.high), c.ms) << c.name;
    }
}

TEST(AdapterCatalogue, AddressKeptInTheSettings) {
    struct Case {
        const char* adapter;
        int address;
        const char* settingsStart;
        int readBack;
    };
    // Each class writes the address into Settings in its own encoding as hex text. 300 is 0x012C,
    // written low byte first as 2C01, and 123456 becomes 563412 as packed decimal pairs, low pair
    // first. The first class keeps only three digits, so 1234 reads back as 234.
    const Case cases[] = {
        {"TPSC3_4Adapter", 1234, "323334", 234},
        {"TPSC3Adapter", 5, "303035", 5},
        {"TSEB2BAdapter", 99, "9900000000000000", 99},
        {"TMercury", 300, "2C0100000000", 300},
        {"TMercury200W", 300, "2C01000000000000", 300},
        {"TC6850Adapter", 42, "3432000000000000", 42},
        {"TCT2", 70000, "70110100", 70000},
        {"TTERM02Adapter", 513, "0102", 513},
        {"TEE8005", 123456, "563412", 123456},
    };
    for (const Case& c : cases) {
        auto a = createAdapter(c.adapter);
        a->SetAddress(c.address);
        EXPECT_EQ(a->Settings.substr(0, std::strlen(c.settingsStart)), c.settingsStart)
            << c.adapter;
        EXPECT_EQ(a->GetAddress(), c.readBack) << c.adapter;
        // SetAddress also renews the caption, which must end in № followed by the address as read
        // back.
        EXPECT_TRUE(a->Attributes.Caption.ends_with("№" + std::to_string(c.readBack))) << c.adapter;
    }
}

TEST(AdapterCatalogue, ReadOnlyAddressesComeFromTheSettings) {
    struct Case {
        const char* adapter;
        std::size_t settingsByte;
    };
    // These classes take their address from Settings at the given byte; SetAddress still stores
    // Address, but GetAddress ignores it.
    for (const Case& c :
         {Case{"TMercury201PLC", 2}, Case{"TMercury230PLCGroup", 4}, Case{"TPLCTimerAdapter", 0}}) {
        auto a = createAdapter(c.adapter);
        // Each byte is two hex characters, so byte n starts at character 2n; 3412 is 0x1234 stored
        // low byte first.
        a->Settings.replace(2 * c.settingsByte, 4, "3412");
        EXPECT_EQ(a->GetAddress(), 0x1234) << c.adapter;
        a->SetAddress(9);
        EXPECT_EQ(a->Address, 9) << c.adapter;
        EXPECT_EQ(a->GetAddress(), 0x1234) << c.adapter;
    }
}

TEST(AdapterCatalogue, AddressTextThatIsNoNumberReadsAsZero) {
    auto psc = createAdapter("TPSC3_4Adapter");
    EXPECT_EQ(psc->GetAddress(), 0);  // zero bytes
    // Replacing the first three bytes with text that is not a number must also read as 0 rather
    // than fail.
    psc->Settings.replace(0, 6, "3A3132");
    EXPECT_EQ(psc->GetAddress(), 0);
}

TEST(AdapterCatalogue, Set2QStoresPowersOneByteWider) {
    auto a = createAdapter("TSet2AdapterQ");
    // Marking both powers in base makes GetDataSize(true) count them; 8 for two rows of Size 3
    // shows that each is stored as four bytes.
    a->Parameters[12].InBase = 1;
    a->Parameters[13].InBase = 1;
    EXPECT_EQ(a->Parameters[12].Size, 3);
    EXPECT_EQ(a->GetDataSize(true), 8);
    TResultCode result = results::Ok;
    const auto block = a->ParseRecord(
        "010000FF"
        "020000FF",
        result);
    ASSERT_NE(block, nullptr);
    const TVariant s = block->Values[12].Value;
    const TVariant s1 = block->Values[13].Value;
    EXPECT_EQ(s, TVariant(1.0));
    EXPECT_EQ(s1, TVariant(2.0));  // four bytes after S, not three
    EXPECT_EQ(a->Parameters[13].Value, s1);
    // Parameter 0 is not in base, so the record supplies no value for it and it stays null.
    EXPECT_TRUE(block->Values[0].Value.isNull());
}

TEST(AdapterCatalogue, OwnOperations) {
    // These archive adapters report ArchiveMode -1, while the plain meter reports 0.
    EXPECT_EQ(createAdapter("TPSC3_4Arch30mAdapter")->ArchiveMode(), -1);
    EXPECT_EQ(createAdapter("TSET4TMArchDayAdapter")->ArchiveMode(), -1);
    EXPECT_EQ(createAdapter("TMercury230M220DayArch")->ArchiveMode(), -1);
    EXPECT_EQ(createAdapter("TMercury230")->ArchiveMode(), 0);
    const auto di256 = createAdapter("TDI256");
    // Count can be smaller than the parameter array: entry 32 exists and the group table has 33
    // entries while Count is 4.
    EXPECT_EQ(di256->Count, 4);
    EXPECT_EQ(di256->Parameters[32].Name, "Регистр 32");
    EXPECT_EQ(di256->GetGroupTable().size(), 33u);
    const auto month = createAdapter("TPSC3_4ArchMonthPAdapter");
    // This month adapter inserts a 6-byte sum at index 4, so its year field sits 6 bytes later
    // than in the plain month adapter.
    EXPECT_EQ(month->Parameters[4].Name, "Сумма по тарифам");
    EXPECT_EQ(month->Parameters[4].Codec, vcFloatBcd);
    EXPECT_EQ(month->Parameters[4].Offset, 24);
    EXPECT_EQ(month->Parameters[4].Size, 6);
    EXPECT_EQ(month->Parameters[5].Name, "Год");
    EXPECT_EQ(month->Parameters[5].Offset,
              createAdapter("TPSC3_4ArchMonthAdapter")->Parameters[4].Offset + 6);
    const auto rc = createAdapter("TMercury230ART2_RC");
    // Its preset settings are one byte longer than the plain meter's, with an extra 01 ahead of
    // the same bytes.
    EXPECT_EQ(rc->Settings.substr(8, 14), "01030507020406");
    EXPECT_EQ(createAdapter("TSETAdapter")->Attributes.Caption, "Эл. сч. СЭT-4ТМ-I");  // Latin T
}

}  // namespace
}  // namespace voz
