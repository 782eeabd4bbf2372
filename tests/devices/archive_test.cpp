/*
 * Unit tests of the 4410.2 and 4410.2RC archive code, run on virtual time. ArchiveTest gives the
 * device and a simulated concentrator the same adapter configuration through configure, then
 * checks the request bodies the device sends and the records it decodes. Each body is captured
 * without its first two bytes. The concentrator behaviour is built lazily from config on the first
 * frame and dropped by configure, so a test must configure before it reads. RcArchiveTest has no
 * simulator: it sends the fixed body `answer` back to every request, then checks the requests and
 * how each kind of base is decoded.
 */
#include <gtest/gtest.h>

#include "adapters/adapter_registry.h"
#include "adapters/catalogue_adapter.h"
#include "concentrator_replies.h"
#include "devices/zereda.h"
#include "sim/concentrator_behaviour.h"
#include "sim/simulated_concentrator.h"

namespace voz {
namespace {

using namespace zereda;
using Reply = test::DeviceRig::Reply;

constexpr int At2 = 12;   // serial number (4 bytes BCD), temperature (2 bytes signed)
constexpr int Psc34 = 2;  // date, time (3 bytes each), five energies (4 bytes each)

// Test helpers that unwrap the parse result with value(), so every literal passed to them must
// parse.
Bytes hex(std::string_view text) {
    return fromHex(text).value();
}

TDateTime at(const char* text) {
    return ParseDateTime(text).value();
}

// Adapters of the 4410.2 registry by code, with the parameters stored in records.
struct StoredAdapter {
    // Adapter code looked up in the 4410.2 registry.
    int code;
    // Indexes into the adapter's Parameters whose InBase flag is set, that is, the values stored
    // in each record.
    std::vector<int> inBase;
};

// Each adapter's class is looked up and used without a null check, so every code must exist in the
// registry. All InBase flags are cleared before the listed ones are set. Adapters are appended, so
// an adapter's index is its position across all calls, and callers that reconfigure must clear the
// list first.
void addAdapters(TAdaptersEprom& config, const std::vector<StoredAdapter>& adapters) {
    for (const StoredAdapter& stored : adapters) {
        auto adapter =
            FindAdapterClass(TConcentratorModel::Zereda44102, stored.code)->Create(&config);
        adapter->Attributes.Code = static_cast<std::uint8_t>(stored.code);
        adapter->ClearInBase();
        for (int j : stored.inBase) adapter->Parameters[static_cast<std::size_t>(j)].InBase = 1;
        config.Adapters.push_back(std::move(adapter));
    }
}

// A 4410.2 device on virtual time and a simulated concentrator holding the same configuration,
// answering 20 ms after each request.
struct ArchiveTest : ::testing::Test {
    test::DeviceRig rig;
    sim::ConcentratorConfig config;
    std::unique_ptr<sim::ConcentratorBehaviour> behaviour;
    TZereda44102 device{rig.loop};
    // Request bodies seen by the simulator, without their first two bytes, in the order sent.
    std::vector<Bytes> requests;
    // Texts of dmStart detail events only: the record, block and adapter progress messages.
    std::vector<std::string> progress;

    // Current record 99 leaves record 100 past the end, which AFailedBlockEndsTheRead relies on.
    // After setTimeOut(1) the poll test expects TimeOutMs to be 1000.
    ArchiveTest() {
        config.model = Model::Zereda44102;
        config.eprom.resize(8192);
        config.currentRecord = 99;
        device.setPort(&rig.port);
        rig.target = &device;
        device.DeviceId = 1;
        device.Transactions = 2;
        device.setTimeOut(1);
        device.OnDetailedInfo = [this](TCustomDevice&, TDeviceDetailMode mode,
                                       const std::string& text, int) {
            if (mode == TDeviceDetailMode::dmStart) progress.push_back(text);
        };
        rig.respond = [this](const Bytes& frame) { return simulate(frame); };
    }

    // Both sides get the configuration of `adapters`.
    void configure(const std::vector<StoredAdapter>& adapters) {
        // The device's own EPROM gets the adapters, and its image, as hex text, goes into the
        // simulator. Half the text length is the byte count replaced at offset 0.
        addAdapters(device.Eprom(), adapters);
        std::string image;
        ASSERT_TRUE(device.Eprom().BuildImage(image).ok());
        config.eprom.replace(0, image.size() / 2, *fromHex(image));
        // As the device holds a configuration it read.
        ASSERT_TRUE(device.ParseConfiguration(image));
        // The next frame rebuilds the behaviour from the new EPROM rather than keeping the old
        // one.
        behaviour.reset();
    }

    std::vector<Reply> simulate(const Bytes& frame) {
        // Replies are scheduled 20 ms after each request.
        if (!behaviour) behaviour = std::make_unique<sim::ConcentratorBehaviour>(config);
        return test::ConcentratorReplies(*behaviour, frame, 20, [this](const Bytes& body) {
            requests.push_back(body.substr(2));
        });
    }
};

// Each record is fetched in requests of at most BlockSize bytes, and every request names the
// record, an offset and a length.
TEST_F(ArchiveTest, RecordsAreReadInBlocksOfBlockSize) {
    struct Case {
        const char* name;
        std::vector<StoredAdapter> adapters;
        std::uint16_t blockSize;
        std::vector<std::uint8_t> blocks;
        bool numbered;
    };
    const std::vector<int> at2{0, 1};
    // Record lengths are 5 date bytes + status + one flag byte + stored data + check. Four AT-2
    // with 6 bytes each and a PSC giving two 4-byte energies make 24 + 8 + 8 = 40, read as 32 then
    // 8. One AT-2 gives 14, no parameters gives 8, and 6 + 6 data bytes give 20, which is ten
    // blocks of 2.
    const Case cases[] = {
        {"40 bytes in 32 and 8",
         {{At2, at2}, {At2, at2}, {At2, at2}, {At2, at2}, {Psc34, {2, 3}}},
         32,
         {32, 8},
         false},
        {"one adapter in one block", {{At2, at2}}, 32, {14}, false},
        {"no stored parameters", {{At2, {}}, {At2, {}}}, 32, {8}, false},
        {"seven blocks are not numbered", {{At2, at2}}, 2, {2, 2, 2, 2, 2, 2, 2}, false},
        {"ten blocks are numbered",
         {{At2, at2}, {Psc34, {0, 1}}},
         2,
         {2, 2, 2, 2, 2, 2, 2, 2, 2, 2},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // configure appends, so the adapters of the previous case are removed first.
        device.Eprom().ClearAdapters();
        configure(c.adapters);
        device.BlockSize = c.blockSize;
        requests.clear();
        progress.clear();
        const auto record = device.ReadRecord(7);
        ASSERT_TRUE(record) << device.Result().Text;
        EXPECT_EQ(device.Result(), results::Ok);
        EXPECT_EQ(record->Number, 7u);
        ASSERT_EQ(requests.size(), c.blocks.size());
        std::uint16_t offset = 0;
        for (std::size_t k = 0; k < c.blocks.size(); ++k) {
            // Offsets advance by the previous block's length: for the 40-byte case, requests at
            // offsets 0 and 32.
            EXPECT_EQ(requests[k],
                      Bytes(1, RecordBlock) + RecordBlockParameters({7, offset, c.blocks[k]}));
            offset = static_cast<std::uint16_t>(offset + c.blocks[k]);
        }
        // The blocks together cover exactly the record length, with no overlap or gap.
        EXPECT_EQ(offset, device.Eprom().GetRecordLength());
        // The progress text shows the record number plus one: record 7 is shown as 8.
        EXPECT_EQ(progress.front(), "Чтение записи № 8");
        const auto numbered =
            std::count_if(progress.begin(), progress.end(),
                          [](const std::string& t) { return t.starts_with("Блок №"); });
        // Seven blocks give no per-block texts while ten give one per block, numbered from 1.
        EXPECT_EQ(numbered, c.numbered ? static_cast<long>(c.blocks.size()) : 0);
        if (c.numbered) {
            EXPECT_EQ(progress.back(), "Блок №" + std::to_string(c.blocks.size()));
        }
    }
}

TEST_F(ArchiveTest, RecordValuesTimeAndFlagsAreDecoded) {
    configure({{At2, {0, 1}}, {Psc34, {2}}});
    // A separate archive model fed the same EPROM gives the expected time of record 9.
    sim::SimulatedArchive archive;
    archive.configure(config.eprom);
    const auto record = device.ReadRecord(9);
    ASSERT_TRUE(record) << device.Result().Text;
    EXPECT_EQ(FormatDateTime(record->Time), FormatDateTime(archive.timeOf(9)));
    EXPECT_EQ(record->ComputedCheck, record->StoredCheck);
    ASSERT_EQ(record->Blocks.size(), 2u);
    auto& first = static_cast<TZeredaDataBlock&>(*record->Blocks[0]);
    // Record 9 of adapter 0: BCD bytes 09 12 15 18, then 21 24.
    EXPECT_EQ(first.Values[0].Text, "Серийный номер");
    // BCD bytes 09 12 15 18 are read with the first byte least significant: 18151209.
    EXPECT_EQ(first.Values[0].Value.toInt64(), 18151209);
    // The temperature bytes 21 24 are read little-endian: 0x2421.
    EXPECT_EQ(first.Values[1].Value.toInt64(), 0x2421);
    // The simulator marks the first adapter of every tenth record as not polled.
    EXPECT_EQ(first.Flag, 0u);
    EXPECT_EQ(first.Valid, 1u);
    EXPECT_EQ(first.Time, record->Time);
    auto& second = static_cast<TZeredaDataBlock&>(*record->Blocks[1]);
    EXPECT_EQ(second.Flag, 1u);
    // The PSC stores only parameter 2, so its unstored date stays null.
    EXPECT_TRUE(second.Values[0].Value.isNull());
    // Bytes 16 19 22 25 are read little-endian as a plain unsigned number, not BCD.
    EXPECT_EQ(second.Values[2].Value.toInt64(), 0x25221916);  // unsigned, from 9 + 7
}

// Records of two adapters (no stored parameters): date, status, one flag byte, check (less
// `checkOff` than it should be).
std::string record44102(std::string_view firstSix, int checkOff = 0) {
    // Five BCD date bytes (year to minute) and a status byte, then flag byte 03 and the check. A
    // checkOff of 1 stores a check one below the computed one.
    Bytes bytes = hex(firstSix) + '\x03';
    return toHex(bytes + static_cast<char>(RecordCheck(bytes) - checkOff));
}

TEST_F(ArchiveTest, DecodeChecksLengthCheckByteAndDate) {
    configure({{At2, {}}, {At2, {}}});
    struct Case {
        const char* name;
        std::string text;
        TResultCode result;
        bool record;
        std::size_t blocks;
        const char* time;
    };
    const std::string badCheck = record44102("2603151230A5", 1);
    // A bad check or date still returns a record, with no blocks and a zero time (1899-12-30). A
    // wrong length or non-hex text returns none. The two-digit year 89 decodes as 2089 and 90 as
    // 1990.
    const Case cases[] = {
        {"good", record44102("2603151230A5"), results::Ok, true, 2, "2026-03-15 12:30:00"},
        {"check one less", badCheck, records::BadCheck, true, 0, "1899-12-30 00:00:00"},
        {"short text", record44102("2603151230A5").substr(2), records::BadLength, false, 0, ""},
        {"not hex", std::string(16, 'G'), records::BadLength, false, 0, ""},
        {"month 13", record44102("2613151230A5"), records::BadDate, true, 0, "1899-12-30 00:00:00"},
        {"hour not BCD", record44102("26031512A0A5"), records::BadDate, true, 0,
         "1899-12-30 00:00:00"},
        {"year 89", record44102("8901010000A5"), results::Ok, true, 2, "2089-01-01 00:00:00"},
        {"year 90", record44102("9001010000A5"), results::Ok, true, 2, "1990-01-01 00:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto record = device.DecodeRecord(c.text);
        EXPECT_EQ(device.Result(), c.result);
        ASSERT_EQ(record != nullptr, c.record);
        if (!record) continue;
        EXPECT_EQ(std::count_if(record->Blocks.begin(), record->Blocks.end(),
                                [](const auto& b) { return b != nullptr; }),
                  static_cast<long>(c.blocks));
        EXPECT_EQ(FormatDateTime(record->Time), c.time);
        // The stored check is the eighth and last byte, read even when decoding fails.
        EXPECT_EQ(record->StoredCheck, byteAt(*fromHex(c.text), 7));
    }
    // The stored and the computed check differ by the one the record lacks.
    const auto bad = device.DecodeRecord(badCheck);
    EXPECT_EQ(bad->ComputedCheck, bad->StoredCheck + 1);
}

// With DecodeBadCheckRecords set, a bad check no longer hides the blocks, but BadCheck is still
// the result. When check and date are both bad, BadCheck is reported and, with no date, there are
// no blocks.
TEST_F(ArchiveTest, ABadCheckRecordIsDecodedWhenAskedAndStillReported) {
    configure({{At2, {}}, {At2, {}}});
    device.DecodeBadCheckRecords = true;
    struct Case {
        const char* name;
        std::string text;
        TResultCode result;
        std::size_t blocks;
        const char* time;
    };
    const Case cases[] = {
        {"bad check", record44102("2603151230A5", 1), records::BadCheck, 2, "2026-03-15 12:30:00"},
        {"bad check and date", record44102("2613151230A5", 1), records::BadCheck, 0,
         "1899-12-30 00:00:00"},
        {"good", record44102("2603151230A5"), results::Ok, 2, "2026-03-15 12:30:00"},
        {"bad date", record44102("2613151230A5"), records::BadDate, 0, "1899-12-30 00:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto record = device.DecodeRecord(c.text);
        EXPECT_EQ(device.Result(), c.result);
        ASSERT_TRUE(record);
        EXPECT_EQ(std::count_if(record->Blocks.begin(), record->Blocks.end(),
                                [](const auto& b) { return b != nullptr; }),
                  static_cast<long>(c.blocks));
        EXPECT_EQ(FormatDateTime(record->Time), c.time);
        if (c.blocks != 0) {
            // Status is the sixth byte, A5, of every case that decoded.
            EXPECT_EQ(record->Status, 0xA5);
        }
    }
}

TEST_F(ArchiveTest, FindRecordSendsTheTimeAndAnswersTheNumber) {
    configure({{At2, {0}}});
    // A zero time returns -1 without any request.
    EXPECT_EQ(device.FindRecord(0), -1);
    EXPECT_TRUE(requests.empty());
    // One poll a day from 2026-01-01: record 5 is the fifth day's.
    EXPECT_EQ(device.FindRecord(at("2026-01-06 00:00:00")), 5);
    // The request ends with the time's year-to-second BCD bytes 26 01 06 00 00 00.
    EXPECT_EQ(requests.back(), hex("0D06260106000000"));
    // A time inside day 5 still answers record 5.
    EXPECT_EQ(device.FindRecord(at("2026-01-05 23:59:00")), 5);
    EXPECT_EQ(device.FindRecord(at("2030-01-01 00:00:00")), -1);
    EXPECT_EQ(device.Result(), results::NoData);
}

TEST_F(ArchiveTest, AnAdapterPollWaitsForItsAnswerTime) {
    configure({{At2, {0, 1}}, {Psc34, {}}});
    // AT-2: two request groups, time-out 20 × 50 ms, four attempts: 8200 ms more.
    const auto timeAllowed = device.Eprom().Adapters[0]->GetAnswerTime(-1, 0xFFFFFF);
    EXPECT_EQ(timeAllowed, 8200);
    rig.respond = [this](const Bytes& frame) {
        auto replies = simulate(frame);
        // 9000 ms is past the 1000 ms time-out but within the 9200 ms the poll allows, 1000 +
        // 8200, so one request must do.
        for (auto& r : replies) r.afterMs = 9000;
        return replies;
    };
    const auto block = device.ReadAdapter(0);
    ASSERT_TRUE(block) << device.Result().Text;
    EXPECT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests.back(), hex("0600"));
    EXPECT_EQ(block->Values[0].Value.toInt64(), 9060300);
    // The time-out is back to its set value after the poll.
    EXPECT_EQ(device.TimeOutMs, 1000u);
    EXPECT_EQ(progress.back(), "Опрос адаптера #0 (Адаптер AT-2 №1)");
}

TEST_F(ArchiveTest, AnAdapterBeyondTheListIsStillAsked) {
    // Only adapter 0 exists, so index 5 has no name in the progress text, yet the request still
    // goes out and the concentrator's refusal becomes the result.
    configure({{At2, {0}}});
    const auto block = device.ReadAdapter(5);
    EXPECT_FALSE(block);
    EXPECT_EQ(requests.back(), hex("0605"));
    EXPECT_EQ(progress.back(), "Опрос адаптера #5 ()");
    EXPECT_EQ(device.Result(), results::BadCommandParameters);
}

TEST_F(ArchiveTest, ArchiveInfoOfThe44102) {
    configure({{At2, {0, 1}}});
    device.Eprom().MaxRecords = 1000;
    TArchiveInfo info;
    ASSERT_TRUE(device.ArchiveInfo(0, info));
    // Length 14 is 5 + 1 + 1 + 6 + 1 for one AT-2 storing both values. 14000 is 14 × 1000 records,
    // and 99 is the simulator's current record.
    EXPECT_EQ(info, (TArchiveInfo{14, 0, 5632, 1000, 99, 14000}));
}

TEST_F(ArchiveTest, AFailedBlockEndsTheRead) {
    configure({{At2, {0, 1}}});
    device.BlockSize = 4;
    // Record 100 is past the simulator's current record 99; the first 4-byte block fails with
    // NoData and no further block is requested.
    EXPECT_FALSE(device.ReadRecord(100));  // beyond the current record
    EXPECT_EQ(device.Result(), results::NoData);
    EXPECT_EQ(requests.size(), 1u);
}

// --- the radio-channel model ---

struct RcArchiveTest : ::testing::Test {
    // Frames are answered directly here: no simulator and no EPROM image.
    test::DeviceRig rig;
    TZereda44102RC device{rig.loop};
    std::vector<Bytes> requests;
    // Body sent back, after three leading bytes 00 01 00, for every request, ASCII-framed, 20 ms
    // later.
    Bytes answer;

    RcArchiveTest() {
        device.setPort(&rig.port);
        rig.target = &device;
        device.DeviceId = 1;
        // One transaction: a missing answer is not retried.
        device.Transactions = 1;
        device.setTimeOut(1);
        rig.respond = [this](const Bytes& frame) -> std::vector<Reply> {
            const auto bodies = asciiFraming().open(frame);
            if (bodies.empty()) return {};
            requests.push_back(bodies[0].substr(2));
            return {{asciiFraming().seal(Bytes{0, 1, 0} + answer), 20}};
        };
        // Three AT-2 adapters: 0 stores serial and temperature, 1 only the serial, 2 only the
        // temperature.
        addAdapters(device.Eprom(), {{At2, {0, 1}}, {At2, {0}}, {At2, {1}}});
    }

    // Sets the device's current base and returns that base for editing.
    TZeredaBase& base(std::uint8_t index) {
        device.Eprom().CurrentBase = index;
        return device.Eprom().Bases[index];
    }
};

// Appends the record check to raw bytes and hex-encodes them, as DecodeRecord expects.
std::string sealed(const Bytes& withoutCheck) {
    return toHex(withoutCheck + static_cast<char>(RecordCheck(withoutCheck)));
}

TEST_F(RcArchiveTest, FindRecordSendsTheBaseAndItsDateFields) {
    struct Case {
        const char* name;
        std::uint8_t dateFormat, dateFormat2;
        const char* request;
    };
    // After the base number comes a count one more than the date bytes, then those bytes as
    // DateFormat and DateFormat2 select, then 00: seven for year-to-second's six bytes, three for
    // day-and-hour's two.
    const Case cases[] = {
        {"year to second", 6, 0,
         "8D0207260315123045"
         "00"},
        {"year to minute", 5, 0,
         "8D020626031512"
         "3000"},
        {"day to hour", 4, 2,
         "8D0203"
         "151200"},
    };
    // Record number 0x002A, little-endian, is 42.
    answer = hex("2A00");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TZeredaBase& b = base(2);
        b.Kind = bkPeriodic;
        b.DateFormat = c.dateFormat;
        b.DateFormat2 = c.dateFormat2;
        EXPECT_EQ(device.FindRecord(at("2026-03-15 12:30:45")), 42);
        EXPECT_EQ(requests.back(), hex(c.request));
    }
}

TEST_F(RcArchiveTest, RecordsAreDecodedByBaseKind) {
    // Periodic base 1 of adapters 0 and 2: year..second, status, one flag byte, blocks.
    TZeredaBase& periodic = device.Eprom().Bases[1];
    periodic.Kind = bkPeriodic;
    periodic.DateFormat = 6;
    periodic.AdapterCount = 2;
    periodic.AdapterBits[0] = 0b101;
    periodic.RecordLength = 6 + 1 + 1 + 6 + 2 + 1;
    const Bytes periodicRecord =
        hex("260315123045"
            "07"
            "02"
            "78563412"
            "3412"
            "1200");
    // Journal base 2: year..minute and nine bytes.
    TZeredaBase& journal = device.Eprom().Bases[2];
    journal.Kind = bkJournal;
    journal.DateFormat = 5;
    journal.RecordLength = 5 + 9 + 1;
    const Bytes journalRecord =
        hex("2603151230"
            "010203040506070809");
    // Event base 3 of 40 adapters (bitmaps of 5 bytes) with a 3-byte number before the check.
    TZeredaBase& events = device.Eprom().Bases[3];
    events.Kind = bkEvents;
    events.DateFormat = 6;
    events.AdapterCount = 40;
    // 6 date bytes, 2 bytes, two 5-byte bitmaps, a 3-byte number and the check make 22.
    events.RecordLength = 6 + 2 + 10 + 3 + 1;
    const Bytes eventRecord =
        hex("260315123045"
            "05"
            "81"
            "0102030405"
            "1112131415"
            "450381");
    device.Eprom().Bases[4].Kind = bkArchive;
    device.Eprom().Bases[4].RecordLength = 8;
    TZeredaBase& late = device.Eprom().Bases[6];
    late.Kind = bkPeriodic;
    late.DateFormat = 6;
    late.DateFormat2 = 1;
    late.RecordLength = 8;

    struct Case {
        const char* name;
        std::uint8_t base;
        std::string text;
        TResultCode result;
        bool record;
    };
    const Case cases[] = {
        {"unused base", 0, sealed(Bytes(7, '\0')), records::BadBaseKind, false},
        {"archive base", 4, sealed(Bytes(7, '\0')), records::BadBaseKind, false},
        {"periodic", 1, sealed(periodicRecord), results::Ok, true},
        {"journal", 2, sealed(journalRecord), results::Ok, true},
        {"events", 3, sealed(eventRecord), results::Ok, true},
        {"periodic of the wrong length", 1, sealed(journalRecord), records::BadLength, false},
        {"date from the month", 6, sealed(hex("03151230450000")), records::DateNotFromYear, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        device.Eprom().CurrentBase = c.base;
        const auto record = device.DecodeRecord(c.text);
        EXPECT_EQ(device.Result(), c.result);
        EXPECT_EQ(record != nullptr, c.record);
    }

    device.Eprom().CurrentBase = 1;
    auto record = device.DecodeRecord(sealed(periodicRecord));
    EXPECT_EQ(FormatDateTime(record->Time), "2026-03-15 12:30:45");
    EXPECT_EQ(record->Status, 7);
    ASSERT_EQ(record->Blocks.size(), 3u);
    // Adapter 1 is not in the periodic base's bitmap 0b101, so its slot is empty.
    EXPECT_FALSE(record->Blocks[1]);
    auto& a0 = static_cast<TZeredaDataBlock&>(*record->Blocks[0]);
    auto& a2 = static_cast<TZeredaDataBlock&>(*record->Blocks[2]);
    EXPECT_EQ(a0.Values[0].Value.toInt64(), 12345678);
    EXPECT_EQ(a0.Values[1].Value.toInt64(), 0x1234);
    // Flag byte 02 sets bit 1: the second stored adapter, adapter 2, reads Flag 1, adapter 0 reads
    // 0.
    EXPECT_EQ(a0.Flag, 0u);
    EXPECT_EQ(a2.Flag, 1u);
    // Adapter 2 stores only its temperature, 12 00 little-endian.
    EXPECT_EQ(a2.Values[1].Value.toInt64(), 0x12);

    device.Eprom().CurrentBase = 2;
    record = device.DecodeRecord(sealed(journalRecord));
    ASSERT_EQ(record->Blocks.size(), 1u);
    for (std::size_t i = 0; i < 9; ++i)
        EXPECT_EQ(record->Blocks[0]->Values[i].Value.toInt64(), static_cast<long>(i + 1));

    device.Eprom().CurrentBase = 3;
    record = device.DecodeRecord(sealed(eventRecord));
    const auto& v = record->Blocks[0]->Values;
    ASSERT_EQ(v.size(), 20u);
    // The 20 values are 5 header values, then each 5-byte bitmap as four 4-byte groups, then the
    // number.
    EXPECT_EQ(v[0].Value.toInt64(), 5);
    EXPECT_EQ(v[1].Value.toInt64(), 1);
    EXPECT_EQ(v[2].Value.toInt64(), 1);
    EXPECT_EQ(v[3].Value.toInt64(), 0x04030201);
    EXPECT_EQ(v[4].Value.toInt64(), 0x05);  // the bitmap's last, short group
    EXPECT_EQ(v[5].Value.toInt64(), 0);     // beyond the bitmap
    EXPECT_EQ(v[11].Value.toInt64(), 0x14131211);
    EXPECT_EQ(v[12].Value.toInt64(), 0x15);
    EXPECT_DOUBLE_EQ(v[19].Value.toDouble(), 3.45);  // 0.345 with exponent 0x81

    // A wrong check byte, decoded when asked: the blocks are there, the result says so.
    device.Eprom().CurrentBase = 1;
    const std::string good = sealed(periodicRecord);
    const std::string badCheck =
        toHex(periodicRecord + static_cast<char>(RecordCheck(periodicRecord) + 1));
    // Without DecodeBadCheckRecords a bad check leaves the record with no blocks.
    EXPECT_EQ(device.DecodeRecord(badCheck)->Blocks.size(), 0u);
    device.DecodeBadCheckRecords = true;
    record = device.DecodeRecord(badCheck);
    EXPECT_EQ(device.Result(), records::BadCheck);
    ASSERT_EQ(record->Blocks.size(), 3u);
    EXPECT_EQ(record->Blocks[2]->Values[1].Value.toInt64(), 0x12);
    EXPECT_EQ(FormatDateTime(record->Time), "2026-03-15 12:30:45");
    // Each decode sets the result anew, so a good record after a bad one reports Ok.
    device.DecodeRecord(good);
    EXPECT_EQ(device.Result(), results::Ok);
}

TEST_F(RcArchiveTest, ArchiveInfoComesFromTheBaseOrTheDevice) {
    TZeredaBase& periodic = base(1);
    periodic.Kind = bkPeriodic;
    periodic.Memory = 1;
    periodic.StartAddress = 0x10000;
    periodic.RecordLength = 20;
    answer = hex("0500");
    TArchiveInfo info;
    ASSERT_TRUE(device.ArchiveInfo(1, info));
    EXPECT_EQ(requests.back(), hex("8301"));
    // The current record 5 comes from the device's answer 0500. The rest comes from the base, and
    // the size is 20 × 1.
    EXPECT_EQ(info, (TArchiveInfo{20, 1, 0x10000, 1, 5, 20}));

    base(4).Kind = bkArchive;
    answer = BaseInfoAnswer({30, 2, 0x2000, 100, 7, 0});
    ASSERT_TRUE(device.ArchiveInfo(4, info));
    // An archive base is asked for its info, with the base number sent twice. The answer's zero
    // size is replaced by 30 × 100 = 3000.
    EXPECT_EQ(requests.back(), hex("9B0404"));
    EXPECT_EQ(info, (TArchiveInfo{30, 2, 0x2000, 100, 7, 3000}));

    device.Eprom().CurrentBase = 1;
    requests.clear();
    // ReadBaseInfo refuses a non-archive base with code 1 before any request is sent.
    EXPECT_FALSE(device.ReadBaseInfo(1, info));
    EXPECT_EQ(device.Result(), (TResultCode{1, "неверный тип базы"}));
    EXPECT_TRUE(requests.empty());
}

TEST_F(RcArchiveTest, RecordBlocksNameTheBase) {
    TZeredaBase& periodic = base(3);
    periodic.Kind = bkJournal;
    periodic.DateFormat = 5;
    periodic.RecordLength = 15;
    const std::string record =
        sealed(hex("2603151230"
                   "010203040506070809"));
    // The answer is the record length 0F followed by the sealed record.
    answer = hex("0F") + *fromHex(record);
    ASSERT_TRUE(device.ReadRecord(300)) << device.Result().Text;
    // Base 3, record 300 as 2C01 little-endian, offset 0000 and the base's 15-byte length in one
    // block.
    EXPECT_EQ(requests.back(), hex("8503"
                                   "2C01"
                                   "0000"
                                   "0F"));
}

}  // namespace
}  // namespace voz
