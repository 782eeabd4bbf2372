/*
 * Reads a range of archive records from the concentrator inside the bar's Run callback, one record
 * at a time. Each record is kept in entries_, and its row of texts in rows_, the grid's cells with
 * the header first, so the table, the plot and the CSV all come from the same data. The columns
 * follow the bar's configuration: when it changes, followConfiguration rebuilds the header and
 * drops records read under other columns. The bar's actions-open state enables the device buttons,
 * and the export button also needs records. Finding by time and jumping to the latest record only
 * set the From and To spin edits, which reading then uses.
 */
#include "concentrator/archive_page.h"

#include <algorithm>

#include "adapters/zereda44102rc_eprom.h"
#include "base/csv_line.h"
#include "concentrator/archive_plot.h"
#include "concentrator/base_columns.h"
#include "config/fe_stream.h"

namespace voz {

namespace {

// Both spin edits take record numbers 0..MaxRecordNumber; the range starts as 0..FirstRange,
// twenty records.
constexpr int MaxRecordNumber = 0xFFFF;
constexpr int FirstRange = 19;
constexpr int TimeColumn = 1;
constexpr int TimeWidth = 140;
// Wide enough for what a record that failed its checks says.
constexpr int StatusColumn = 2;
constexpr int StatusWidth = 170;
// The table and the plot follow a long read every so many records; each showing costs as much
// as the rows shown so far.
constexpr std::size_t ShowEvery = 50;
// Prepended to the CSV text so that it starts with the UTF-8 mark.
constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";

// Pixels for a column: its caption (Cyrillic letters are two bytes) within bounds.
int columnWidth(const std::string& caption) {
    // Counts the bytes that are not UTF-8 continuation bytes, that is, the characters. "Время" is
    // 10 bytes but 5 letters, giving 5*7+12 = 47, which is clamped up to 60.
    const auto letters = static_cast<int>(
        std::count_if(caption.begin(), caption.end(), [](char c) { return (c & 0xC0) != 0x80; }));
    return std::clamp(letters * 7 + 12, 60, 240);
}

std::string countText(std::size_t count, std::size_t total) {
    return std::to_string(count) + " из " + std::to_string(total);
}

}  // namespace

TArchivePage::TArchivePage(TConnectionBar& bar, UiServices& ui)
    : CB_Base("CB_Base", ComboBox::Style::DropDownList, {}),
      E_FindTime("E_FindTime"),
      FindButton("FindButton", "Найти"),
      SE_From("SE_From", {0, MaxRecordNumber, 1, 100, 0}, 0),
      SE_To("SE_To", {0, MaxRecordNumber, 1, 100, 0}, FirstRange),
      LatestButton("LatestButton", "Последние"),
      ReadButton("ReadButton", "Читать"),
      SG_Records("SG_Records", 4, 1, 0, 1),
      ExportButton("ExportButton", "Сохранить CSV"),
      CB_PlotColumn("CB_PlotColumn", ComboBox::Style::DropDownList, {}),
      bar_(bar),
      ui_(ui),
      configurationChange_(bar.OnConfigurationChange, [this] { followConfiguration(); }),
      actionsChange_(bar.OnActionsChange, [this] { openActions(); }) {
    E_FindTime.setHint("ГГГГ-ММ-ДД чч:мм:сс");
    // The default search time is today's midnight: the first 10 characters of the formatted
    // current time are kept as the date.
    E_FindTime.setText(FormatDateTime(NowDateTime()).substr(0, 10) + " 00:00:00");
    SE_From.setHint("Номер первой записи");
    SE_To.setHint("Номер последней записи");
    FindButton.OnClick.subscribe([this] { find(); });
    LatestButton.setHint("Диапазон той же длины, последняя запись — текущая");
    LatestButton.OnClick.subscribe([this] { latest(); });
    ReadButton.OnClick.subscribe([this] { read(); });
    ExportButton.OnClick.subscribe([this] { exportCsv(); });
    CB_PlotColumn.OnChange = [this] { plot(); };
    CB_Base.setHint("База, записи которой читаются");
    CB_Base.OnChange = [this] { chooseBase(); };
    // Both handlers run once here, so the page starts in step with the current configuration and
    // actions state.
    followConfiguration();
    openActions();
}

void TArchivePage::followConfiguration() {
    listBases();
    auto columns = StoredParameterColumns(bar_.Configuration());
    // Records read with other columns would be shown under the wrong names.
    if (columns == columns_ && !rows_.empty()) return;
    columns_ = std::move(columns);
    entries_.clear();
    rows_ = {ArchiveHeader(columns_)};
    SG_Records.setTable(rows_);
    for (int col = 0; col < SG_Records.ColCount(); ++col)
        SG_Records.setColWidth(col, columnWidth(rows_[0][static_cast<std::size_t>(col)]));
    SG_Records.setColWidth(TimeColumn, TimeWidth);
    SG_Records.setColWidth(StatusColumn, StatusWidth);
    const int chosen = CB_PlotColumn.ItemIndex();
    std::vector<std::string> captions;
    for (const ArchiveColumn& c : columns_) captions.push_back(c.Caption);
    CB_PlotColumn.setItems(std::move(captions));
    // The chosen plot column is kept by index while it still exists; otherwise the first column is
    // chosen.
    CB_PlotColumn.setItemIndex(chosen >= 0 && chosen < static_cast<int>(columns_.size()) ? chosen
                                                                                         : 0);
    showRecords();
}

void TArchivePage::listBases() {
    const auto* rc = dynamic_cast<const TZereda44102RCEprom*>(&bar_.Configuration());
    CB_Base.setVisible(rc != nullptr);
    std::vector<int> bases;
    std::vector<std::string> captions;
    int chosen = -1;
    for (int b = 0; rc != nullptr && b < TZeredaBase::Count; ++b) {
        const TZeredaBase& base = rc->Bases[static_cast<std::size_t>(b)];
        if (!base.InUse()) continue;
        // chosen is the current base's position among the bases in use, so it stays -1, no
        // selection, when the current base is unused.
        if (b == rc->CurrentBase) chosen = static_cast<int>(bases.size());
        bases.push_back(b);
        captions.push_back("База " + std::to_string(b) + ": " +
                           std::string(BaseKindCaption(base.Kind)));
    }
    bases_ = std::move(bases);
    // The items are replaced only when their texts changed.
    if (captions != CB_Base.Items()) CB_Base.setItems(std::move(captions));
    CB_Base.setItemIndex(chosen);
}

void TArchivePage::chooseBase() {
    auto* rc = dynamic_cast<TZereda44102RCEprom*>(&bar_.Configuration());
    const int index = CB_Base.ItemIndex();
    // Choosing the already current base does nothing. Otherwise the change is announced, so
    // followConfiguration recomputes the columns for the new current base.
    if (rc == nullptr || index < 0 || bases_[static_cast<std::size_t>(index)] == rc->CurrentBase)
        return;
    rc->CurrentBase = bases_[static_cast<std::size_t>(index)];
    bar_.OnConfigurationChange();
}

void TArchivePage::openActions() {
    const bool open = bar_.ActionsOpen();
    // Records of another base would go under this one's columns.
    CB_Base.setEnabled(open);
    FindButton.setEnabled(open);
    LatestButton.setEnabled(open);
    ReadButton.setEnabled(open);
    // Saving halfway through a read would save half the records.
    ExportButton.setEnabled(open && !entries_.empty());
}

void TArchivePage::find() {
    const auto when = ParseDateTime(E_FindTime.Text());
    if (!when) {
        bar_.StatusLine.setSimpleText("Время записи: ГГГГ-ММ-ДД чч:мм:сс");
        return;
    }
    bar_.Run([this, when](TZereda& device) {
        // The radio-channel model searches by the date fields its base stores.
        if (bar_.Model() == zereda::Model::Zereda44102RC && !bar_.EnsureConfiguration(device))
            return device.Result();
        const std::int32_t number = device.FindRecord(*when);
        if (!device.Result().ok()) return device.Result();
        // A negative number means no record matched the time; this is reported as result code 1
        // with its text.
        if (number < 0) return TResultCode{1, "Запись не найдена"};
        SE_From.setValue(number);
        // From becomes the found number. To is moved only when it would end before From, so a
        // longer range is kept.
        if (SE_To.IntValue() < number) SE_To.setValue(number);
        return TResultCode{0, "Найдена запись № " + std::to_string(number)};
    });
}

void TArchivePage::latest() {
    bar_.Run([this](TZereda& device) {
        const std::int32_t current = device.CurrentRecordNumber();
        if (!device.Result().ok()) return device.Result();
        // The range keeps its length: From 100 and To 119 (span 19) with current record 500 become
        // 481..500. From never goes below 0, so near the start the range shortens.
        const int span = std::max(SE_To.IntValue() - SE_From.IntValue(), 0);
        SE_To.setValue(current);
        SE_From.setValue(std::max(current - span, 0));
        return TResultCode{0, "Текущая запись № " + std::to_string(current)};
    });
}

void TArchivePage::read() {
    const int from = SE_From.IntValue();
    const int to = SE_To.IntValue();
    // A reversed range is rejected before Run, so the device is not touched.
    if (to < from) {
        bar_.StatusLine.setSimpleText("Последняя запись раньше первой");
        return;
    }
    bar_.Run([this, from, to](TZereda& device) { return readRange(device, from, to); });
}

TResultCode TArchivePage::readRange(TZereda& device, int from, int to) {
    // Records are decoded with the device's configuration, so it must be available before the
    // first read; if it is not, the run ends with the device's result.
    if (!bar_.EnsureConfiguration(device)) return device.Result();
    // A record with a wrong check byte is shown with its values, marked.
    device.DecodeBadCheckRecords = true;
    // The previous read is discarded and the table is cut back to its header before the first
    // record arrives.
    entries_.clear();
    rows_.resize(1);
    showRecords();
    // The range is inclusive: reading from 10 to 29 gives a total of 20.
    const auto total = static_cast<std::size_t>(to - from + 1);
    std::size_t badChecks = 0;
    for (int n = from; n <= to; ++n) {
        auto record = device.ReadRecord(n);
        const TResultCode result = device.Result();
        // A record is kept whatever its checks said: only one that did not arrive ends the read.
        const bool arrived = record != nullptr;
        if (arrived) {
            if (record->ComputedCheck != record->StoredCheck) ++badChecks;
            add({std::move(record), result});
        }
        bar_.ShowProgress(static_cast<std::uint64_t>(n - from + 1), total);
        // A stop is checked after each record, so the record just read is kept and shown.
        if (bar_.StopRequested()) break;
        if (!arrived) {
            // For example, reading from 10 and failing at record 15 returns the device's text plus
            // "(запись 15; прочитано 5 из 20)" when To is 29.
            showRecords();
            return {result.Code, result.Text + " (запись " + std::to_string(n) + "; прочитано " +
                                     countText(entries_.size(), total) + ")"};
        }
        // The count is of kept records, so the table is refreshed after every fiftieth record that
        // arrived.
        if (entries_.size() % ShowEvery == 0) showRecords();
    }
    showRecords();
    std::string text =
        (bar_.StopRequested() ? "Остановлено: прочитано записей " : "Прочитано записей ") +
        countText(entries_.size(), total);
    if (badChecks != 0) text += ", с ошибкой КС: " + std::to_string(badChecks);
    return {0, text};
}

void TArchivePage::add(ArchiveEntry entry) {
    // Rows and entries grow together, so table row i + 1 always shows entry i.
    rows_.push_back(ArchiveRow(entry, columns_));
    entries_.push_back(std::move(entry));
}

void TArchivePage::showRecords() {
    SG_Records.setTable(rows_);
    // openActions runs again here so the export button follows whether any records exist.
    openActions();
    plot();
}

void TArchivePage::plot() {
    const int index = CB_PlotColumn.ItemIndex();
    // No chosen column, or no columns at all, leaves the plot empty.
    if (index < 0 || index >= static_cast<int>(columns_.size())) {
        Plot.clear();
        return;
    }
    const ArchiveColumn& column = columns_[static_cast<std::size_t>(index)];
    Plot.setSeries(column.Caption, ColumnPoints(entries_, column));
}

std::string TArchivePage::CsvText() const {
    std::string text(Utf8Mark);
    // rows_ includes the header, so the text always has at least that line.
    for (const auto& row : rows_) text += CsvLine(row);
    return text;
}

void TArchivePage::exportCsv() {
    if (entries_.empty()) {
        bar_.StatusLine.setSimpleText("Нет прочитанных записей");
        return;
    }
    // A cancelled dialog gives no path, and nothing is written.
    const auto path = ui_.saveFileDialog({"CSV|*.csv", "csv", "archive.csv"});
    if (!path) return;
    std::string error;
    // WriteFileAtomically reports its failure text through error, which goes both to the message
    // box and to the status line.
    if (!WriteFileAtomically(*path, CsvText(), error)) {
        ui_.messageBox("Ошибка доступа к файлу", error, UiServices::MessageKind::Error);
        bar_.StatusLine.setSimpleText("Не сохранено: " + error);
        return;
    }
    bar_.StatusLine.setSimpleText("Сохранено записей: " + std::to_string(entries_.size()) + " в " +
                                  *path);
}

}  // namespace voz
