// The archive page on virtual time against the simulated 4410.2's answers.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/scripted_ui_services.h"
#include "concentrator/archive_page.h"
#include "concentrator/sample_configuration.h"
#include "config/fe_stream.h"
#include "devices/concentrator_replies.h"
#include "devices/zereda_requests.h"
#include "sim/concentrator_behaviour.h"
#include "sim/request_scanner.h"

namespace voz {
namespace {

using Reply = test::DeviceRig::Reply;

// Record number the simulator gives a bad checksum; its table row is Corrupted + 1 because row 0
// holds the captions.
constexpr std::uint16_t Corrupted = 12;
// Virtual milliseconds each simulated reply takes to arrive; the stop test times its click in
// multiples of it.
constexpr std::uint32_t AnswerMs = 20;

// Wires the archive page to a connection bar whose port is the rig's, and the rig to a simulated
// 4410.2 that answers on the rig's virtual event loop.
struct ArchivePageTest : ::testing::Test {
    test::DeviceRig rig;
    LineUse line;
    ScriptedUiServices ui;
    TConnectionBar bar{rig.loop, &rig.port, line};
    TArchivePage page{bar, ui};
    // Read only when the behaviour is first built, so a test that edits it afterwards must also
    // reset the behaviour.
    sim::ConcentratorConfig config = archiveConfig();
    // Built lazily on the first request, from whatever config holds at that moment.
    std::unique_ptr<sim::ConcentratorBehaviour> behaviour;
    // Each request body from its third byte on, so element 0 is the request code that
    // recordRequests compares with RecordBlock.
    std::vector<Bytes> requests;
    // Counts OnConfigurationChange notifications; the subscription lasts as long as the fixture.
    int configurationChanges = 0;
    Subscription<> configurationChange{bar.OnConfigurationChange,
                                       [this] { ++configurationChanges; }};

    // The simulated archive holds records 0 to 40, because 40 is the current record. Each record
    // is fifteen minutes after the one before it, counted from the archive start.
    static sim::ConcentratorConfig archiveConfig() {
        sim::ConcentratorConfig c = sim::DemoArchiveConcentrator();
        c.currentRecord = 40;
        c.archive.start = ParseDateTime("2026-02-01 00:00:00").value();
        c.archive.corruptRecord = Corrupted;
        return c;
    }

    ArchivePageTest() {
        bar.CB_Model.setItemIndex(0);  // 4410.2
        // One attempt with a 200 ms timeout makes a record that gets no answer end the read
        // without retries.
        bar.SE_Attempts.setValue(1);
        bar.SE_TimeOut.setValue(200);
        // The rig answers for the bar's device; it must be pointed again whenever a model change
        // makes the bar build a new device.
        rig.target = &bar.Device();
        rig.respond = [this](const Bytes& frame) { return simulate(frame); };
        configurationChanges = 0;  // the model's new device told too
    }

    // Hands each frame to the behaviour and returns its replies, delayed by AnswerMs, while
    // recording the request body.
    std::vector<Reply> simulate(const Bytes& frame) {
        if (!behaviour) behaviour = std::make_unique<sim::ConcentratorBehaviour>(config);
        return test::ConcentratorReplies(*behaviour, frame, AnswerMs, [this](const Bytes& body) {
            requests.push_back(body.substr(2));
        });
    }

    // Sets the range and clicks Read; the checks right after it show that the read has already
    // ended when the click returns.
    void read(int from, int to) {
        page.SE_From.setValue(from);
        page.SE_To.setValue(to);
        page.ReadButton.click();
    }
    // Counts only record-block requests, so configuration reads and other requests are left out of
    // the count.
    std::size_t recordRequests() const {
        return static_cast<std::size_t>(
            std::count_if(requests.begin(), requests.end(), [](const Bytes& r) {
                return !r.empty() && static_cast<std::uint8_t>(r[0]) == zereda::RecordBlock;
            }));
    }
    std::string status() const { return bar.StatusLine.SimpleText(); }
    // All cells of one grid row, read column by column; row 0 is the caption row.
    std::vector<std::string> row(int index) const {
        std::vector<std::string> cells;
        for (int col = 0; col < page.SG_Records.ColCount(); ++col)
            cells.push_back(page.SG_Records.Cells(col, index));
        return cells;
    }
};

TEST_F(ArchivePageTest, ARangeIsReadWithTheDevicesConfigurationIntoTableAndPlot) {
    // Records 0 to 19 make 20 records, and the one with the bad checksum is among them.
    read(0, 19);
    EXPECT_EQ(status(), "Прочитано записей 20 из 20, с ошибкой КС: 1");
    // The device had no adapters: the configuration was read first, once, and told.
    EXPECT_EQ(configurationChanges, 1);
    EXPECT_FALSE(bar.Configuration().Adapters.empty());
    // Exactly one record request per record. The corrupted record is not asked for a second time.
    EXPECT_EQ(recordRequests(), 20u);
    ASSERT_EQ(page.Records().size(), 20u);
    // One caption row plus 20 record rows.
    ASSERT_EQ(page.SG_Records.RowCount(), 21);
    const std::vector<std::string> header = row(0);
    ASSERT_GT(header.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(header.begin(), header.begin() + 4),
              (std::vector<std::string>{"№", "Время", "Статус", "КС"}));
    // The captions after the four fixed columns are offered, in the same order, as the columns
    // that can be plotted.
    for (std::size_t i = 4; i < header.size(); ++i)
        EXPECT_EQ(header[i], page.CB_PlotColumn.Items()[i - 4]);
    EXPECT_EQ(row(1)[0], "0");
    EXPECT_EQ(row(1)[1], "2026-02-01 00:00:00");
    // Row 11 holds record 10: 10 × 15 minutes = 150 minutes after the start.
    EXPECT_EQ(row(11)[1], "2026-02-01 02:30:00");
    // The corrupted record is shown with its values, marked; the read went on past it.
    const auto bad = row(Corrupted + 1);
    EXPECT_EQ(bad[0], "12");
    EXPECT_EQ(bad[1], "2026-02-01 03:00:00");
    EXPECT_EQ(bad[2], "некорректная КС записи");
    EXPECT_EQ(bad[3], "ошибка");
    // Every data cell of the corrupted record still holds a value.
    for (std::size_t i = 4; i < bad.size(); ++i) EXPECT_NE(bad[i], "") << header[i];
    EXPECT_EQ(row(20)[0], "19");
    // The first column is plotted, the corrupted record's point marked.
    EXPECT_EQ(page.Plot.Title(), header[4]);
    ASSERT_EQ(page.Plot.Points().size(), 20u);
    EXPECT_EQ(page.Plot.GoodCount(), 19u);
    // Points follow the record order, so index Corrupted is record 12.
    EXPECT_FALSE(page.Plot.Points()[Corrupted].Good);
    EXPECT_TRUE(page.ExportButton.Enabled());

    // Another range replaces the table; the configuration is not read again.
    requests.clear();
    read(5, 6);
    // Records 5 and 6 need two requests; a configuration request would make it three.
    EXPECT_EQ(requests.size(), 2u);
    // One caption row plus two record rows; the earlier 20 rows are gone.
    EXPECT_EQ(page.SG_Records.RowCount(), 3);
    EXPECT_EQ(configurationChanges, 1);
}

TEST_F(ArchivePageTest, ARangeEndsAtARecordThatDoesNotArrive) {
    // Records 38, 39 and 40 arrive. Record 41 is past the current record and fails, so 3 of the 8
    // asked are kept.
    read(38, 45);
    ASSERT_EQ(page.Records().size(), 3u);
    EXPECT_EQ(page.SG_Records.RowCount(), 4);
    // The device's own reason, and where the read ended.
    EXPECT_EQ(status(), "104 данные отсутствуют (запись 41; прочитано 3 из 8)");
    EXPECT_EQ(page.Plot.Points().size(), 3u);
}

TEST_F(ArchivePageTest, AnEmptyOrBackwardRangeSendsNothing) {
    // The end comes before the start, so the page refuses the range before any request is sent.
    read(7, 6);
    EXPECT_EQ(status(), "Последняя запись раньше первой");
    EXPECT_TRUE(requests.empty());
}

TEST_F(ArchivePageTest, StopEndsALongReadAndKeepsTheRecordsRead) {
    // A few records have come when "Стоп" is pressed.
    read(0, 0);  // the configuration is read first, outside the measured range
    // The id is shared with the callback so the callback can stop its own timer and fire only
    // once.
    const auto id = std::make_shared<EventLoop::TimerId>();
    *id = rig.loop.startTimer(10 * AnswerMs + AnswerMs / 2, [this, id] {
        rig.loop.stopTimer(*id);
        bar.StopButton.click();
    });
    read(0, 39);
    const std::size_t kept = page.Records().size();
    EXPECT_GE(kept, 1u);
    EXPECT_LT(kept, 40u);
    EXPECT_EQ(page.SG_Records.RowCount(), static_cast<int>(kept) + 1);
    EXPECT_EQ(page.Plot.Points().size(), kept);
    // The checksum note appears only if record 12 was among those kept, that is, if more than 12
    // records arrived.
    EXPECT_EQ(status(), "Остановлено: прочитано записей " + std::to_string(kept) + " из 40" +
                            (kept > Corrupted ? ", с ошибкой КС: 1" : ""));
    // Read is enabled again once the stopped run has ended.
    EXPECT_TRUE(page.ReadButton.Enabled());
}

TEST_F(ArchivePageTest, FindPutsTheRecordNumberIntoTheRange) {
    read(0, 0);  // the configuration
    struct Case {
        const char* name;
        const char* time;
        int from, to;
        const char* status;
    };
    // A record time 150 minutes after the start is record 10. An unparsable time leaves the range
    // unchanged and shows the expected format. A time past the last record shows the device's 104
    // answer and leaves the range unchanged.
    const Case cases[] = {
        {"found: the range starts there", "2026-02-01 02:30:00", 10, 10, "Найдена запись № 10"},
        {"not a time: nothing is sent", "02.02.2026", 0, 0, "Время записи: ГГГГ-ММ-ДД чч:мм:сс"},
        {"after the last record", "2027-01-01 00:00:00", 0, 0, "104 данные отсутствуют"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        page.SE_From.setValue(0);
        page.SE_To.setValue(0);
        page.E_FindTime.setText(c.time);
        page.FindButton.click();
        EXPECT_EQ(status(), c.status);
        EXPECT_EQ(page.SE_From.IntValue(), c.from);
        EXPECT_EQ(page.SE_To.IntValue(), c.to);
    }
    // A range that already reaches past the record keeps its end.
    page.SE_To.setValue(30);
    page.E_FindTime.setText("2026-02-01 02:30:00");
    page.FindButton.click();
    EXPECT_EQ(page.SE_To.IntValue(), 30);
}

TEST_F(ArchivePageTest, LatestMovesTheRangeToEndAtTheCurrentRecord) {
    struct Case {
        const char* name;
        std::uint16_t current;
        int from, to;
        int latestFrom, latestTo;
    };
    // The new range ends at the current record. With current 40 and range 0..19, the length of 20
    // gives 21..40. With current 5, 5 − 19 would be negative, so the start is clamped to 0. A
    // backward range collapses to the current record.
    const Case cases[] = {
        {"the range keeps its length", 40, 0, 19, 21, 40},
        {"a range longer than the archive starts at 0", 5, 0, 19, 0, 5},
        {"a backward range becomes the current record", 40, 9, 3, 40, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        config.currentRecord = c.current;
        // Resetting the behaviour makes the next request rebuild the simulator from the edited
        // config.
        behaviour.reset();
        page.SE_From.setValue(c.from);
        page.SE_To.setValue(c.to);
        page.LatestButton.click();
        EXPECT_EQ(status(), "Текущая запись № " + std::to_string(c.current));
        EXPECT_EQ(page.SE_From.IntValue(), c.latestFrom);
        EXPECT_EQ(page.SE_To.IntValue(), c.latestTo);
    }
    // A device that does not answer leaves the range as it was.
    rig.respond = [](const Bytes&) { return std::vector<Reply>{}; };
    page.LatestButton.click();
    EXPECT_NE(status().find("нет ответа"), std::string::npos) << status();
    // Still 40..40, left over from the last case above.
    EXPECT_EQ(page.SE_From.IntValue(), 40);
    EXPECT_EQ(page.SE_To.IntValue(), 40);
}

TEST_F(ArchivePageTest, TheTableIsSavedAsCsvWholeAndAtomically) {
    // Records 11 to 13 include the corrupted record 12.
    read(11, 13);
    const std::filesystem::path dir = std::filesystem::temp_directory_path();
    const std::string path = (dir / "voz_archive_page_test.csv").string();
    // The scripted save dialog returns this path on the next export.
    ui.answerSave(path);
    page.ExportButton.click();
    EXPECT_EQ(status(), "Сохранено записей: 3 в " + path);
    Bytes written;
    std::string error;
    ASSERT_TRUE(ReadWholeFile(path, written, error)) << error;
    // The file begins with a byte-order mark. Captions that contain a comma are quoted. The
    // corrupted row shows the status text in place of a status code.
    EXPECT_EQ(
        written,
        "\xEF\xBB\xBF"
        "№,Время,Статус,КС,Адаптер AT-2 №1: Серийный номер,"
        "\"Адаптер AT-2 №1: Температура, С\",\"Адаптер AT-2 №2: Температура, С\","
        "Эл. сч. ПСЧ-3/4 №7: Дата,\"Эл. сч. ПСЧ-3/4 №7: Тариф 1, КВтч\","
        "\"Эл. сч. ПСЧ-3/4 №7: Тариф 2, КВтч\",\"Эл. сч. ПСЧ-3/4 №7: Сумма по тарифам, КВтч\"\n"
        "11,2026-02-01 02:45:00,00,8C,20171411,9763,8472,312825,1128281908,1431456070,"
        "1734631768\n"
        "12,2026-02-01 03:00:00,некорректная КС записи,ошибка,21181512,10020,8729,322926,"
        "1145124917,1448300615,1751474777\n"
        "13,2026-02-01 03:15:00,00,75,22191613,10277,8992,333027,1161967926,1465143624,"
        "1768317792\n");

    // Cancelled: nothing happens; a folder that is not there: the file error is shown.
    ui.answerSave(std::nullopt);
    // A cancelled save dialog shows no message box.
    page.ExportButton.click();
    EXPECT_TRUE(ui.messages().empty());
    // A missing folder ends the export with one message box and a status line that starts with the
    // failure prefix.
    ui.answerSave((dir / "voz no such folder" / "a.csv").string());
    page.ExportButton.click();
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].caption, "Ошибка доступа к файлу");
    EXPECT_TRUE(status().starts_with("Не сохранено: ")) << status();
    // Removes the file this test wrote to the temporary folder.
    std::filesystem::remove(path);
}

TEST_F(ArchivePageTest, OtherColumnsClearTheRecordsTheSameKeepThem) {
    read(0, 3);
    // Columns that have not changed keep all four records.
    bar.OnConfigurationChange();  // e.g. an edit of a field that records do not hold
    EXPECT_EQ(page.Records().size(), 4u);
    // Without adapters no parameter columns are left, so the records no longer fit the table and
    // are dropped. Only the four fixed columns remain, and nothing is left to plot or export.
    bar.Configuration().ClearAdapters();
    bar.OnConfigurationChange();
    EXPECT_TRUE(page.Records().empty());
    EXPECT_EQ(page.SG_Records.RowCount(), 1);
    EXPECT_EQ(page.SG_Records.ColCount(), 4);
    EXPECT_TRUE(page.CB_PlotColumn.Items().empty());
    EXPECT_TRUE(page.Plot.Points().empty());
    EXPECT_FALSE(page.ExportButton.Enabled());
}

// The 4410.2RC's archive is read base by base: the page offers the bases in use and makes the
// chosen one current, whose records its requests then name.
TEST_F(ArchivePageTest, TheRadioModelsBaseIsChosenOnThePage) {
    EXPECT_FALSE(page.CB_Base.Visible());  // the 4410.2 keeps one archive
    auto sample = test::SampleConfiguration(zereda::Model::Zereda44102RC);
    // Base 1 becomes a journal, so the page has a second base in use to offer.
    dynamic_cast<TZereda44102RCEprom&>(*sample).Bases[1] = {.Kind = bkJournal,
                                                            .DateFormat = 5,
                                                            .RecordLength = 15,
                                                            .MaxRecords = 100,
                                                            .PollCount = 1,
                                                            .PeriodCode = 2};
    // A fresh RC simulator whose stored configuration is the sample just edited.
    config = sim::ConcentratorConfig{};
    config.model = zereda::Model::Zereda44102RC;
    config.deviceId = 255;
    config.currentRecord = 40;
    ASSERT_TRUE(test::StoreConfiguration(config, *sample).ok());
    // Index 1 selects the RC model.
    bar.CB_Model.setItemIndex(1);
    ASSERT_EQ(bar.Model(), zereda::Model::Zereda44102RC);
    rig.target = &bar.Device();  // the model's new device
    EXPECT_TRUE(page.CB_Base.Visible());
    EXPECT_TRUE(page.CB_Base.Items().empty());  // no configuration yet

    read(0, 0);  // reads the configuration first
    ASSERT_EQ(page.CB_Base.Items(),
              (std::vector<std::string>{"База 0: Периодическая", "База 1: Журнал"}));
    EXPECT_EQ(page.CB_Base.ItemIndex(), 0);
    // Base 0 is periodic, so the first data column comes from an adapter and not from the journal.
    EXPECT_EQ(row(0)[4], page.CB_PlotColumn.Items()[0]);
    EXPECT_NE(row(0)[4], "Журнал: 1");

    configurationChanges = 0;
    // Choosing a base writes it into the configuration as CurrentBase and tells the pages once.
    // The journal's numbered columns then replace the adapter columns.
    page.CB_Base.setItemIndex(1);
    auto& rc = dynamic_cast<TZereda44102RCEprom&>(bar.Configuration());
    EXPECT_EQ(rc.CurrentBase, 1);
    EXPECT_EQ(configurationChanges, 1);
    EXPECT_EQ(row(0)[4], "Журнал: 1");
    requests.clear();
    read(3, 3);
    ASSERT_FALSE(requests.empty());
    // The record request carries the base form of the record-block code, followed by the chosen
    // base.
    EXPECT_EQ(requests.back().substr(0, 2),
              (Bytes{static_cast<char>(zereda::RecordBlock | zereda::BaseForm), '\x01'}));
    ASSERT_EQ(page.Records().size(), 1u) << status();
    EXPECT_EQ(row(1)[0], "3");
    EXPECT_NE(row(1)[4], "");

    // A base chosen elsewhere (the configuration's own field) is shown here.
    rc.CurrentBase = 0;
    bar.OnConfigurationChange();
    EXPECT_EQ(page.CB_Base.ItemIndex(), 0);

    // No other base while records are being read.
    bar.Run([&](TZereda&) {
        EXPECT_FALSE(page.CB_Base.Enabled());
        return TResultCode{};
    });
    EXPECT_TRUE(page.CB_Base.Enabled());
}

}  // namespace
}  // namespace voz
