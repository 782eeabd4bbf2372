#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "adapters/adapters_eprom.h"
#include "devices/data_block.h"
#include "devices/result_code.h"

namespace voz {

// A record as read, with what reading it answered: a record whose check byte is wrong is kept
// and shown, marked by its result.
struct ArchiveEntry {
    std::unique_ptr<TZeredaRecord> Record;
    TResultCode Result;
};

// One stored parameter of the configuration: value `Value` of the record's block `Block`.
struct ArchiveColumn {
    std::size_t Block = 0;
    std::size_t Value = 0;
    std::string Caption;  // "adapter: parameter, unit"
    friend bool operator==(const ArchiveColumn&, const ArchiveColumn&) = default;
};

// The text of the check column for a record whose check byte is wrong.
inline constexpr const char* BadCheckText = "ошибка";

// One column per parameter the configuration's adapters store in records, in record order; on
// the radio-channel concentrator those of its current base: the adapters a periodic base
// stores, the numbered values of a journal or event base.
std::vector<ArchiveColumn> StoredParameterColumns(const TAdaptersEprom& config);

// The table of records: number, time, status (the record's byte, or what failed), check, then
// the parameters' columns.
std::vector<std::string> ArchiveHeader(const std::vector<ArchiveColumn>& columns);
std::vector<std::string> ArchiveRow(const ArchiveEntry& entry,
                                    const std::vector<ArchiveColumn>& columns);

// The value of a column in a record; blank when the record has no such block or value.
TVariant ColumnValue(const TZeredaRecord& record, const ArchiveColumn& column);

}  // namespace voz
