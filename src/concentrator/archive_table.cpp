/*
 * Derives the archive table's columns from the adapter configuration and turns each decoded record
 * into a row of texts under them. A column names a block and a value index in the record. Adapter
 * columns use the adapter's index in the configuration as the block, while journal and event
 * columns all read block 0. On the radio-channel concentrator its current base decides which
 * layout applies; on other configurations currentBase gives null and every adapter's stored
 * parameters are used.
 */
#include "concentrator/archive_table.h"

#include "adapters/zereda44102rc_eprom.h"
#include "base/bytes.h"
#include "concentrator/parameter_unit.h"
#include "devices/archive_record.h"

namespace voz {

namespace {

// The radio-channel concentrator's records are those of its current base.
const TZeredaBase* currentBase(const TAdaptersEprom& config) {
    const auto* rc = dynamic_cast<const TZereda44102RCEprom*>(&config);
    // A CurrentBase outside 0..Count-1 is treated as no base, which falls back to the columns of
    // all adapters.
    if (rc == nullptr || rc->CurrentBase < 0 || rc->CurrentBase >= TZeredaBase::Count)
        return nullptr;
    return &rc->Bases[static_cast<std::size_t>(rc->CurrentBase)];
}

// The one block of a journal or event record: numbered values.
std::vector<ArchiveColumn> numberedColumns(const std::string& name, std::size_t count) {
    std::vector<ArchiveColumn> columns;
    for (std::size_t i = 0; i < count; ++i)
        columns.push_back({0, i, name + ": " + std::to_string(i + 1)});
    return columns;
}

}  // namespace

std::vector<ArchiveColumn> StoredParameterColumns(const TAdaptersEprom& config) {
    const TZeredaBase* base = currentBase(config);
    if (base != nullptr && base->Kind == bkJournal)
        return numberedColumns("Журнал", records::JournalValues);
    if (base != nullptr && base->Kind == bkEvents)
        return numberedColumns("События", records::EventValues);
    std::vector<ArchiveColumn> columns;
    for (std::size_t a = 0; a < config.Adapters.size(); ++a) {
        // A periodic base keeps only the adapters its bits select, but the block index stays the
        // adapter's index in the whole configuration.
        if (base != nullptr && !base->StoresAdapter(a)) continue;
        const TZereda44102SeriesAdapter& adapter = *config.Adapters[a];
        // Parameters past MaxParameters are never looked at, even when Count is larger.
        for (int i = 0; i < adapter.Count && i < TParametersAdapter::MaxParameters; ++i) {
            const TAdapterParameter& p = adapter.Parameters[static_cast<std::size_t>(i)];
            if (!p.InBase) continue;
            std::string caption = adapter.Attributes.Caption + ": " + p.Name;
            if (const std::string unit = ParameterUnit(p); !unit.empty()) caption += ", " + unit;
            columns.push_back({a, static_cast<std::size_t>(i), std::move(caption)});
        }
    }
    return columns;
}

std::vector<std::string> ArchiveHeader(const std::vector<ArchiveColumn>& columns) {
    std::vector<std::string> header{"№", "Время", "Статус", "КС"};
    for (const ArchiveColumn& c : columns) header.push_back(c.Caption);
    return header;
}

TVariant ColumnValue(const TZeredaRecord& record, const ArchiveColumn& column) {
    const TDataBlock* block =
        column.Block < record.Blocks.size() ? record.Blocks[column.Block].get() : nullptr;
    // A column beyond the record's blocks or values, or a null block, gives TVariant::Null(), the
    // blank value.
    if (block == nullptr || column.Value >= block->Values.size()) return TVariant::Null();
    return block->Values[column.Value].Value;
}

std::vector<std::string> ArchiveRow(const ArchiveEntry& entry,
                                    const std::vector<ArchiveColumn>& columns) {
    const TZeredaRecord& r = *entry.Record;
    // The status column shows the status byte in hex only when the read's result is ok. The check
    // column shows the stored check byte in hex only when it matches the computed one; otherwise
    // it shows BadCheckText.
    const bool checkOk = r.ComputedCheck == r.StoredCheck;
    std::vector<std::string> row{
        std::to_string(r.Number), r.Time == 0 ? std::string() : FormatDateTime(r.Time),
        // A record that failed its checks has no status byte.
        entry.Result.ok() ? toHex(Bytes(1, static_cast<char>(r.Status))) : entry.Result.Text,
        checkOk ? toHex(Bytes(1, static_cast<char>(r.StoredCheck))) : std::string(BadCheckText)};
    for (const ArchiveColumn& c : columns) row.push_back(ColumnValue(r, c).toString());
    return row;
}

}  // namespace voz
