#pragma once

#include <string>
#include <vector>

#include "base/button.h"
#include "base/combo_box.h"
#include "base/edit.h"
#include "base/spin_edit.h"
#include "base/string_grid.h"
#include "base/ui_services.h"
#include "concentrator/archive_table.h"
#include "concentrator/connection_bar.h"
#include "concentrator/plot_series.h"

namespace voz {

// The concentrator window's archive page: finds a record by time, reads a range of records
// decoded with the device's configuration into a table (one column per stored parameter),
// saves the table as CSV and plots one parameter over time.
class TArchivePage {
  public:
    TArchivePage(TConnectionBar& bar, UiServices& ui);

    ComboBox CB_Base;   // the 4410.2RC's bases in use; choosing one makes it current
    Edit E_FindTime;    // "YYYY-MM-DD HH:MM:SS"
    Button FindButton;  // "Найти": the record's number goes into SE_From
    SpinEdit SE_From;
    SpinEdit SE_To;
    Button LatestButton;  // "Последние": the range, as long as it is, ends at the current record
    Button ReadButton;       // "Читать"
    StringGrid SG_Records;   // header row, then one row per record read
    Button ExportButton;     // "Сохранить CSV"
    ComboBox CB_PlotColumn;  // the parameters' columns
    PlotSeries Plot;         // the chosen column over time

    const std::vector<ArchiveEntry>& Records() const { return entries_; }
    // The table as a CSV file's contents: UTF-8 with its mark, the header row first.
    std::string CsvText() const;

  private:
    void followConfiguration();
    void listBases();
    void chooseBase();
    void openActions();
    void find();
    void latest();
    void read();
    TResultCode readRange(TZereda& device, int from, int to);
    void add(ArchiveEntry entry);
    void showRecords();
    void plot();
    void exportCsv();

    TConnectionBar& bar_;
    UiServices& ui_;
    std::vector<int> bases_;  // the base number of each of CB_Base's items
    std::vector<ArchiveColumn> columns_;
    std::vector<ArchiveEntry> entries_;
    std::vector<std::vector<std::string>> rows_;  // the table's cells, header first
    Subscription<> configurationChange_;
    Subscription<> actionsChange_;
};

}  // namespace voz
