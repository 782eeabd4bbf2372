// The СЭТ-4ТМ and ПСЧ vocabularies: request frames, answer recognition and result texts.
#include <gtest/gtest.h>

#include <set>

#include "base/checksums.h"
#include "devices/psc3_4_eprom.h"
#include "devices/psc_requests.h"
#include "devices/set4tm_journals.h"
#include "devices/set4tm_requests.h"

namespace voz {
namespace {

Bytes hex(std::string_view text) {
    return fromHex(text).value();
}

// Each row gives the exact frame for an address, payload and check mode. BinCheck adds one byte
// after address and payload, and CrcCheck adds two. An empty payload still gets its check byte.
TEST(Set4tmFrames, AddressPayloadAndCheck) {
    const struct {
        const char* name;
        std::uint8_t address;
        const char* payload;
        std::uint8_t mode;
        const char* frame;
    } cases[] = {
        {"test request with CRC", 1, "00", set4tm::CrcCheck, "01000020"},
        {"test request with check byte", 1, "00", set4tm::BinCheck, "0100FE"},
        {"read with check byte", 0x0A, "0800", set4tm::BinCheck, "0A0800FD"},
        {"empty payload", 0x80, "", set4tm::BinCheck, "807F"},
        {"CRC over address and payload", 0x11, "0300", set4tm::CrcCheck, "1103002135"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(toHex(set4tm::Frame(c.address, hex(c.payload), c.mode)), c.frame);
    }
}

TEST(Set4tmFrames, StatusTexts) {
    const char* texts[] = {"OK",
                           "Недопустимая команда или параметр",
                           "Внутренняя ошибка счетчика",
                           "Недостаточный уровень доступа",
                           "Коррекция времени за текущие сутки уже проводилась",
                           "Не открыт канал связи",
                           "Повторить запрос в течении 0,5 с",
                           "Не готов результат измерения по запрашиваемому параметру"};
    // Status 0 maps to code 0 and statuses 1 to 7 map to code 1, with texts[status] as the text.
    for (std::uint8_t status = 0; status < 8; ++status) {
        SCOPED_TRACE(status);
        // Bits above the low three do not change the text.
        for (std::uint8_t high : {0x00, 0x30}) {
            const TResultCode& r = set4tm::StatusResult(status | high);
            EXPECT_EQ(r.Code, status == 0 ? 0 : 1);
            EXPECT_EQ(r.Text, texts[status]);
        }
    }
    // The communicator failure has its own code 3, which differs from the engine's no-answer
    // result.
    EXPECT_EQ(set4tm::GsmNoAnswer, (TResultCode{3, "Нет ответа счетчика через коммуникатор GSM"}));
}

// One recognition case: the received buffer, the request it answers, the expected answer length,
// check mode and GSM flag, and what recognition must return and leave in the buffer.
struct RecognitionCase {
    const char* name;
    const char* buffer;
    const char* request;
    std::size_t answerLength;
    std::uint8_t mode;
    bool viaGsm;
    // Empty: no answer yet.
    std::optional<TResultCode> result;
    // The buffer afterwards.
    const char* left;
};

// The result for an answer that says to keep waiting rather than end the request.
const TResultCode Pending = results::InProgress;

class Set4tmRecognition : public ::testing::TestWithParam<RecognitionCase> {};

// RecogniseAnswer may trim the buffer, so each case checks both whether an answer was found with
// which result and what hex is left afterwards.
TEST_P(Set4tmRecognition, FindsTheAnswerToTheRequest) {
    const RecognitionCase& c = GetParam();
    Bytes buffer = hex(c.buffer);
    const Bytes request = hex(c.request);
    const auto found = set4tm::RecogniseAnswer(buffer, {request, c.answerLength, c.mode, c.viaGsm});
    ASSERT_EQ(found.has_value(), c.result.has_value());
    if (found) {
        EXPECT_EQ(found->result, *c.result);
    }
    EXPECT_EQ(toHex(buffer), c.left);
}

// Noise before the answer is dropped, even when it contains the address byte. A short buffer is
// kept unchanged while waiting, and bytes after a complete frame are kept. A bad check or a
// foreign address empties the buffer. The status byte counts only for request command 03, which
// these rows call a write; for other commands the same bytes are data. The communicator status
// applies only with viaGsm. An answer length below two is never recognised.
const RecognitionCase RecognitionCases[] = {
    {"exact answer", "0100FE", "0100FE", 3, set4tm::BinCheck, false, results::Ok, "0100FE"},
    {"noise before the address", "77550100FE", "0100FE", 3, set4tm::BinCheck, false, results::Ok,
     "0100FE"},
    {"address inside noise", "01550100FE", "0100FE", 3, set4tm::BinCheck, false, results::Ok,
     "0100FE"},
    {"short", "0100", "0100FE", 3, set4tm::BinCheck, false, std::nullopt, "0100"},
    {"long: bytes after the frame", "0100FE3344", "0100FE", 3, set4tm::BinCheck, false, results::Ok,
     "0100FE3344"},
    {"garbled check", "0100FD", "0100FE", 3, set4tm::BinCheck, false, std::nullopt, ""},
    {"other address", "0200FD", "0100FE", 3, set4tm::BinCheck, false, std::nullopt, ""},
    {"CRC answer", "01000020", "01000020", 3, set4tm::CrcCheck, false, results::Ok, "01000020"},
    {"CRC answer one byte short", "010000", "01000020", 3, set4tm::CrcCheck, false, std::nullopt,
     "010000"},
    {"write refused", "0101FF", "01030000", 3, set4tm::BinCheck, false,
     TResultCode{1, "Недопустимая команда или параметр"}, "0101FF"},
    {"write not finished", "0109F7", "01030000", 3, set4tm::BinCheck, false, Pending, "0109F7"},
    {"status of other requests is data", "0101FF", "01080000", 3, set4tm::BinCheck, false,
     results::Ok, "0101FF"},
    {"communicator without meter", "010FF1", "01080000", 3, set4tm::BinCheck, true,
     set4tm::GsmNoAnswer, "010FF1"},
    {"same status without communicator", "010FF1", "01080000", 3, set4tm::BinCheck, false,
     results::Ok, "010FF1"},
    {"answer length below two", "0100FE", "0100FE", 1, set4tm::BinCheck, false, std::nullopt,
     "0100FE"},
};

// Same renaming as in the device tests: non-alphanumerics become '_'.
INSTANTIATE_TEST_SUITE_P(Answers, Set4tmRecognition, ::testing::ValuesIn(RecognitionCases),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

// AnswerData drops the leading address byte and the trailing check, one byte for BinCheck and two
// for CrcCheck. A lone address byte gives empty data.
TEST(Set4tmFrames, AnswerDataLeavesOutAddressAndCheck) {
    EXPECT_EQ(toHex(set4tm::AnswerData(hex("0112345678AB"), set4tm::BinCheck)), "12345678");
    EXPECT_EQ(toHex(set4tm::AnswerData(hex("0112345678ABCD"), set4tm::CrcCheck)), "12345678");
    EXPECT_EQ(set4tm::AnswerData(hex("01"), set4tm::CrcCheck), "");
}

// The catalogue has 5 models and 52 journals, numbered from 11 to 68 with no duplicates. Models is
// a bit mask over model indices: it is nonzero and has no bit at index 5 or above. Depth is 10 or
// 20.
TEST(Set4tmCatalogue, JournalsAndModels) {
    const auto models = Set4TMModels();
    ASSERT_EQ(models.size(), 5u);
    EXPECT_EQ(models.front(), "СЭТ-4ТМ.02");
    EXPECT_EQ(models.back(), "ПСЧ-4ТМ");
    const auto journals = Set4TMJournals();
    ASSERT_EQ(journals.size(), 52u);
    EXPECT_EQ(journals.front().Journal, 11u);
    EXPECT_EQ(journals.front().Name, "Выход за верхнюю границу НДЗ частоты сети");
    EXPECT_EQ(journals.back().Journal, 68u);
    std::set<std::uint32_t> numbers;
    for (const TJournalDesc& j : journals) {
        SCOPED_TRACE(j.Journal);
        EXPECT_TRUE(numbers.insert(j.Journal).second);
        EXPECT_NE(j.Models, 0u);
        EXPECT_EQ(j.Models >> models.size(), 0u);
        EXPECT_TRUE(j.Depth == 10 || j.Depth == 20);
        EXPECT_FALSE(j.Name.empty());
    }
    // Journal 15 (phase 2) is kept by the three-phase СЭТ-4ТМ.02 but not by the СЭБ-1ТМ.
    const TJournalDesc& phase2 = journals[4];
    EXPECT_TRUE(JournalOfModel(phase2, 0));
    EXPECT_FALSE(JournalOfModel(phase2, 2));
}

// The '#' form is the net number as three digits, the password, the payload, a two-digit sum and
// CR; the defaults give net 332 and password "31415". Net 1 becomes "001", and 1332 keeps its last
// three digits, "332". The '@' form leaves out the net number and keeps only the first seven
// password characters.
TEST(PscFrames, Requests) {
    const struct {
        const char* name;
        psc::Addressing addressing;
        const char* payload;
        const char* frame;
    } cases[] = {
        {"defaults", {}, "R", "#33231415R0B\r"},
        {"net number with leading zeros", {1}, "R", "#00131415R04\r"},
        {"net number above 999 keeps three digits", {1332}, "R", "#33231415R0B\r"},
        {"@ form cuts the password to seven", {332, "12345678", true}, "R", "@1234567RFE\r"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(psc::Request(c.addressing, c.payload), c.frame);
    }
}

// FindAnswer needs '~', the matching net number, a correct sum and the closing CR. It skips a
// request echo, noise, and another meter's complete answer ahead of its own, and returns only the
// data text.
TEST(PscFrames, Answers) {
    const struct {
        const char* name;
        std::string buffer;
        std::uint16_t net;
        std::optional<std::string> data;
    } cases[] = {
        {"data", "~332R00012345F7\r", 332, "00012345"},
        {"empty data", psc::Answer(7, 'R', ""), 7, ""},
        {"other net number", "~333R19A\r", 332, std::nullopt},
        {"wrong sum", "~332R00012345F8\r", 332, std::nullopt},
        {"no CR yet", "~332R00012345F7", 332, std::nullopt},
        {"no ~", "332R00012345F7\r", 332, std::nullopt},
        {"too short for the net number", "~33" + PscSum("~33") + "\r", 332, std::nullopt},
        {"echo of the request first", "#33231415R0B\r~332R00012345F7\r", 332, "00012345"},
        {"noise before ~", "\x7F!~332R00012345F7\r", 332, "00012345"},
        {"another meter's answer first", "~333R19A\r" + psc::Answer(332, 'R', "5"), 332, "5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(psc::FindAnswer(c.buffer, c.net), c.data);
    }
}

// Only the exact strings "n" and "N" map to not-supported results; "NN" and empty data are Ok.
TEST(PscFrames, ResultTexts) {
    EXPECT_EQ(psc::AnswerResult("n"), (TResultCode{104, "команда не поддерживается"}));
    EXPECT_EQ(psc::AnswerResult("N"), psc::results::NotSupported);
    EXPECT_EQ(psc::AnswerResult("NN"), results::Ok);
    EXPECT_EQ(psc::AnswerResult(""), results::Ok);
    EXPECT_EQ(psc::results::NoPeakSchedule, (TResultCode{101, "нет пикового расписания"}));
    EXPECT_EQ(psc::results::BadValue, (TResultCode{102, "некорректное значение"}));
    EXPECT_EQ(psc::results::BadConsumerCategory,
              (TResultCode{103, "некорректная категория потребителя"}));
}

// ParseRequest reads a request back: the '#' form gives the net number and the text (password then
// payload), and the '@' form has no net number. A wrong sum or a non-digit in the net number makes
// it fail.
TEST(PscFrames, MeterReadsTheRequestBack) {
    const auto parsed = psc::ParseRequest(psc::Request({5, "pw"}, "R"));
    ASSERT_TRUE(parsed);
    EXPECT_FALSE(parsed->atForm);
    EXPECT_EQ(parsed->netNumber, 5);
    EXPECT_EQ(parsed->text, "pwR");
    const auto at = psc::ParseRequest(psc::Request({5, "pw", true}, "R"));
    ASSERT_TRUE(at);
    EXPECT_TRUE(at->atForm);
    EXPECT_FALSE(at->netNumber);
    EXPECT_FALSE(psc::ParseRequest("#33231415R0C\r"));
    EXPECT_FALSE(psc::ParseRequest("#3X231415R" + std::string("33") + "\r"));
}

// The PSC EPROM has one adapter with one parameter of RecordSize bytes and InBase 1. ParseRecord
// reads "4523" as 2345, taking the two byte pairs in reverse order. "FFFF" gives an empty value
// and sets the result to 102.
TEST(PscEprom, TotalEnergyRecord) {
    TPSC3_4Eprom eprom;
    TPSC3_4Adapter_& adapter = eprom.Adapter();
    ASSERT_EQ(adapter.Count, 1);
    const TAdapterParameter& p = adapter.Parameters[0];
    EXPECT_EQ(p.Name, "Суммарная энергия");
    EXPECT_EQ(p.Size, TPSC3_4Eprom::RecordSize);
    EXPECT_EQ(p.InBase, 1);

    TResultCode r = results::Ok;
    auto block = adapter.ParseRecord("4523", r);
    ASSERT_EQ(block->Values.size(), 1u);
    EXPECT_EQ(block->Values[0].Text, "Суммарная энергия");
    EXPECT_DOUBLE_EQ(block->Values[0].Value.toDouble(), 2345.0);
    EXPECT_EQ(r, results::Ok);

    block = adapter.ParseRecord("FFFF", r);
    EXPECT_TRUE(block->Values[0].Value.isEmpty());
    EXPECT_EQ(r, (TResultCode{102, "некорректное значение"}));
}

}  // namespace
}  // namespace voz
